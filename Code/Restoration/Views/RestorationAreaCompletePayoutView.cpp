#include "Code/Restoration/Views/RestorationAreaCompletePayoutView.h"

#include <stdexcept>

#include "Code/Tutorial/YieldInstructions/WaitForTapInput.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/Chest/ChestIcons.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/Restoration/Views/RestorationAreaProgressRenderer.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Engine/Animation/Over.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {
constexpr float ROW_HEIGHT = 120;

class PayoutDone : public IWaitCondition {
public:
    explicit PayoutDone(std::shared_ptr<bool> done) : m_Done(std::move(done)) {}
    bool KeepWaiting() override { return !*m_Done; }

private:
    std::shared_ptr<bool> m_Done;
};
} // namespace

void RestorationAreaCompletePayoutViewPayoutEntry::SetReward(const Data::Rewards::RewardableItem& reward) {
    if (m_PayoutIconRenderer)
        if (auto sprite = ChestIcons::For(&reward)) m_PayoutIconRenderer->SetSprite(sprite);
    if (!m_PayoutAmountText) return;
    if (const auto* decorator = dynamic_cast<const Data::Rewards::RewardableItem::IRewardableItemDecorator*>(&reward))
        m_PayoutAmountText->SetText(decorator->QuantityString());
    else
        m_PayoutAmountText->SetText(std::to_string(reward.Quantity()));
}

RestorationAreaCompletePayoutView* RestorationAreaCompletePayoutView::BuildTemplate(SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {860, 1100});
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -80}, {-100, 110});
    ViewKit::Text(title, "Area restored!", 66, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* subtitle = ViewKit::Box("Subtitle", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -190}, {-100, 70});
    ViewKit::Text(subtitle, "Your reward for finishing the area", 38, Palette::TEXT_MUTED);
    auto* view = root.AddComponent<RestorationAreaCompletePayoutView>();
    view->m_RewardIconSlot = ViewKit::Centred("RewardIconSlot", t.panel, {0, 170}, {300, 300});
    view->m_PayoutEntryLayout = ViewKit::Box("Rewards", t.panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {-160, 420});
    auto* hint = ViewKit::Box("Hint", t.panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {-100, 80});
    view->m_HintLabel = ViewKit::Text(hint, "Tap to open", 42, Palette::TEXT_MUTED);
    // The flying icon lives on the popup's root, above the panel, so it can start on the task log's bar.
    auto* iconRt = ViewKit::Centred("RewardIcon", t.root, {0, 0}, {300, 300});
    view->m_RewardIcon = iconRt->Owner().AddComponent<Engine::UI::Image>();
    view->m_RewardIcon->SetPreserveAspect(true);
    view->m_RewardIcon->SetRaycastTarget(false);
    return view;
}

RestorationAreaCompletePayoutView* RestorationAreaCompletePayoutView::Create(
    RestorationAreaProgressRenderer* progressRenderer, std::vector<std::shared_ptr<Data::Rewards::RewardableItem>> rewarded) {
    return UIViewController::CreateView<RestorationAreaCompletePayoutView>(PayoutViewModel{progressRenderer, std::move(rewarded)});
}

void RestorationAreaCompletePayoutView::OnViewLoaded(const PayoutViewModel& model) {
    if (!model.ProgressRenderer)
        throw std::runtime_error("failed to provide expected 'ProgressRenderer' RestorationAreaProgressRenderer component reference");
    Engine::UI::Image* source = model.ProgressRenderer->RewardIcon();
    if (!source) throw std::runtime_error("can't copy reward icon as none was found on the ProgressRenderer reference");
    if (m_RewardIcon) {
        m_RewardIcon->SetSprite(source->Sprite());
        m_IconFrom = source->Owner().GetTransform().Position();
        m_RewardIcon->Owner().GetTransform().SetPosition(m_IconFrom);
        m_RewardIcon->Owner().GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    }
    source->Owner().SetActive(false);
    RestorationTaskLogView* log = nullptr;
    if (UIViewController::HasViewInStack<RestorationTaskLogView>(log) && log) log->AttemptViewSpaceOverride(this);
}

