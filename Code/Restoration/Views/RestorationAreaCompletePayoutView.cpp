/*
 * Builds the payout popup, fills it from its model and runs its sequence, leaving the motion to
 * the animator beside it. Loading copies the sprite and position of the progress bar's icon, and
 * these are the start of the flight. AwaitPayoutAnimationCompletion then starts PayoutRoutine,
 * which awaits the flight, a tap, the reward rows and the tap after them before it closes the
 * view. The end is passed on through a shared flag, so loading has to come before the wait is
 * asked for.
 */
#include "Code/Restoration/Views/RestorationAreaCompletePayoutView.h"

#include <stdexcept>

#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/Chest/ChestIcons.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/Restoration/Views/RestorationAreaCompletePayoutViewAnimator.h"
#include "Code/Restoration/Views/RestorationAreaProgressRenderer.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {
// Shares ownership of the flag with the view, so a caller can go on polling this wait after the
// popup has closed and been destroyed.
class PayoutDone : public IWaitCondition {
public:
    explicit PayoutDone(std::shared_ptr<bool> done) : m_Done(std::move(done)) {}
    bool KeepWaiting() override { return !*m_Done; }

private:
    std::shared_ptr<bool> m_Done;
};
} // namespace

// Either widget may be absent and is then skipped. A reward without a matching sprite leaves the
// icon renderer as it was.
void RestorationAreaCompletePayoutViewPayoutEntry::SetReward(const Data::Rewards::RewardableItem& reward) {
    if (m_PayoutIconRenderer)
        if (auto sprite = ChestIcons::For(&reward)) m_PayoutIconRenderer->SetSprite(sprite);
    if (!m_PayoutAmountText) return;
    // A reward that implements the decorator interface words its own amount; others show the bare
    // number, so a quantity of 5 reads "5".
    if (const auto* decorator = dynamic_cast<const Data::Rewards::RewardableItem::IRewardableItemDecorator*>(&reward))
        m_PayoutAmountText->SetText(decorator->QuantityString());
    else
        m_PayoutAmountText->SetText(std::to_string(reward.Quantity()));
}

RestorationAreaCompletePayoutView* RestorationAreaCompletePayoutView::BuildTemplate(SceneObject& root) {
    DialogTemplate t = DialogTemplate::MakeWith<RestorationAreaCompletePayoutViewAnimator>(root, {860, 1100});
    // The popup's states join the frame's own controller, so one Animator serves both. Without a
    // controller nothing is added, and the animator's routines log the missing states and carry
    // on.
    if (auto* frame = root.GetComponent<Engine::Animator>(); frame && frame->Controller())
        RestorationAreaCompletePayoutViewAnimator::AddStates(*frame->Controller());
    auto* animator = root.GetComponent<RestorationAreaCompletePayoutViewAnimator>();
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
    view->m_Animator = animator;
    animator->m_RewardIconTransform = iconRt;
    animator->m_PayoutEntryLayout = view->m_PayoutEntryLayout;
    // The flight ends on the icon's slot in the panel, wherever the panel stands.
    auto* path = SceneObject::Create("RewardIconPath", &root)->AddComponent<Animation::UIBezier>();
    // Only the end of the path is fixed here. LayoutRoutine sets the other two anchors when the
    // flight starts, because the start depends on where the bar's icon stands.
    path->m_TargetC = view->m_RewardIconSlot;
    animator->m_RewardIconPath = path;
    return view;
}

RestorationAreaCompletePayoutView* RestorationAreaCompletePayoutView::Create(
    RestorationAreaProgressRenderer* progressRenderer, std::vector<std::shared_ptr<Data::Rewards::RewardableItem>> rewarded) {
    return UIViewController::CreateView<RestorationAreaCompletePayoutView>(PayoutViewModel{progressRenderer, std::move(rewarded)});
}

