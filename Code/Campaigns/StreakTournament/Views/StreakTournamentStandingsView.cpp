/*
 * Shows the running tournament's standings and, when the player has risen since the last visit,
 * plays the climb from the old rank to the new one. OnViewLoaded compares the two ranks and either
 * arranges the rows as they stood before or shows the current order at once.
 * OnEntryAnimationComplete then starts AnimateUserRankProgression or turns the list's following on
 * directly. Following must stay off during the climb, because the coroutine moves the pinned row
 * itself. The countdown label runs in a coroutine of its own.
 */
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentStandingsView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentInformationView.h"
#include "Code/Campaigns/StreakTournament/Views/TournamentDialog.h"
#include "Code/Campaigns/StreakTournament/Views/TournamentViews.h"
#include "Code/Data/DateTimeProvider.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/Utility/TimeFormatter.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI {

using namespace Engine::UI;
using Data::Campaign::StreakTournamentCampaign;
namespace Palette = Graphics::Palette;

StreakTournamentStandingsView* StreakTournamentStandingsView::BuildTemplate(Engine::SceneObject& root) {
    TournamentDialog d = TournamentDialog::Make(root, {980, 1640}, "Standings");
    root.AddComponent<UIViewAnimator>();
    auto* view = root.AddComponent<StreakTournamentStandingsView>();
    auto* remaining = ViewKit::Box("Remaining", d.body, {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-80, 60});
    view->m_CampaignRamainingLabel = ViewKit::Text(remaining, "", 40, Palette::TEXT_MUTED, TextAnchor::MiddleCenter, true);
    auto* area = ViewKit::Box("List", d.body, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -10}, {-40, -340});
    view->m_List = StreakTournamentStandingsList::Build(*area);
    auto* close = ViewKit::Box("CloseButton", d.body, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {440, 120});
    ViewKit::OnClick(ViewKit::PillButton(close, "Continue", Palette::BUTTON_GREEN, 50), view, &StreakTournamentStandingsView::UIEvent_OnClosePressed);
    auto* info = ViewKit::Box("InfoButton", d.panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-60, -60}, {84, 84});
    ViewKit::OnClick(ViewKit::PillButton(info, "i", Palette::BUTTON_BLUE, 48), view, &StreakTournamentStandingsView::UIEvent_OnInfoButtonPress);
    return view;
}

StreakTournamentStandingsView* StreakTournamentStandingsView::Open(StreakTournamentCampaign& campaign) {
    return TournamentViews::Create<StreakTournamentStandingsView>(StandingsViewModel{campaign.User(), campaign.Participants()});
}

// Grows with the number of ranks gained, up to a cap: a climb from 8 to 3 counts five shifts.
// Expects oldRank to be the larger number; OnViewLoaded starts a climb only in that case.
float StreakTournamentStandingsView::ClimbDuration(int oldRank, int newRank) {
    return std::min(SINGLE_RANK_SHIFT_DURATION * static_cast<float>(oldRank - newRank), RANK_POSITION_DURATION_MAX);
}

void StreakTournamentStandingsView::OnPrepareView() {
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<StreakTournamentStandingsView>(this);
    m_ViewAnimator = Owner().GetComponent<UIViewAnimator>();
    if (!m_ViewAnimator) throw std::runtime_error("failed to resolve expected StreakTournamentStandingsViewAnimator component reference");
    m_EntrySubscription = m_ViewAnimator->OnEntryAnimationComplete.Add([this] { OnEntryAnimationComplete(); });
}

