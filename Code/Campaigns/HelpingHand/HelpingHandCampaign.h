#pragma once
#include <memory>

#include "Code/Campaigns/HelpingHand/HelpingHandConfig.h"
#include "Code/Campaigns/WindowedCampaign.h"
#include "Code/Game/GameMode/IQuitConfirmationProgressLossWidgetProvider.h"

namespace Velmora::Game {
class GameMode;
}
namespace Velmora::UI {
class LevelSetupView;
}

namespace Velmora::Data::Campaign {

// The helping hand: while its window lasts, each won main (or end-of-content) level raises a win streak
// up to 3 and each lost or quit one resets it. A level started on a streak gets help in the rack before
// play (a rank card per tier for tiers 1 and 2, and a wild card inside the rack at tier 3); a win that
// raised the streak shows the tiers reached, and the quit confirmation shows the tier a quit would lose.
class HelpingHandCampaign : public WindowedCampaign,
                            public GameplayCampaign::IInitialisable,
                            public Game::IQuitConfirmationProgressLossWidgetProvider {
public:
    static constexpr const char* SAVE_ID_WIN_STREAK = "VLData.Campaign.HelpingHand.WinStreak";
    static constexpr int WIN_STREAK_MAX = 3;
    static constexpr const char* CONFIG_ERROR = "failed to resolve expected configuration asset reference";

    static CampaignWindowConfiguration DefaultConfiguration() { return {1, "2022-05-01", "10:00:00", 172800, 345600}; }
    HelpingHandCampaign() : WindowedCampaign("HelpingHandCampaign", DefaultConfiguration()) {}

    int WinStreak() const { return m_WinStreak; }
    // Kept within 0..3; does not save.
    void SetWinStreak(int value);
    // Running, introduced and inside its window: only then does it help, count or reset.
    bool Available();

    // The configuration asset, loaded on first use; one that is missing is the error CONFIG_ERROR.
    static const HelpingHandConfig& CampaignConfig();
    // Drops the loaded configuration (tests that package their own).
    static void ReloadConfig();

    // The quit confirmation: while the helping hand is available and its configuration names the widget.
    bool Applicable() const override;
    Engine::SceneObject* CreateWidget(Engine::SceneObject& parent) override;

    // Follows the hub (button, activation, introduction), the level set-up (its widget) and the sessions.
    void Initialise() override;
    void RemoveSubscriptions();

protected:
    // The window is kept from the moment the campaign starts.
    void OnBecameActive() override { Save(); }
    void OnBecameInactive() override {}
    void OnSaveCampaign() override;
    Engine::Coroutine OnLoadCampaign() override;
    void OnClearSaveData() override;

private:
    static bool Counted(int context);
    void OnHubViewCreated();
    void OnLevelSetupViewCreated(UI::LevelSetupView& view);
    void OnSessionCreated(Game::GameMode& game);
    void OnSessionCompleted(Game::GameMode& game);
    void OnSessionFailed(Game::GameMode& game);

    int m_WinStreak = 0;
    static inline std::shared_ptr<HelpingHandConfig> m_CampaignConfig;
};

} // namespace Velmora::Data::Campaign
