/*
 * Builds and fills the popup that presents a paid chest, and decides when it may close.
 * BuildTemplate creates the parts and wires them to the animator; on opening, OnPrepareView hooks
 * the animator's completion callback and OnViewLoaded writes the texts and reward lines.
 * BeginPayoutAnimation then hands over to the animator, whose callback sets m_EligableForClose.
 * Until that flag is set, Close has no effect.
 */
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignPayoutView.h"

#include <algorithm>

#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignPayoutViewAnimator.h"
#include "Code/Graphics/ChestArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/RewardLines.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;


LevelClimbCampaignPayoutView* LevelClimbCampaignPayoutView::BuildTemplate(Engine::SceneObject& root) {
    auto* rt = ViewKit::FullScreenRoot(root);
    ViewKit::Dim(rt);
    auto* view = root.AddComponent<LevelClimbCampaignPayoutView>();
    auto* animator = root.AddComponent<Animation::LevelClimbCampaignPayoutViewAnimator>();
    view->m_Animator = animator;
    // What the chest held, shown once it has arrived.
    auto* content = ViewKit::Centred("Content", rt, {0, 0}, {900, 1200});
    // Starts transparent, so the rewards stay hidden during the flight; the animator raises this
    // group's alpha once the chest is open.
    content->Owner().AddComponent<CanvasGroup>()->SetAlpha(0);
    animator->m_Content = &content->Owner();
    view->m_RewardTitleLabel = ViewKit::Text(ViewKit::Box("Title", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {0, 110}), DEFAULT_TITLE,
                                             80, Palette::ACCENT_GOLD, TextAnchor::MiddleCenter, true);
    view->m_RewardDescriptionLabel = ViewKit::Text(ViewKit::Box("Description", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, -150}, {-80, 90}),
                                                   "", 40, Engine::Color::White());
    view->m_EntryLayout = ViewKit::Box("Entries", content, {0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {-200, 360});
    ViewKit::Text(ViewKit::Box("Hint", content, {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 60}), "Tap to continue", 36, Palette::ACCENT_CREAM);
    // The chest, flying in from the widget.
    auto* chest = ViewKit::Centred("Chest", rt, {0, 140}, {360, 360});
    view->m_ChestRenderer = ViewKit::Picture(chest, ViewKit::PaintedSquare(360, Graphics::ChestArt::Closed));
    // The view and the animator share the same picture: the animator swaps its closed sprite for
    // the open one after the flight.
    animator->m_ChestRenderer = view->m_ChestRenderer;
    animator->m_IconTransform = chest;
    auto* path = Engine::SceneObject::Create("ChestPath", &root)->AddComponent<Animation::UIBezier>();
    animator->m_Path = path;
    // The flight: the chest's animation drives its progress along the path, on which its mover places it.
    auto* mover = chest->Owner().AddComponent<Animation::UIBezierAnimator>();
    // The mover takes its positions from the path, whose three anchors are set when the animator
    // prepares, since the start depends on the widget's icon.
    mover->m_BezierSource = path;
    animator->m_PathMover = mover;
    auto* flight = chest->Owner().AddComponent<Engine::Animator>();
    flight->SetController(Animation::LevelClimbCampaignPayoutViewAnimator::ChestController());
    animator->m_ChestAnimator = flight;
    return view;
}

// The animator holds the chest's transform, so this gives null when the animator is gone.
Engine::UI::RectTransform* LevelClimbCampaignPayoutView::ChestTransform() const {
    return m_Animator ? m_Animator->m_IconTransform.Get() : nullptr;
}

Animation::UIBezierAnimator* LevelClimbCampaignPayoutView::PathMover() const {
    return m_Animator ? m_Animator->m_PathMover.Get() : nullptr;
}

// Takes the animator from the view's own object and replaces the stored handle with it. If there
// is none, no callback is set and the view does not become eligible to close.
void LevelClimbCampaignPayoutView::OnPrepareView() {
    auto* animator = Owner().GetComponent<Animation::LevelClimbCampaignPayoutViewAnimator>();
    m_Animator = animator;
    if (!animator) return;
    Engine::Handle<LevelClimbCampaignPayoutView> self(this);
    // The flag is set through a handle to the view, so a report that arrives after the view is
    // gone changes nothing.
    animator->OnPayoutAnimationComplete = [self] {
        if (auto* view = self.Get()) view->m_EligableForClose = true;
    };
}

void LevelClimbCampaignPayoutView::OnViewLoaded(const LevelClimbPayoutViewModel& model) {
    const auto& chest = model.Rewards;
    // A chest with an empty title, or no chest at all, shows "REWARD". Without a chest the
    // description is blank and no reward lines are built.
    if (auto* title = m_RewardTitleLabel.Get())
        title->SetText(chest && !chest->QuickRewardViewTitle().empty() ? chest->QuickRewardViewTitle() : std::string(DEFAULT_TITLE));
    if (auto* description = m_RewardDescriptionLabel.Get()) description->SetText(chest ? chest->QuickRewardViewDescription() : "");
    if (auto* entries = m_EntryLayout.Get(); entries && chest) RewardLines::Build(entries, chest->Items(), 110, 44, Engine::Color::White());
}

void LevelClimbCampaignPayoutView::BeginPayoutAnimation() {
    if (auto* animator = m_Animator.Get()) animator->BeginPayoutAnimation();
}

// A tap goes through the same gate as other callers of Close. An early tap is dropped, not
// remembered, so the player has to tap again once the payout has been shown.
void LevelClimbCampaignPayoutView::OnPointerClick(PointerEventData&) { Close(); }

void LevelClimbCampaignPayoutView::Close() {
    if (!m_EligableForClose) return;
    // The base is called by name: a plain Close here would call this override again without end.
    UIView::Close();
}

} // namespace Velmora::UI