// Both checks come before the popup or the bar is changed, so a missing renderer or icon throws
// with the bar's icon still showing.
void RestorationAreaCompletePayoutView::OnViewLoaded(const PayoutViewModel& model) {
    if (!model.ProgressRenderer)
        throw std::runtime_error("failed to provide expected 'ProgressRenderer' RestorationAreaProgressRenderer component reference");
    Engine::UI::Image* source = model.ProgressRenderer->RewardIcon();
    if (!source) throw std::runtime_error("can't copy reward icon as none was found on the ProgressRenderer reference");
    if (m_RewardIcon) {
        m_RewardIcon->SetSprite(source->Sprite());
        m_IconFrom = source->Owner().GetTransform().Position();
        m_RewardIcon->Owner().GetTransform().SetPosition(m_IconFrom);
        // Equals the first scale key of the flight clip, so the icon doesn't jump in size when the
        // flight begins.
        m_RewardIcon->Owner().GetTransform().SetLocalScale(
            {RestorationAreaCompletePayoutViewAnimator::ICON_START_SCALE, RestorationAreaCompletePayoutViewAnimator::ICON_START_SCALE, 1});
    }
    // The popup's copy now stands in the same place, so the original is switched off to keep a
    // single icon in sight. Its sprite and position have been read by this point.
    source->Owner().SetActive(false);
    RestorationTaskLogView* log = nullptr;
    if (UIViewController::HasViewInStack<RestorationTaskLogView>(log) && log) log->AttemptViewSpaceOverride(this);
}

// Without a slot this falls back to the point the icon started from, which is the zero vector
// until the view has loaded.
Vector3 RestorationAreaCompletePayoutView::GiftPosition() const {
    if (m_RewardIconSlot) return m_RewardIconSlot->Position();
    return m_IconFrom;
}

// May be called repeatedly: the first call starts the routine, and later ones only return another
// wait on the same flag. A call after the end gets a wait that is already over.
std::shared_ptr<IWaitCondition> RestorationAreaCompletePayoutView::AwaitPayoutAnimationCompletion() {
    if (!m_Started) {
        m_Started = true;
        StartCoroutine(PayoutRoutine());
    }
    return std::make_shared<PayoutDone>(m_PayoutComplete);
}

bool RestorationAreaCompletePayoutView::LayoutComplete() const { return m_Animator && m_Animator->LayoutComplete(); }

// An empty reward list counts as shown once the first tap has come, since the animator never lays
// out rows in that case.
bool RestorationAreaCompletePayoutView::ContentsShown() const {
    return m_NothingToShow || (m_Animator && m_Animator->ContentsLaidOut());
}

const std::vector<RestorationAreaCompletePayoutViewPayoutEntry*>& RestorationAreaCompletePayoutView::Entries() const {
    // Static, so the returned reference stays valid when there is no animator to own a list.
    static const std::vector<RestorationAreaCompletePayoutViewPayoutEntry*> none;
    return m_Animator ? m_Animator->Entries() : none;
}

Coroutine RestorationAreaCompletePayoutView::PayoutRoutine() {
    if (!m_Animator) m_Animator = Owner().GetComponent<RestorationAreaCompletePayoutViewAnimator>();
    if (auto* animator = m_Animator.Get()) co_await animator->RewardIconLayoutAnimation();
    // Taps are read only from here on, so one made during the flight doesn't open the gift.
    co_await RestorationAreaCompletePayoutViewAnimator::WaitForTap();
    const auto& rewards = ViewModel().Rewarded;
    if (rewards.empty()) {
        // Nothing to lay out: the popup ends at this tap rather than failing with the task log still open.
        Log::Warning("[Restoration] the finished area has no rewards to show");
        // Skips ContentsPayoutAnimation, which throws on an empty list.
        m_NothingToShow = true;
    } else if (auto* animator = m_Animator.Get()) {
        if (m_HintLabel) m_HintLabel->SetText("Tap to continue");
        co_await animator->ContentsPayoutAnimation(rewards);
    }
    co_await EndOfFrame{};
    *m_PayoutComplete = true;
    // Closing comes after the flag is raised, so those who wait are released whatever the close
    // does to this view and its routine.
    Close();
}

} // namespace Velmora::UI
