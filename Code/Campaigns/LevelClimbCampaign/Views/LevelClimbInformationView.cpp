/*
 * Builds the popup's tree once as a template and fills it later from the running campaign.
 * BuildTemplate places the fixed texts and chest art, and stores handles to the labels, reward
 * boxes and bar fill that it leaves empty. OnPrepareView has to find the campaign first, because
 * OnViewLoaded reads levels, rewards and progression from it without another check. OnViewLoaded
 * then starts Countdown, which rewrites the time label once a second until the climb has ended or
 * the label is gone.
 */
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbInformationView.h"

#include <algorithm>
#include <stdexcept>

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Graphics/ChestArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/RewardLines.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbInformationViewAnimator.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Engine/Animation/Animator.h"
#include "Code/Utility/TimeFormatter.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;
using Data::Campaign::LevelClimbCampaign;

namespace {
// Both the width of the track and the width of a full fill, so a fill of 1 ends exactly at the
// track's right edge.
constexpr float TRACK_WIDTH = 700;
}

LevelClimbInformationView* LevelClimbInformationView::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::MakeWith<Animation::LevelClimbInformationViewAnimator>(root, {900, 1300});
    // The dialog's pop-in and pop-out, under the names this popup's animator plays.
    if (auto* animator = root.GetComponent<Engine::Animator>()) {
        std::shared_ptr<Engine::AnimatorController> controller = animator->Controller();
        Engine::AnimatorLayerDef& layer = controller->Layer(0);
        // The renamed copies are gathered here and appended after the loop, because adding to
        // layer.states while walking it could invalidate the iteration. The default states stay in
        // the layer, so each clip can be played under either name.
        std::vector<Engine::AnimatorStateDef> named;
        for (const Engine::AnimatorStateDef& state : layer.states) {
            if (state.name == UIViewAnimator::DefaultEntryAnimationName)
                named.push_back({Animation::LevelClimbInformationViewAnimator::ENTRY_STATE, state.clip, state.speed});
            if (state.name == UIViewAnimator::DefaultExitAnimationName)
                named.push_back({Animation::LevelClimbInformationViewAnimator::EXIT_STATE, state.clip, state.speed});
        }
        for (auto& state : named) layer.states.push_back(std::move(state));
        animator->SetController(controller);
    }
    auto* view = root.AddComponent<LevelClimbInformationView>();
    ViewKit::Text(ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-100, 100}), "Level Climb", 70, Palette::TEXT_DARK,
                  TextAnchor::MiddleCenter, true);
    ViewKit::Text(ViewKit::Box("Detail", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -160}, {-120, 90}), "Win levels to climb to 20, with a chest on the way.",
                  38, Palette::TEXT_MUTED);
    // The three chests, each with its rewards under it.
    for (size_t i = 0; i < 3; ++i) {
        // Column centres fall at -270, 0 and 270; with columns 250 wide that leaves a gap of 20
        // between neighbours.
        const float x = -270.0f + 270.0f * static_cast<float>(i);
        auto* column = ViewKit::Box("Payout", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -280}, {250, 560});
        ViewKit::Panel(column, Palette::PANEL_SHADE, 30, false)->SetRaycastTarget(false);
        // The painted square grows from left to right, 120, 150, then 180, while the box that
        // holds it stays 200 by 190.
        const int size = 120 + 30 * static_cast<int>(i);
        ViewKit::Picture(ViewKit::Box("Chest", column, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {200, 190}),
                         ViewKit::PaintedSquare(size, Graphics::ChestArt::Closed));
        auto* badge = ViewKit::Box("Level", column, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -220}, {110, 60});
        ViewKit::Panel(badge, Palette::ACCENT_CORAL, 30, false)->SetRaycastTarget(false);
        // The badge text and the rewards box stay empty in the template; OnViewLoaded fills them
        // by the same index, so column i has to belong to payout i.
        view->m_PayoutLevels[i] = ViewKit::Text(badge, "", 36, Engine::Color::White(), TextAnchor::MiddleCenter, true);
        view->m_PayoutPreviews[i] = ViewKit::Box("Rewards", column, {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-20, 280});
    }
    // The climb so far.
    auto* track = ViewKit::Box("Track", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -880}, {TRACK_WIDTH, 64});
    ViewKit::Panel(track, Palette::TEXT_MUTED, 32, false)->SetRaycastTarget(false);
    // Anchored and pivoted on the track's left edge and stretched over its height, so setting only
    // the width makes the bar grow to the right.
    auto* fill = ViewKit::Box("Fill", track, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    ViewKit::Panel(fill, Palette::BUTTON_GREEN, 32, false)->SetRaycastTarget(false);
    view->m_ProgressFill = fill;
    view->m_LabelProgress = ViewKit::Text(ViewKit::Fill("Count", track), "", 36, Engine::Color::White(), TextAnchor::MiddleCenter, true);
    view->m_LabelDuration = ViewKit::Text(ViewKit::Box("Duration", t.panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 230}, {-120, 60}), "", 40,
                                          Palette::ACCENT_CORAL, TextAnchor::MiddleCenter, true);
    auto* ok = ViewKit::Box("OkButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {420, 130});
    ViewKit::OnClick(ViewKit::PillButton(ok, "OK", Palette::BUTTON_GREEN, 56), view, &LevelClimbInformationView::UIEvent_OnClosePressed);
    return view;
}

