#pragma once
#include <memory>
#include <vector>

#include "Code/Campaigns/StreakTournament/StreakTournamentCampaign.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentStandingsList.h"
#include "Code/UI/UIView.h"
#include "Code/UI/UIViewAnimator.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

struct StandingsViewModel {
    std::shared_ptr<Data::Campaign::StreakTournamentParticipant> User;
    std::vector<std::shared_ptr<Data::Campaign::StreakTournamentParticipant>> Participants;
};

// The standings: every entry ranked, the player's row pinned to the screen, the time left. When the
// player's rank improved since the standings were last shown, the list first shows the old order and the
// pinned row then climbs to its new place, counting the rank down.
class StreakTournamentStandingsView : public UIViewOf<StandingsViewModel> {
public:
    static constexpr const char* NO_CAMPAIGN_ERROR = "failed to resolve StreakTournamentCampaign reference";
    static constexpr float SINGLE_RANK_SHIFT_DURATION = 0.1f;
    static constexpr float RANK_POSITION_DURATION_MAX = 0.65f;

    static StreakTournamentStandingsView* BuildTemplate(Engine::SceneObject& root);
    static StreakTournamentStandingsView* Open(Data::Campaign::StreakTournamentCampaign& campaign);

    StreakTournamentStandingsList* List() const { return m_List.Get(); }
    Engine::UI::Label* RemainingLabel() const { return m_CampaignRamainingLabel.Get(); }
    bool Climbing() const { return m_Climbing; }
    bool ClimbComplete() const { return m_ClimbComplete; }

    void UIEvent_OnClosePressed() { Close(); }
    void UIEvent_OnInfoButtonPress();

    // The climb from oldRank to newRank (a routine of the view): the pinned row swells, then it and the
    // rows it passes move to their real slots while the list scrolls and the rank counts down.
    Engine::Coroutine AnimateUserRankProgression(int oldRank, int newRank);
    static float ClimbDuration(int oldRank, int newRank);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const StandingsViewModel& model) override;

private:
    Engine::Coroutine Countdown();
    void OnEntryAnimationComplete();

    Engine::Handle<Engine::UI::Label> m_CampaignRamainingLabel;
    Engine::Handle<StreakTournamentStandingsList> m_List;
    Engine::Handle<UIViewAnimator> m_ViewAnimator;
    Data::Campaign::StreakTournamentCampaign* m_Campaign = nullptr;
    Engine::Event<>::Id m_EntrySubscription = 0;
    bool m_Climbing = false, m_ClimbComplete = false;
    int m_OldRank = 0, m_NewRank = 0;
};

} // namespace Velmora::UI
