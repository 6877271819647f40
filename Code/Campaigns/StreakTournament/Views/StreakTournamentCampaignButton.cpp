/*
 * Builds the hub's tournament button and keeps it in step with the campaign. OnCampaignStarted
 * picks one of the render methods, each of which sets m_State and shows at most one of three state
 * objects. Two coroutines refresh the shared status text once a second and move the button to its
 * next state when qualification or the deadline is reached. The animator at the end flies an
 * increment widget to the button and changes the rank on the way.
 */
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentCampaignButton.h"

#include <algorithm>

#include "Code/Campaigns/StreakTournament/Views/StreakTournamentIntroductionView.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentStandingsView.h"
#include "Code/Campaigns/StreakTournament/Views/TournamentArt.h"
#include "Code/Campaigns/StreakTournament/Views/TournamentViews.h"
#include "Code/Data/DateTimeProvider.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Code/Utility/TimeFormatter.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"

namespace Velmora::UI {

using namespace Engine::UI;
using Data::Campaign::StreakTournamentCampaign;
namespace Palette = Graphics::Palette;

StreakTournamentCampaignButton* StreakTournamentCampaignButton::Build(RectTransform& shelf) {
    auto* rt = ViewKit::Box("StreakTournamentCampaignButton", &shelf, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {190, 230});
    // Kept inactive while it is built, so that the button component does not start before its
    // labels and state objects are set.
    rt->Owner().SetActive(false);
    ViewKit::Panel(rt, Palette::ACCENT_CREAM, 28);
    ViewKit::Picture(ViewKit::Box("Trophy", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -6}, {112, 112}), TournamentArt::Sprite("tournament_trophy"));

    auto* unqualified = ViewKit::Box("Unqualified", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 66}, {-24, 40});
    ViewKit::Panel(unqualified, Palette::TEXT_MUTED, 20, false)->SetRaycastTarget(false);
    auto* fill = ViewKit::Box("Fill", unqualified, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    ViewKit::Panel(fill, Palette::BUTTON_GREEN, 20, false)->SetRaycastTarget(false);
    Label* progress = ViewKit::Text(ViewKit::Fill("Progress", unqualified), "", 28, Engine::Color::White(), TextAnchor::MiddleCenter, true);
    progress->SetRaycastTarget(false);
    auto* qualified = ViewKit::Box("Qualified", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 62}, {-10, 50});
    Label* rank = ViewKit::Text(qualified, "", 42, Palette::ACCENT_CORAL, TextAnchor::MiddleCenter, true);
    rank->SetRaycastTarget(false);
    auto* claimable = ViewKit::Box("Claimable", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {62, -12}, {96, 48});
    ViewKit::Panel(claimable, Palette::BUTTON_GREEN, 24, false)->SetRaycastTarget(false);
    ViewKit::Text(claimable, "Claim", 28, Engine::Color::White(), TextAnchor::MiddleCenter, true)->SetRaycastTarget(false);
    auto* status = ViewKit::Box("Status", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-10, 40});
    Label* statusLabel = ViewKit::Text(status, "", 28, Palette::ACCENT_CORAL, TextAnchor::MiddleCenter, true);
    statusLabel->SetRaycastTarget(false);

    auto* button = rt->Owner().AddComponent<Button>();
    rt->Owner().AddComponent<StreakTournamentProgressionAnimator>();
    auto* component = rt->Owner().AddComponent<StreakTournamentCampaignButton>();
    component->m_StatusLabel = statusLabel;
    component->m_RankLabel = rank;
    component->m_QualificationProgressLabel = progress;
    component->m_QualificationFill = fill;
    // The full width of the bar: the 190 of the button less the 24 by which the Unqualified box is
    // narrower.
    component->m_FillWidth = 166;
    component->m_RenderStateUnqualified = &unqualified->Owner();
    component->m_RenderStateQualified = &qualified->Owner();
    component->m_RenderStateClaimable = &claimable->Owner();
    ViewKit::OnClick(button, component, &StreakTournamentCampaignButton::UIEvent_OnClick);
    // Activated once its parts are in place: it then finds the tournament and shows or hides itself.
    rt->Owner().SetActive(true);
    if (component->m_Campaign && component->m_Campaign->Active()) component->OnCampaignStarted(component->m_Campaign);
    return component;
}

