/*
 * Plugs the timed campaigns into the rest of the game at program start. Three small adapters
 * answer interfaces used by the start-up, the hub and the analytics, and forward to
 * GameplayCampaignHandler's static functions without holding state of their own. RegisterCampaigns
 * installs them, registers the templates of the campaign views and widgets, and sets up the streak
 * tournament and the treasure hunt's progression port. Last it lists the introductions for the
 * settlement and the views that are override sources for the hub animator, behind a guard that
 * runs once per process.
 */
#include "Code/App/CampaignSetup.h"

#include <typeindex>

#include "Code/App/ViewsSetup.h"
#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/HelpingHand/HelpingHandCampaign.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandIntroduction.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandIntroductionView.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandProgressWidget.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandQuitConfirmationProgressLossWidget.h"
#include "Code/Startup/ICampaignLifecycle.h"
#include "Code/Service/Analytics/ICampaignAnalyticsFacts.h"
#include "Code/Settlement/SettlementQueue.h"
#include "Code/UI/Views/Chest/ChestOpenView.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/UI/Views/HubView_Components/HubViewCampaignButtonShelf.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbIntroduction.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbIntroductionView.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbProgressWidget.h"
#include "Code/App/StreakTournamentSetup.h"
#include "Code/Campaigns/TreasureHunt/TreasureHuntIntroduction.h"
#include "Code/Campaigns/TreasureHunt/TreasureHuntProgression.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntCompleteView.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntIntroductionView.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntView.h"
#include "Code/Startup/VLApplication.h"

namespace Velmora {
namespace {

using Data::Campaign::GameplayCampaignHandler;

class GameplayCampaignLifecycle : public ICampaignLifecycle {
public:
    Engine::Coroutine Initialise(VLApplication& application, const Config::ConfigSource& config) override {
        // The handler gets a pointer to the caller's config, not a copy, so the config should stay
        // alive while the returned coroutine runs.
        return GameplayCampaignHandler::Initialise(application, &config);
    }
    Engine::Coroutine DeactivateInactiveCampaigns() override { return GameplayCampaignHandler::DeactivateInactiveCampaigns(); }
};

class GameplayCampaignStatus : public UI::IHubCampaignStatus {
public:
    // Tells a registered campaign that is not running from one that is running or not registered
    // at all; the last two both give false.
    bool RegisteredButInactive(std::type_index type) const override {
        // typeid on the dereferenced pointer gives the campaign's runtime type, so a match must be
        // exact: asking for a base class does not find a campaign derived from it. The first match
        // decides.
        for (auto* campaign : GameplayCampaignHandler::Campaigns())
            if (std::type_index(typeid(*campaign)) == type) return !campaign->Active();
        return false;
    }
};

// The helping hand's tier in the level events: its win streak while it runs.
class GameplayCampaignAnalyticsFacts : public Services::ICampaignAnalyticsFacts {
public:
    int HelpingHandTier() const override {
        // The pointer's type tells CampaignActive which campaign to look for, and the pointer
        // receives the one found; it is read only after a true answer. With no helping hand
        // running the tier is 0, the same as for a streak of 0.
        Data::Campaign::HelpingHandCampaign* helping = nullptr;
        return GameplayCampaignHandler::CampaignActive(helping) ? helping->WinStreak() : 0;
    }
};

} // namespace

void RegisterCampaigns() {
    ICampaignLifecycle::SetCurrent(std::make_unique<GameplayCampaignLifecycle>());
    UI::IHubCampaignStatus::SetCurrent(std::make_unique<GameplayCampaignStatus>());
    RegisterViewTemplate<UI::LevelClimbIntroductionView>(&UI::LevelClimbIntroductionView::BuildTemplate);
    Services::ICampaignAnalyticsFacts::SetCurrent(std::make_unique<GameplayCampaignAnalyticsFacts>());
    Engine::Templates::Register<UI::HelpingHandQuitConfirmationProgressLossWidget>(&UI::HelpingHandQuitConfirmationProgressLossWidget::BuildTemplate);
    // The progress widgets the campaigns create on the level set-up and the rack-up.
    RegisterWidgetTemplate<UI::HelpingHandProgressWidget>(&UI::HelpingHandProgressWidget::BuildTemplate);
    RegisterWidgetTemplate<UI::LevelClimbProgressWidget>(&UI::LevelClimbProgressWidget::BuildTemplate);
    // The chest screen, for campaigns that open what they pay on it.
    RegisterViewTemplate<UI::ChestOpenView>(&UI::ChestOpenView::BuildTemplate);
    RegisterStreakTournament();
    // The treasure hunt: its map, popups and the port its levels' handler reports through.
    RegisterViewTemplate<UI::TreasureHuntView>(&UI::TreasureHuntView::BuildTemplate);
    RegisterViewTemplate<UI::TreasureHuntIntroductionView>(&UI::TreasureHuntIntroductionView::BuildTemplate);
    RegisterViewTemplate<UI::TreasureHuntCompleteView>(&UI::TreasureHuntCompleteView::BuildTemplate);
    Game::ITreasureHuntProgression::SetCurrent(std::make_unique<Data::Campaign::TreasureHuntProgression>());
    // The initialiser of a function-local static runs once, so calling RegisterCampaigns again
    // would not list these types twice. The registrations above have no such guard and would run
    // again.
    static const bool listed = [] {
        // The introductions run right after the level transition's place in the hub's settlement.
        Settlement::SettlementQueue::ListType<UI::LevelClimbIntroduction>(7);
        UI::HubViewAnimator::ListOverrideSource<UI::LevelClimbIntroductionView>();
        // Consecutive places keep the introductions apart: level climb at 7, treasure hunt at 8,
        // helping hand at 9.
        Settlement::SettlementQueue::ListType<UI::TreasureHuntIntroduction>(8);
        UI::HubViewAnimator::ListOverrideSource<UI::TreasureHuntView>();
        UI::HubViewAnimator::ListOverrideSource<UI::TreasureHuntIntroductionView>();
        Settlement::SettlementQueue::ListType<UI::HelpingHandIntroduction>(9);
        UI::HubViewAnimator::ListOverrideSource<UI::HelpingHandIntroductionView>();
        return true;
    }();
    (void)listed;
}

} // namespace Velmora