Vector3 RestorationAreaCompletePayoutView::GiftPosition() const {
    if (m_RewardIconSlot) return m_RewardIconSlot->Position();
    return m_IconFrom;
}

std::shared_ptr<IWaitCondition> RestorationAreaCompletePayoutView::AwaitPayoutAnimationCompletion() {
    if (!m_Started) {
        m_Started = true;
        StartCoroutine(PayoutRoutine());
    }
    return std::make_shared<PayoutDone>(m_PayoutComplete);
}

Coroutine RestorationAreaCompletePayoutView::PayoutRoutine() {
    co_await RewardIconLayoutAnimation();
    co_await Game::Tutorial::WaitForTapInput{};
    co_await ContentsPayoutAnimation();
    co_await EndOfFrame{};
    *m_PayoutComplete = true;
    Close();
}

Coroutine RestorationAreaCompletePayoutView::RewardIconLayoutAnimation() {
    if (m_RewardIcon && m_RewardIconSlot) {
        Transform& icon = m_RewardIcon->Owner().GetTransform();
        RectTransform* slot = m_RewardIconSlot;
        const Vector3 from = m_IconFrom;
        co_await Over(ICON_FLIGHT, [&](float t) {
            // A quadratic curve that rises above the straight line, eased out.
            const float e = 1 - (1 - t) * (1 - t);
            const Vector3 to = slot->Position();
            const Vector3 mid{(from.x + to.x) * 0.5f, std::max(from.y, to.y) + 260, 0};
            const float a = (1 - e) * (1 - e), b = 2 * (1 - e) * e, c = e * e;
            icon.SetPosition({a * from.x + b * mid.x + c * to.x, a * from.y + b * mid.y + c * to.y, 0});
            const float s = 0.4f + 0.6f * e;
            icon.SetLocalScale({s, s, 1});
            return true;
        });
    }
    m_LayoutComplete = true;
}

Coroutine RestorationAreaCompletePayoutView::ContentsPayoutAnimation() {
    const auto& rewards = ViewModel().Rewarded;
    if (rewards.empty()) {
        // Nothing to lay out: the popup ends at this tap rather than failing with the task log still open.
        Log::Warning("[Restoration] the finished area has no rewards to show");
        m_ContentsShown = true;
        co_return;
    }
    if (m_HintLabel) m_HintLabel->SetText("Tap to continue");
    if (m_RewardIcon) m_RewardIcon->Owner().SetActive(false);
    co_await WaitSeconds(CONTENTS_REVEAL);
    const float top = (static_cast<float>(rewards.size()) - 1) * ROW_HEIGHT * 0.5f;
    for (size_t i = 0; i < rewards.size(); ++i) {
        auto* row = ViewKit::Centred("Reward", m_PayoutEntryLayout, {0, top - static_cast<float>(i) * ROW_HEIGHT + 20}, {520, 110});
        ViewKit::Panel(row, Palette::PANEL_SHADE, 40, false);
        auto* entry = row->Owner().AddComponent<RestorationAreaCompletePayoutViewPayoutEntry>();
        auto* iconRt = ViewKit::Box("Icon", row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {96, 96});
        entry->m_PayoutIconRenderer = iconRt->Owner().AddComponent<Engine::UI::Image>();
        entry->m_PayoutIconRenderer->SetPreserveAspect(true);
        entry->m_PayoutIconRenderer->SetRaycastTarget(false);
        auto* amount = ViewKit::Box("Amount", row, {0, 0}, {1, 1}, {0.5f, 0.5f}, {60, 0}, {-160, 0});
        entry->m_PayoutAmountText = ViewKit::Text(amount, "", 54, Palette::TEXT_DARK, TextAnchor::MiddleLeft, true);
        entry->SetReward(*rewards[i]);
        m_Entries.push_back(entry);
        co_await WaitSeconds(ENTRY_SPACING);
    }
    m_ContentsShown = true;
    co_await Game::Tutorial::WaitForTapInput{};
    co_await NextFrame{};
}

} // namespace Velmora::UI