void StreakTournamentCampaignButton::OnCampaignStarted(StreakTournamentCampaign* campaign) {
    HubViewCampaignButton::OnCampaignStarted(campaign);
    // Until Build has wired the parts there is nothing to render (Build renders once they are in place).
    if (!campaign || !m_StatusLabel) return;
    // Makes a repeated call harmless: the old routines end before a state is chosen, so they
    // cannot go on writing to the status label or switch the state later.
    StopCountdown();
    if (!campaign->Qualified()) RenderUnqualified();
    else if (!campaign->Ended()) RenderQualified();
    else RenderClaimable();
}

void StreakTournamentCampaignButton::ShowOnly(Engine::SceneObject* state) {
    // Passing null hides all three, as RenderEnded does. The status text is not part of any of
    // them and stays visible.
    for (const auto& handle : {m_RenderStateUnqualified, m_RenderStateQualified, m_RenderStateClaimable})
        if (auto* object = handle.Get()) object->SetActive(object == state);
}

void StreakTournamentCampaignButton::StopCountdown() {
    m_CountDownRoutine.Stop();
    m_QualificationRoutine.Stop();
}

void StreakTournamentCampaignButton::RenderUnqualified() {
    m_State = RenderState::Unqualified;
    ShowOnly(m_RenderStateUnqualified.Get());
    if (m_Campaign) SetRenderedQualificationProgress(m_Campaign->UserScore());
    m_QualificationRoutine.Stop();
    m_QualificationRoutine = StartCoroutine(AwaitQualification());
}

Engine::Coroutine StreakTournamentCampaignButton::AwaitQualification() {
    // Ends on qualification or when the remaining time turns negative, and both lead to
    // RenderQualified. If the deadline has passed by then, the countdown started there completes
    // at its first check and goes on to the claimable or ended state.
    while (m_Campaign && !m_Campaign->Qualified() && m_Campaign->TimeRemaining().Ticks() >= 0) {
        if (auto* label = m_StatusLabel.Get()) label->SetText(TimeFormatter::EventDurationTimeString(m_Campaign->TimeRemaining()));
        co_await Engine::WaitSeconds(1.0f);
    }
    RenderQualified();
}

void StreakTournamentCampaignButton::RenderQualified() {
    m_State = RenderState::Qualified;
    ShowOnly(m_RenderStateQualified.Get());
    if (!m_Campaign) return;
    SetRenderedRank(m_Campaign->UserRanking());
    m_CountDownRoutine.Stop();
    // Whether the player qualified is asked when the countdown completes, not when it starts,
    // because a player who never qualified also comes through here.
    m_CountDownRoutine = StartCoroutine(CountdownRoutine(m_Campaign->DeactivationDateTime(), [this] {
        if (m_Campaign && m_Campaign->Qualified()) RenderClaimable();
        else RenderEnded();
    }));
}

Engine::Coroutine StreakTournamentCampaignButton::CountdownRoutine(Engine::DateTime target, std::function<void()> onComplete) {
    Engine::Log::Info("[StreakTournament CampaignButton] counting down to: " + target.ToString());
    while (true) {
        // The clock is read afresh on each turn and the rest worked out from the target, so
        // inexact waits do not add up.
        const Engine::DateTime now = Data::DateTimeProvider::Now();
        if (now >= target) {
            // The completion may start another countdown: this one ends first.
            m_CountDownRoutine = {};
            onComplete();
            co_return;
        }
        if (auto* label = m_StatusLabel.Get()) label->SetText(TimeFormatter::EventDurationTimeString(target - now));
        co_await Engine::WaitSeconds(1.0f);
    }
}

void StreakTournamentCampaignButton::RenderClaimable() {
    if (m_Campaign)
        Engine::Log::Info("[StreakTournament CampaignButton] begin claim period wait; deactivation: " + m_Campaign->DeactivationDateTime().ToString() +
                          ", period: " + m_Campaign->ClaimPeriod().ToString());
    m_State = RenderState::Claimable;
    ShowOnly(m_RenderStateClaimable.Get());
    if (auto* label = m_StatusLabel.Get()) label->SetText(ENDED_TEXT);
    // No new routine is started, so the button stays claimable until it is rendered again.
    m_CountDownRoutine.Stop();
}

void StreakTournamentCampaignButton::RenderEnded() {
    m_State = RenderState::Ended;
    // Reached by a player who ran out of time without qualifying; a click then does nothing.
    ShowOnly(nullptr);
    if (auto* label = m_StatusLabel.Get()) label->SetText(ENDED_TEXT);
    m_CountDownRoutine.Stop();
}