void StreakTournamentStandingsView::OnViewLoaded(const StandingsViewModel&) {
    if (!Data::Campaign::GameplayCampaignHandler::TryFetchCampaignOfType(m_Campaign)) throw std::runtime_error(NO_CAMPAIGN_ERROR);
    // Started before the list is checked, so the remaining time shows even without a list.
    StartCoroutine(Countdown());
    StreakTournamentStandingsList* list = m_List.Get();
    if (!list) return;
    list->BuildRows(*m_Campaign);
    StreakTournamentViewParticipantEntry* pinned = list->Pinned();
    // Read before the else branch below stores the new rank, or the two would always match.
    const int last = m_Campaign->LastKnownRank();
    const int rank = m_Campaign->UserRanking();
    if (pinned) pinned->SetRank(last);
    const auto& rows = list->Entries();
    // Only a gain is animated, and only if the old rank still has a row. A drop, an unchanged rank
    // or an old rank beyond the list goes straight to the current order.
    if (rank < last && last <= static_cast<int>(rows.size())) {
        // Show the order the player last saw: the pinned row in its old place, the rows it has passed one
        // slot up each.
        m_Climbing = true;
        m_OldRank = last;
        m_NewRank = rank;
        list->SetScrollOffset(list->ScrollOffsetFor(last - 1));
        // The pinned row's position is in viewport coordinates, so the scroll offset is added to
        // its slot in the content.
        list->SetPinnedViewportY(list->ScrollOffset() + StreakTournamentStandingsList::SlotY(last - 1));
        // For a climb from 6 to 3, indices 3 to 5 (ranks 4 to 6) move to slots 2 to 4, which
        // leaves slot 5 free for the pinned row. Index 2 is the player's own row and keeps its
        // slot.
        for (int i = rank; i <= last - 1; ++i) rows[static_cast<size_t>(i)]->Rect()->SetAnchoredPosition({0, StreakTournamentStandingsList::SlotY(i - 1)});
    } else {
        list->SetScrollOffset(list->ScrollOffsetFor(rank - 1));
        if (pinned) pinned->SetRank(rank);
        // The climb branch does not store the rank here, so a view that goes away before its entry
        // animation ends will still offer the climb next time.
        m_Campaign->SetLastKnownRank(rank);
        list->FollowPlaceholder();
    }
    // The pinned row stands in for this one, which is only hidden: its slot still tells
    // FollowPlaceholder where to go.
    if (auto* dummy = list->Placeholder()) dummy->Owner().SetActive(false);
}

void StreakTournamentStandingsView::OnEntryAnimationComplete() {
    if (m_ViewAnimator) m_ViewAnimator->OnEntryAnimationComplete.Remove(m_EntrySubscription);
    if (m_Climbing && m_Campaign) {
        StartCoroutine(AnimateUserRankProgression(m_OldRank, m_NewRank));
        // Stored as the climb starts, not when it ends, so closing the view halfway does not
        // replay it.
        m_Campaign->SetLastKnownRank(m_NewRank);
        return;
    }
    if (auto* list = m_List.Get()) list->SetFollowing(true);
}

