/*
 * Shows one reward full screen and plays its entry. Loading the model sets the icon, the count of
 * rewards left and, when there is an item, its name and amount; a click closes the view. The
 * animator starts the reveal and reports the entry complete in the same call, while the white
 * flash is a separate tween that runs only if FadeInFromOpenView is called.
 */
#include "Code/UI/Views/Chest/ChestRewardView.h"

#include "Code/Data/Dictionaries/RewardableItemIconAssetDictionary.h"
#include "Code/Extensions/TypeExtensions.h"
#include "Code/UI/Views/Chest/ChestIcons.h"
#include "Engine/Animation/Animator.h"

namespace Velmora::UI {

using Data::Rewards::RewardableItem;

void ChestRewardView::OnViewLoaded(const ChestRewardViewModel& model) {
    const RewardableItem* item = model.RewardItem.get();
    if (auto sprite = ChestIcons::For(item))
        if (auto* icon = m_RewardIconRenderer.Get()) icon->SetSprite(sprite);
    if (auto* remaining = m_LabelRemaining.Get()) remaining->SetText(std::to_string(model.Remaining));
    if (!item) return;
    // A decorated item words its own name and quantity. Others are named after their dynamic type,
    // and a quantity of 3 reads "x 3".
    if (const auto* decorator = dynamic_cast<const RewardableItem::IRewardableItemDecorator*>(item)) {
        if (auto* name = m_LabelName.Get()) name->SetText(decorator->RewardName());
        if (auto* amount = m_LabelAmount.Get()) amount->SetText(decorator->QuantityString());
    } else {
        if (auto* name = m_LabelName.Get()) name->SetText(TypeExtensions::ToPrettyType(typeid(*item)));
        if (auto* amount = m_LabelAmount.Get()) amount->SetText("x " + std::to_string(item->Quantity()));
    }
}

void ChestRewardView::OnPointerClick(Engine::UI::PointerEventData&) { Close(); }

void ChestRewardViewAnimator::OnAnimateEntry() {
    // The reveal plays on its own; the view is ready at once.
    PlayAnimation(std::string(REVEAL_STATE));
    InvokeEntryAnimationCompletion();
}

void ChestRewardViewAnimator::FadeInFromOpenView() {
    Engine::UI::Image* fade = m_Fade.Get();
    if (!fade) return;
    fade->SetColor({1, 1, 1, 1});
    // The tween's callbacks hold a handle instead of the raw pointer, so a step that runs after
    // the image is gone changes nothing.
    Engine::Handle<Engine::UI::Image> target(fade);
    m_FadeTween = Engine::Tweens::ColorTo(
        *fade, [target] { return target ? target->GetColor() : Engine::Color::Clear(); },
        [target](Engine::Color c) {
            if (auto* image = target.Get()) image->SetColor(c);
        },
        Engine::Color{0, 0, 0, 0}, 0.5f);
}

} // namespace Velmora::UI
