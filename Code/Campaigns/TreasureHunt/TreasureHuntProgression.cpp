/*
 * Passes level results on to the registered hunt campaign, and opens or unloads its map. The
 * campaign is looked up when it is needed rather than kept, so a result that arrives with no hunt
 * registered does nothing. Opening the map can also lead on to the current level, which then waits
 * for the map's entry animation.
 */
#include "Code/Campaigns/TreasureHunt/TreasureHuntProgression.h"

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/TreasureHunt/TreasureHuntCampaign.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntView.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntViewAnimator.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Core/WeakReference.h"

namespace Velmora::Data::Campaign {

bool TreasureHuntProgression::CampaignPresent() const {
    return GameplayCampaignHandler::FetchCampaignOfType<TreasureHuntCampaign>() != nullptr;
}

void TreasureHuntProgression::OnLevelCompleted(const Game::GameModeContents& contents) {
    if (auto* hunt = GameplayCampaignHandler::FetchCampaignOfType<TreasureHuntCampaign>()) hunt->OnLevelCompleted(contents);
}

void TreasureHuntProgression::OpenMap(std::shared_ptr<Game::GameResults> results, bool startLevelAfterEntry) {
    UI::TreasureHuntView* map = UI::TreasureHuntView::Open(std::move(results));
    if (!map || !startLevelAfterEntry) return;
    // The current level starts once the map is in.
    auto* animator = map->Owner().GetComponent<UI::TreasureHuntViewAnimator>();
    if (!animator) {
        map->UIEvent_OnLevelButtonClicked();
        return;
    }
    Engine::Handle<UI::TreasureHuntView> handle(map);
    // The lambda needs its own subscription id to remove itself, but Add returns that id only
    // after the lambda is built; the shared value bridges the gap.
    auto id = std::make_shared<Engine::Event<>::Id>(0);
    Engine::Handle<UI::TreasureHuntViewAnimator> animatorHandle(animator);
    *id = animator->OnEntryAnimationComplete.Add([handle, animatorHandle, id] {
        if (auto* a = animatorHandle.Get()) a->OnEntryAnimationComplete.Remove(*id);
        if (auto* view = handle.Get()) view->UIEvent_OnLevelButtonClicked();
    });
    // An entry that finished before the subscription may not fire it, so the level is started
    // here. Removing the handler first keeps it from being started twice.
    if (animator->EntryAnimationComplete()) {
        animator->OnEntryAnimationComplete.Remove(*id);
        map->UIEvent_OnLevelButtonClicked();
    }
}

void TreasureHuntProgression::UnloadMap() { UI::UIViewController::UnloadView<UI::TreasureHuntView>(true); }

} // namespace Velmora::Data::Campaign
