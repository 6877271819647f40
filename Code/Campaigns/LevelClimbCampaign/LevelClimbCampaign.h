#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Code/Campaigns/WindowedCampaign.h"
#include "Code/Data/Rewards/RewardableItemCollection.h"

namespace Velmora::Game {
class GameMode;
}

namespace Velmora::UI {
class LevelCompleteRackupView;
class LevelSetupView;
class LevelClimbProgressWidget;
struct LevelClimbProgressWidgetModel;
}

namespace Velmora::Data::Campaign {

// The level climb: won main (and end-of-content) levels climb to LEVEL_MAX while its window lasts, paying
// a chest at 2, 8 and 20.
class LevelClimbCampaign : public WindowedCampaign, public GameplayCampaign::IInitialisable {
public:
    using Chest = std::shared_ptr<Rewards::RewardableItemCollection>;
    struct Payout {
        int Level = 0;
        Chest Reward;
    };

    static constexpr int LEVEL_MAX = 20;
    static constexpr const char* SAVE_ID_LEVEL_PROGRESSION = "VLData.Campaign.LevelClimb.LevelProgression";
    static constexpr const char* CHEST_PATHS[3] = {"Chests/LevelClimb/Chest (LevelClimb) (first)",
                                                   "Chests/LevelClimb/Chest (LevelClimb) (second)",
                                                   "Chests/LevelClimb/Chest (LevelClimb) (third)"};
    static constexpr const char* PAYOUT_SOURCE = "level_climb";

    static CampaignWindowConfiguration DefaultConfiguration() { return {1, "2022-01-01", "10:00:00", 172800, 345600}; }

    LevelClimbCampaign();

    int LevelProgression() const { return m_LevelProgression; }
    // Kept within 0..LEVEL_MAX; saves at once.
    void SetLevelProgression(int value);
    bool Completed() const { return m_LevelProgression >= LEVEL_MAX; }
    const std::array<Payout, 3>& Payouts() const { return m_Payouts; }
    // The model of a progress widget showing the climb at level.
    UI::LevelClimbProgressWidgetModel WidgetModel(int level) const;
    // The chest paid when the progression reaches level; none when no payout sits there.
    bool FindPayout(int level, Chest& reward) const;

    // One more won level (counted in the win's transaction; the rack-up's widget shows it later): the
    // progression moves up by one and, when a payout sits at the new value, its whole chest is paid at once
    // ("level_climb") and returned with the items it paid; saves in every case.
    Chest CountWonLevel(std::vector<Rewards::RewardableItemCollection::Item>& paid);

    // Follows the hub: puts the climb's button on each new hub's shelf, activates the climb inside its
    // window and introduces it once.
    void Initialise() override;
    // Stops following the hub (also on deactivation).
    void RemoveSubscriptions();

    // The payouts read again from the packaged chests (tests that package their own).
    void ReloadPayouts();

protected:
    void OnBecameActive() override { Save(); }
    void OnBecameInactive() override;
    void OnSaveCampaign() override;
    Engine::Coroutine OnLoadCampaign() override;
    void OnClearSaveData() override;

private:
    std::array<Payout, 3> m_Payouts;
    int m_LevelProgression = 0;
    uint64_t m_HubSubscription = 0;
    uint64_t m_RackupSubscription = 0;
    uint64_t m_SetupSubscription = 0;
    uint64_t m_WinSubscription = 0;
    // The step the last counted win took, until the rack-up's widget has shown it.
    struct UnshownStep {
        int Before = 0;
        Chest Reached;
    };
    std::optional<UnshownStep> m_UnshownStep;

    void OnHubViewCreated();
    void OnRackupViewCreated(UI::LevelCompleteRackupView& view);
    // Inside the win's transaction: a won main level without a quick retry counts one step.
    void OnWinCounting(Game::GameMode& game);
    void OnLevelSetupViewCreated(UI::LevelSetupView& view);
    // The rack-up's widget has shown one more level: count it, pay and present a chest it reaches.
    void OnWidgetProgressionShown(UI::LevelClimbProgressWidget& widget);
};

} // namespace Velmora::Data::Campaign
