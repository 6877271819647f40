/*
 * Makes the tournament's views buildable and announces them to the hub. Every call hands the
 * template registry one builder per popup and one for the score widget, which
 * RegisterWidgetTemplate also lists in GameWidgetTemplates. A block that runs once then lists the
 * hub routines with the settlement queue and the popups with the hub animator.
 */
#include "Code/App/StreakTournamentSetup.h"

#include <functional>

#include "Code/Campaigns/StreakTournament/StreakTournamentCampaign.h"
#include "Code/Campaigns/StreakTournament/Views/HubViewStreakTournamentProgressionRoutine.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentInformationView.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentIntroduction.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentIntroductionView.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentResultsView.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentScoringRenderingWidget.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentStandingsView.h"
#include "Code/App/ViewsSetup.h"
#include "Code/Settlement/SettlementQueue.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Engine/Core/Templates.h"

namespace Velmora {

void RegisterStreakTournament() {
    // Builders only: the popups are listed with the view manager when they first open, so the start-up
    // does not warm them up (see TournamentViews).
    Engine::Templates::Register<UI::StreakTournamentIntroductionView>(std::function(&UI::StreakTournamentIntroductionView::BuildTemplate));
    // A plain Register stores the builder without touching GameViewTemplates; using
    // RegisterViewTemplate here would add the popup to that list.
    Engine::Templates::Register<UI::StreakTournamentStandingsView>(std::function(&UI::StreakTournamentStandingsView::BuildTemplate));
    Engine::Templates::Register<UI::StreakTournamentResultsView>(std::function(&UI::StreakTournamentResultsView::BuildTemplate));
    Engine::Templates::Register<UI::StreakTournamentInformationView>(std::function(&UI::StreakTournamentInformationView::BuildTemplate));
    // The score layer the tournament's tracker creates on the game screen.
    RegisterWidgetTemplate<UI::StreakTournamentScoringRenderingWidget>(&UI::StreakTournamentScoringRenderingWidget::BuildTemplate);
    // The lambda initialises a function-local static, so its listings happen on the first call and
    // are skipped on later ones, while the registrations above run again.
    static const bool listed = [] {
        // Routines are listed by type with their number in the settlement order; no routine is
        // created here.
        Settlement::SettlementQueue::ListType<UI::HubViewStreakTournamentProgressionRoutine>(3);
        Settlement::SettlementQueue::ListType<Data::Campaign::StreakTournamentCampaign::ClaimRewardRoutine>(4);
        Settlement::SettlementQueue::ListType<UI::StreakTournamentIntroduction>(10);
        // The popups open over the hub, which slides its own elements away for views listed as
        // override sources.
        UI::HubViewAnimator::ListOverrideSource<UI::StreakTournamentIntroductionView>();
        UI::HubViewAnimator::ListOverrideSource<UI::StreakTournamentStandingsView>();
        UI::HubViewAnimator::ListOverrideSource<UI::StreakTournamentResultsView>();
        UI::HubViewAnimator::ListOverrideSource<UI::StreakTournamentInformationView>();
        return true;
    }();
    (void)listed;
}

} // namespace Velmora
