/*
 * Runs the gift on the progress bar: its preview text, its icon and its opening and leaving
 * animations. SetPayout writes the text ahead of time, and a press merely shows or hides the popup
 * that holds it. The animations rely on the Animator that OnCreate finds on the same object.
 */
#include "Code/Restoration/Views/RestorationAreaRewardEntry.h"

#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

void RestorationAreaRewardEntry::OnCreate() {
    m_Animator = Owner().GetComponent<Engine::Animator>();
    if (!m_Animator.Get()) Engine::Log::Error("failed to resolve expected Animator component");
}

// Rebuilds the whole text on each call. An item with a decorator gets its quantity and name, any
// other just its number, such as "50". Without rewards only the heading remains.
void RestorationAreaRewardEntry::SetPayout(const std::shared_ptr<Data::Rewards::RewardableItemCollection>& rewards) {
    if (!m_PreviewLabel) return;
    std::string text = "Restore the area to win:";
    if (rewards)
        for (const auto& item : rewards->NonEmpty()) {
            auto* decorator = dynamic_cast<Data::Rewards::RewardableItem::IRewardableItemDecorator*>(item.get());
            text += "\n" + (decorator ? decorator->QuantityString() + " " + decorator->RewardName()
                                      : std::to_string(item->Quantity()));
        }
    m_PreviewLabel->SetText(text);
}

void RestorationAreaRewardEntry::SetPosition(int position) {
    if (m_GiftIcons.empty() || !m_GiftRenderer) return;
    const int n = static_cast<int>(m_GiftIcons.size());
    // Wraps any position into the list, negative ones too, since % keeps the sign in C++. With 4
    // icons, 5 gives 1, and -1 gives -1 + 4 = 3, the last icon.
    m_GiftRenderer->SetSprite(m_GiftIcons[static_cast<size_t>(((position % n) + n) % n)]);
}

Engine::UI::RectTransform* RestorationAreaRewardEntry::RectTransform() const {
    return Owner().GetComponent<Engine::UI::RectTransform>();
}

void RestorationAreaRewardEntry::AnimateOpen() {
    if (auto* a = m_Animator.Get()) a->Play("RewardOpen", 0);
}

void RestorationAreaRewardEntry::AnimateExit() { StartCoroutine(ExitRoutine()); }

Engine::Coroutine RestorationAreaRewardEntry::ExitRoutine() {
    if (auto* a = m_Animator.Get(); a && a->Play("RewardExit", 0)) co_await std::make_shared<WaitForAnimation>(a, 0);
    // The gift is deactivated after the clip so that the shrinking can be seen; if the clip cannot
    // play, it is deactivated right away.
    Owner().SetActive(false);
}

bool RestorationAreaRewardEntry::PreviewShown() const { return m_PreviewPopup && m_PreviewPopup->ActiveSelf(); }

void RestorationAreaRewardEntry::UIEvent_OnPressed() {
    if (m_PreviewPopup) m_PreviewPopup->SetActive(!m_PreviewPopup->ActiveSelf());
}

} // namespace Velmora::UI