void LevelClimbInformationView::OnPrepareView() {
    // A failed fetch throws here, since the later steps dereference m_Campaign.
    if (!Data::Campaign::GameplayCampaignHandler::TryFetchCampaignOfType(m_Campaign)) throw std::runtime_error(NO_CAMPAIGN_ERROR);
}

void LevelClimbInformationView::OnViewLoaded() {
    const auto& payouts = m_Campaign->Payouts();
    // Bounded on both sides: with fewer than three payouts the remaining columns keep their empty
    // badge, and payouts after the third are not shown.
    for (size_t i = 0; i < payouts.size() && i < 3; ++i) {
        if (auto* label = m_PayoutLevels[i].Get()) label->SetText(std::to_string(payouts[i].Level));
        // A payout without a reward leaves its box empty.
        if (auto* preview = m_PayoutPreviews[i].Get(); preview && payouts[i].Reward)
            RewardLines::Build(preview, payouts[i].Reward->Items(), 56, 24, Palette::TEXT_DARK);
    }
    // With a maximum of 20, level 5 gives 0.25, which is 175 of the 700 units. The clamp holds the
    // bar inside its track; the label below prints the level as it is.
    m_Fill = std::clamp(static_cast<float>(m_Campaign->LevelProgression()) / LevelClimbCampaign::LEVEL_MAX, 0.0f, 1.0f);
    if (auto* fill = m_ProgressFill.Get()) fill->SetSizeDelta({TRACK_WIDTH * m_Fill, 0});
    if (auto* label = m_LabelProgress.Get())
        label->SetText(std::to_string(m_Campaign->LevelProgression()) + "/" + std::to_string(LevelClimbCampaign::LEVEL_MAX));
    StartCoroutine(Countdown());
}

// Writes the text before the first wait, so the label is not blank for a second. The label is
// fetched from its handle on each pass because it may have been destroyed during the wait.
Engine::Coroutine LevelClimbInformationView::Countdown() {
    while (true) {
        Label* label = m_LabelDuration.Get();
        if (!label || !m_Campaign) co_return;
        if (m_Campaign->Ended()) {
            label->SetText(ENDED_TEXT);
            co_return;
        }
        label->SetText(TimeFormatter::EventDurationTimeString(m_Campaign->TimeRemaining()));
        co_await Engine::WaitSeconds(1.0f);
    }
}

} // namespace Velmora::UI
