#pragma once
#include "Code/Settlement/SettlementRoutine.h"

namespace Velmora::Data::Campaign {
class StreakTournamentCampaign;
}

namespace Velmora::UI {

class StreakTournamentCampaignButton;
class HubViewPlayButtonStreakTournamentIncrementWidget;

// After a level that earned tournament points: the play button shows "+{0}", the widget flies to the
// tournament's button, whose rank turns from the old to the new one on the way; when the rank improved
// past the one last shown in the standings (and the player has qualified), the standings open.
class HubViewStreakTournamentProgressionRoutine : public Settlement::SettlementRoutine {
public:
    static HubViewStreakTournamentProgressionRoutine* Create(int current, int target);

    void SetLaunchStandingsView(bool value) { m_LaunchStandingsView = value; }
    bool LaunchStandingsView() const { return m_LaunchStandingsView; }
    int RankOrigin() const { return m_RankOrigin; }
    int RankTarget() const { return m_RankTarget; }
    int ScoreCurrent() const { return m_ScoreCurrent; }
    int ScoreTarget() const { return m_ScoreTarget; }
    HubViewPlayButtonStreakTournamentIncrementWidget* IncrementWidget() const { return m_ProgressIncrementWidget.Get(); }

    void Begin() override;

protected:
    void OnHubViewProvided(Settlement::ISettlementHub* hub) override;

private:
    Engine::Coroutine Run();
    Engine::Coroutine KeepProgressShown();
    void CreateIncrementWidget();

    bool m_LaunchStandingsView = false;
    Engine::Handle<HubViewPlayButtonStreakTournamentIncrementWidget> m_ProgressIncrementWidget;
    Engine::Handle<StreakTournamentCampaignButton> m_CampaignButton;
    int m_RankOrigin = 0, m_RankTarget = 0;
    int m_ScoreCurrent = 0, m_ScoreTarget = 0;
    Data::Campaign::StreakTournamentCampaign* m_Campaign = nullptr;
    bool m_PayoutAnimationComplete = false;
};

} // namespace Velmora::UI