void StreakTournamentCampaignButton::SetRenderedQualificationProgress(int value) {
    auto* state = m_RenderStateUnqualified.Get();
    // Callers need not check the state first: once the Unqualified object is hidden, a call
    // changes nothing.
    if (!state || !state->ActiveInHierarchy() || !m_Campaign) return;
    const int requirement = StreakTournamentCampaign::QualificationRequirement();
    // With a requirement of 25, a value of 10 shows "10/25" and fills 0.4 of 166, or 66.4; a value
    // of 30 shows "25/25" and a full bar. A requirement of 0 counts as met, which avoids dividing
    // by zero.
    const int shown = std::clamp(value, 0, requirement);
    if (auto* label = m_QualificationProgressLabel.Get()) label->SetText(std::to_string(shown) + "/" + std::to_string(requirement));
    const float fraction = requirement > 0 ? static_cast<float>(shown) / static_cast<float>(requirement) : 1.0f;
    if (auto* fill = m_QualificationFill.Get()) fill->SetSizeDelta({m_FillWidth * fraction, 0});
}

void StreakTournamentCampaignButton::SetRenderedRank(int rank) {
    // Written even while the Qualified object is hidden, so the label is up to date when it
    // appears.
    if (auto* label = m_RankLabel.Get()) label->SetText("#" + std::to_string(rank));
}

void StreakTournamentCampaignButton::UIEvent_OnClick() {
    StreakTournamentCampaign* campaign = m_Campaign;
    if (!campaign || !campaign->Active()) return;
    // Read once so that the branches agree even if the deadline passes during the click. A
    // qualified player claims after the end and sees the standings before it; an unqualified one
    // gets the introduction only while the tournament runs.
    const bool ended = campaign->Ended();
    if (campaign->Qualified() && ended) campaign->BeginClaim();
    else if (campaign->Qualified()) StreakTournamentStandingsView::Open(*campaign);
    else if (!ended) TournamentViews::Create<StreakTournamentIntroductionView>(IntroductionViewModel{false, 0});
}

Engine::Coroutine StreakTournamentProgressionAnimator::AnimateProgression(HubViewPlayButtonIncrementWidget& widget,
                                                                            StreakTournamentCampaignButton& button, int rank) {
    m_Complete = false;
    m_RankButton = &button;
    m_RankTarget = rank;
    // The widget may be destroyed in flight. The handle then comes back empty and the loop runs on
    // without moving anything, so the rank is still updated and the caller's wait still ends.
    Engine::Handle<HubViewPlayButtonIncrementWidget> carried(&widget);
    const Engine::Vector3 from = widget.GetTransform().Position();
    const Engine::Vector3 to = button.GetTransform().Position();
    // The curve bows up and out from the straight line between the two.
    const Engine::Vector3 mid{(from.x + to.x) / 2 - (to.y - from.y) * 0.25f, std::max(from.y, to.y) + std::abs(to.x - from.x) * 0.25f, 0};
    bool told = false;
    for (float t = 0;; t += Engine::Time::DeltaTime()) {
        const float f = std::clamp(t / FLIGHT_DURATION, 0.0f, 1.0f);
        // Eases in and out: a quarter of the time covers about 0.16 of the curve parameter, half
        // the time covers 0.5.
        const float e = f * f * (3 - 2 * f);
        // Weights of a quadratic Bezier curve, which add up to 1. At e = 0 only the start counts
        // and at e = 1 only the target; at 0.5 they are 0.25, 0.5 and 0.25.
        const float a = (1 - e) * (1 - e), b = 2 * (1 - e) * e, c = e * e;
        if (auto* w = carried.Get())
            w->GetTransform().SetPosition({a * from.x + b * mid.x + c * to.x, a * from.y + b * mid.y + c * to.y, from.z});
        // Tested with >= and a flag, so a long frame that jumps past the mark still fires the
        // event, and just once. It stands before the break so that the last step can fire it too.
        if (!told && f >= RANK_EVENT_AT) {
            told = true;
            AnimationEvent_OnUpdateRank();
        }
        if (f >= 1) break;
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitSeconds(0.15f);
    m_Complete = true;
}

void StreakTournamentProgressionAnimator::AnimationEvent_OnUpdateRank() {
    // Does nothing if the button has gone since the flight began.
    if (auto* button = m_RankButton.Get()) button->SetRenderedRank(m_RankTarget);
}

} // namespace Velmora::UI
