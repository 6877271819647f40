/*
 * Shows the finished tournament's ranked list with a single button that hands over the payout and
 * closes. BuildTemplate lays out the dialog and keeps handles to the button label and the list;
 * OnPrepareView waits for the entry animation; OnViewLoaded fills the list from the running
 * campaign and places the scroll. Until the entry animation ends, the pinned row stays where
 * OnViewLoaded put it; after that the list moves it on its own.
 */
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentResultsView.h"

#include <stdexcept>

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentInformationView.h"
#include "Code/Campaigns/StreakTournament/Views/TournamentDialog.h"
#include "Code/Campaigns/StreakTournament/Views/TournamentViews.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/QuickRewardView.h"

namespace Velmora::UI {

using namespace Engine::UI;
using Data::Campaign::StreakTournamentCampaign;
namespace Palette = Graphics::Palette;

StreakTournamentResultsView* StreakTournamentResultsView::BuildTemplate(Engine::SceneObject& root) {
    TournamentDialog d = TournamentDialog::Make(root, {980, 1640}, "Final Standings");
    root.AddComponent<UIViewAnimator>();
    auto* view = root.AddComponent<StreakTournamentResultsView>();
    auto* caption = ViewKit::Box("Caption", d.body, {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-80, 60});
    ViewKit::Text(caption, "The tournament is over!", 42, Palette::TEXT_MUTED, TextAnchor::MiddleCenter, true);
    auto* area = ViewKit::Box("List", d.body, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -10}, {-40, -340});
    view->m_List = StreakTournamentStandingsList::Build(*area);
    auto* claim = ViewKit::Box("ClaimButton", d.body, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {460, 120});
    Label* label = nullptr;
    ViewKit::OnClick(ViewKit::PillButton(claim, "Claim", Palette::BUTTON_GREEN, 52, &label), view, &StreakTournamentResultsView::UIEvent_OnClaim);
    view->m_ClaimLabel = label;
    auto* info = ViewKit::Box("InfoButton", d.panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-60, -60}, {84, 84});
    ViewKit::OnClick(ViewKit::PillButton(info, "i", Palette::BUTTON_BLUE, 48), view, &StreakTournamentResultsView::UIEvent_OnInfoButtonPress);
    return view;
}

void StreakTournamentResultsView::OnPrepareView() {
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<StreakTournamentResultsView>(this);
    m_ViewAnimator = Owner().GetComponent<UIViewAnimator>();
    // Relies on BuildTemplate having added the animator to the same object; without one the end of
    // the entry animation could not be observed, so setup stops here.
    if (!m_ViewAnimator) throw std::runtime_error("failed to resolve expected UIViewAnimator component reference");
    // One-shot: the handler removes its own subscription before it turns following on.
    m_EntrySubscription = m_ViewAnimator->OnEntryAnimationComplete.Add([this] {
        if (m_ViewAnimator) m_ViewAnimator->OnEntryAnimationComplete.Remove(m_EntrySubscription);
        if (auto* list = m_List.Get()) list->SetFollowing(true);
    });
}

void StreakTournamentResultsView::OnViewLoaded(const StreakTournamentResultsViewModel&) {
    if (!Data::Campaign::GameplayCampaignHandler::TryFetchCampaignOfType(m_Campaign)) throw std::runtime_error("failed to resolve StreakTournamentCampaign reference");
    const int rank = m_Campaign->UserRanking();
    Data::Campaign::StreakTournamentConfig::RankReward reward;
    if (auto* label = m_ClaimLabel.Get()) label->SetText(StreakTournamentCampaign::CampaignConfig().HasRewardForRank(rank, reward) ? "Claim" : "Continue");
    StreakTournamentStandingsList* list = m_List.Get();
    if (!list) return;
    list->BuildRows(*m_Campaign);
    // BuildRows gave the pinned row its placeholder's list position as rank; the campaign's own
    // ranking takes precedence here.
    if (auto* pinned = list->Pinned()) pinned->SetRank(rank);
    // Ranks count from 1 and rows from 0, so rank 4 scrolls to index 3. The rows must be built
    // first, because the offset is worked out from their number.
    list->SetScrollOffset(list->ScrollOffsetFor(rank - 1));
    // Following is still off, so the pinned row is placed by hand, and after the scroll offset is
    // set, since its position depends on it.
    list->FollowPlaceholder();
}

void StreakTournamentResultsView::UIEvent_OnClaim() {
    if (Closing() || m_Claimed) return;
    // Set before the reward view and the callback run, so a call that comes back in from either of
    // them stops at the guard above.
    m_Claimed = true;
    const auto& model = ViewModel();
    if (!model.Payout.empty())
        QuickRewardView::Create(Data::Rewards::RewardableItemCollection::Create(model.Payout, model.RewardTitle, model.RewardDescription));
    if (OnClaimed) OnClaimed();
    Close();
}

void StreakTournamentResultsView::UIEvent_OnInfoButtonPress() { TournamentViews::Create<StreakTournamentInformationView>(); }

} // namespace Velmora::UI
