#include "Code/App/StreakTournamentSetup.h"

#include "Code/App/ViewsSetup.h"
#include "Code/Campaigns/StreakTournament/StreakTournamentCampaign.h"
#include "Code/Campaigns/StreakTournament/Views/HubViewStreakTournamentProgressionRoutine.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentInformationView.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentIntroduction.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentIntroductionView.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentResultsView.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentStandingsView.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"

namespace Velmora {

void RegisterStreakTournament() {
    RegisterViewTemplate<UI::StreakTournamentIntroductionView>(&UI::StreakTournamentIntroductionView::BuildTemplate);
    RegisterViewTemplate<UI::StreakTournamentStandingsView>(&UI::StreakTournamentStandingsView::BuildTemplate);
    RegisterViewTemplate<UI::StreakTournamentResultsView>(&UI::StreakTournamentResultsView::BuildTemplate);
    RegisterViewTemplate<UI::StreakTournamentInformationView>(&UI::StreakTournamentInformationView::BuildTemplate);
    static const bool listed = [] {
        UI::HubView::ListSettlementType<UI::HubViewStreakTournamentProgressionRoutine>(3);
        UI::HubView::ListSettlementType<Data::Campaign::StreakTournamentCampaign::ClaimRewardRoutine>(4);
        UI::HubView::ListSettlementType<UI::StreakTournamentIntroduction>(10);
        UI::HubViewAnimator::ListOverrideSource<UI::StreakTournamentIntroductionView>();
        UI::HubViewAnimator::ListOverrideSource<UI::StreakTournamentStandingsView>();
        UI::HubViewAnimator::ListOverrideSource<UI::StreakTournamentResultsView>();
        UI::HubViewAnimator::ListOverrideSource<UI::StreakTournamentInformationView>();
        return true;
    }();
    (void)listed;
}

} // namespace Velmora
