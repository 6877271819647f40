/*
 * Plays a won level on the climb's widget and settles it. Run goes strictly in turn: fill the
 * widget, count the level in the campaign, open the chest screen if something was paid, then
 * report completion.
 */
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbRackupRoutine.h"

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/UI/UIViewController.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignPayoutView.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

using Data::Campaign::LevelClimbCampaign;

void LevelClimbRackupRoutine::Begin(LevelCompleteRackupView&) { StartCoroutine(Run()); }

Engine::Coroutine LevelClimbRackupRoutine::Run() {
    LevelClimbCampaign* climb = nullptr;
    if (Data::Campaign::GameplayCampaignHandler::CampaignActive(climb) && !climb->Completed()) {
        // The campaign has not counted the win yet, so at progression 3 the widget fills to 4.
        const int next = climb->LevelProgression() + 1;
        if (auto* widget = m_Widget.Get()) co_await StartCoroutine(widget->AnimateTo(next, FILL_DURATION));
        std::vector<Data::Rewards::RewardableItemCollection::Item> paid;
        // This moves the progression on and hands back the chest reached, with the items paid from
        // it in the list; without a chest the screen is skipped.
        const auto chest = climb->CountWonLevel(paid);
        if (chest && !paid.empty()) {
            LevelClimbPayoutViewModel model;
            if (auto* widget = m_Widget.Get()) model.Icon = widget->RewardIcon();
            model.Rewards = chest;
            // The chest is paid already: a screen that cannot open must not hold the rack-up for ever.
            LevelClimbCampaignPayoutView* view = nullptr;
            try {
                view = UIViewController::CreateView<LevelClimbCampaignPayoutView, LevelClimbPayoutViewModel>(model);
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string("[LevelClimbCampaign] failed to open the chest screen: ") + e.what());
            }
            if (view) {
                view->BeginPayoutAnimation();
                co_await UIView::WaitForViewClosed(view);
            }
            // The widget is fetched afresh after the wait and now shows the counted progression.
            if (auto* widget = m_Widget.Get()) widget->Show(climb->LevelProgression());
        }
        co_await Engine::WaitSeconds(0.5f);
    }
    // Also reached when no climb is active, when it is already completed and when the chest screen
    // failed to open.
    SetCompleted(true);
}

} // namespace Velmora::UI