// Swells the pinned row, moves it, the passed rows and the scroll together, then shrinks it back
// and hands control to the list. Needs the layout OnViewLoaded prepared, since the starting
// positions are read from the rows themselves.
Engine::Coroutine StreakTournamentStandingsView::AnimateUserRankProgression(int oldRank, int newRank) {
    StreakTournamentStandingsList* list = m_List.Get();
    StreakTournamentViewParticipantEntry* pinned = list ? list->Pinned() : nullptr;
    if (!list || !pinned) co_return;
    // The elastic limits are lifted while code drives the content, and restored before the
    // player's scrolling is followed.
    if (auto* scroll = list->Scroll()) scroll->movementType = ScrollView::MovementType::Unrestricted;
    pinned->SetRank(oldRank);
    Engine::Transform& scale = pinned->GetTransform();
    for (float t = 0; t < 0.1f; t += Engine::Time::DeltaTime()) {
        const float s = 1 + 0.1f * (t / 0.1f);
        scale.SetLocalScale({s, s, 1});
        co_await Engine::NextFrame{};
    }
    // The loop stops once t reaches 0.1, so its last step can fall short of full size; this sets
    // it exactly.
    scale.SetLocalScale({1.1f, 1.1f, 1});
    co_await Engine::WaitSeconds(0.1f);

    const float duration = ClimbDuration(oldRank, newRank);
    const float scrollFrom = list->ScrollOffset();
    const float scrollTo = list->ScrollOffsetFor(newRank - 1);
    // Taking out the scroll offset lets the row's travel and the scrolling be blended separately
    // and added up again each frame. From rank 6 to 3 the row goes from 5.5 to 2.5 rows down the
    // content, so halfway it is at 4, whatever the scroll is.
    const float pinnedFrom = list->PinnedViewportY() - scrollFrom;  // in the content
    const float pinnedTo = StreakTournamentStandingsList::SlotY(newRank - 1);
    const auto& rows = list->Entries();
    // The rows the player passes go back down to their real slots; the player's own (hidden) row stays
    // where it is, so the pinned row lands exactly on it.
    std::vector<std::pair<StreakTournamentViewParticipantEntry*, float>> passed;
    // From 6 to 3 this takes indices 3 to 5, each sitting one slot too high; moving down by one
    // ROW_SPACING brings them home.
    for (int i = newRank; i <= oldRank - 1 && i < static_cast<int>(rows.size()); ++i)
        passed.emplace_back(rows[static_cast<size_t>(i)], rows[static_cast<size_t>(i)]->Rect()->AnchoredPosition().y);
    float t = 0;
    while (true) {
        // A duration of zero or less counts as finished, which avoids the division and still
        // applies the end state once.
        const float f = duration > 0 ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f;
        list->SetScrollOffset(scrollFrom + (scrollTo - scrollFrom) * f);
        for (auto& [row, from] : passed) row->Rect()->SetAnchoredPosition({0, from - StreakTournamentStandingsList::ROW_SPACING * f});
        list->SetPinnedViewportY(list->ScrollOffset() + pinnedFrom + (pinnedTo - pinnedFrom) * f);
        // Rounds down, so the number changes as soon as a step begins: from 6 to 3 it shows 5 just
        // after the start, 4 past one third and 3 past two thirds.
        pinned->SetRank(static_cast<int>(std::floor(static_cast<float>(oldRank) + static_cast<float>(newRank - oldRank) * f)));
        // Tested after the positions are written, so the last pass lands exactly on the targets.
        if (f >= 1.0f) break;
        co_await Engine::NextFrame{};
        t += Engine::Time::DeltaTime();
    }
    pinned->SetRank(newRank);
    for (float k = 0; k < 0.1f; k += Engine::Time::DeltaTime()) {
        const float s = 1.1f - 0.1f * (k / 0.1f);
        scale.SetLocalScale({s, s, 1});
        co_await Engine::NextFrame{};
    }
    scale.SetLocalScale({1, 1, 1});
    if (auto* scroll = list->Scroll()) scroll->movementType = ScrollView::MovementType::Elastic;
    m_ClimbComplete = true;
    // From here OnLateUpdate places the pinned row each frame; any earlier and it would overwrite
    // the positions set above.
    list->SetFollowing(true);
}

// Writes the time at once and then every second. The label is looked up again after each wait
// because it may have gone meanwhile, and the end is checked before formatting, so an ended
// campaign shows "Ended" and the loop stops.
Engine::Coroutine StreakTournamentStandingsView::Countdown() {
    while (m_Campaign) {
        Label* label = m_CampaignRamainingLabel.Get();
        if (!label) co_return;
        if (m_Campaign->Ended()) {
            label->SetText("Ended");
            co_return;
        }
        label->SetText(TimeFormatter::EventDurationTimeString(m_Campaign->DeactivationDateTime() - Data::DateTimeProvider::Now()));
        co_await Engine::WaitSeconds(1.0f);
    }
}

void StreakTournamentStandingsView::UIEvent_OnInfoButtonPress() { TournamentViews::Create<StreakTournamentInformationView>(); }

} // namespace Velmora::UI
