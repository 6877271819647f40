#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Campaigns/GameplayCampaign.h"
#include "Code/Campaigns/StreakTournament/StreakTournamentAvailabilityCondition.h"
#include "Code/Campaigns/StreakTournament/StreakTournamentConfig.h"
#include "Code/Campaigns/StreakTournament/StreakTournamentParticipant.h"
#include "Code/Game/GameMode/IQuitConfirmationProgressLossWidgetProvider.h"
#include "Code/Settlement/SettlementRoutine.h"

namespace Velmora::Game {
class GameMode;
}
namespace Velmora::UI {
class HubView;
class HubViewStreakTournamentProgressionRoutine;
class StreakTournamentIntroduction;
class StreakTournamentScoringTracker;
class LevelSetupView;
}

namespace Velmora::Data::Campaign {

// The streak tournament: a timed league against simulated rivals. Inside its window the hub activates it
// and builds a roster of rivals plus "Me"; every won main-game level adds its streak points (times the
// level's rewards multiplier) to the player's score. Reaching the qualification requirement qualifies;
// after the window a qualified player has a claim period in which the reward of the final rank (or the
// consolation prize) is claimed once from the hub button.
class StreakTournamentCampaign : public GameplayCampaign,
                                 public GameplayCampaign::IInitialisable,
                                 public Game::IQuitConfirmationProgressLossWidgetProvider {
public:
    using Participant = std::shared_ptr<StreakTournamentParticipant>;

    static constexpr const char* SAVE_ID_LAST_RANK = "VLData.Campaign.StreakTournament.LastKnownRank";
    static constexpr const char* SAVE_ID_QUALIFIED_STATE = "VLData.Campaign.StreakTournament.Qualified";
    static constexpr const char* SAVE_ID_PARTICIPANT_ME = "VLData.Campaign.StreakTournament.Participant[me]";
    static constexpr const char* SAVE_ID_PARTICIPANT_SP = "VLData.Campaign.StreakTournament.Participant[{0}]";
    static constexpr const char* SAVE_ID_CAPACITY = "VLData.Campaign.StreakTournament.Capacity";
    // Written in the same store transaction as the claim's payout, so the reward is paid once even when
    // the program ends before the results screen has been closed.
    static constexpr const char* SAVE_ID_CLAIMED = "VLData.Campaign.StreakTournament.Claimed";
    static constexpr const char* PAYOUT_SOURCE = "streak_tournament";
    static constexpr const char* CONFIG_ERROR = "failed to resolve expected configuration asset reference";
    static constexpr const char* INITIALISE_ERROR =
        "failed to resolve expected StreakTournamentConfig asset reference at: 'Resources/Configuration/[config] StreakTournament'";
    static constexpr int CAPACITY_MIN = 2, CAPACITY_MAX = 100, CAPACITY_FALLBACK = 20;

    StreakTournamentCampaign();
    ~StreakTournamentCampaign() override;

    // The cached configuration; loads it when none is cached. Throws CONFIG_ERROR when it cannot.
    static const StreakTournamentConfig& CampaignConfig();
    static void SetConfigForTests(std::shared_ptr<StreakTournamentConfig> config);
    static int QualificationRequirement() { return CampaignConfig().QualificationRequirement(); }
    int Requirement() const { return QualificationRequirement(); }

    // The roster size: the saved capacity (2..100, else the configured value), or the count of saved rival
    // records plus one, or the configured value; never more than the name catalogue's names plus one.
    int TournamentCapacity() const;
    // The roster sorted by score, highest first; equal scores keep roster order.
    std::vector<Participant> FetchStandings() const;
    // The 1-based place a score would take: the first entry whose score is at or below it.
    int RankForScore(int score) const;

    StreakTournamentAvailabilityCondition& AvailabilityCondition() override { return *m_AvailabilityCondition; }
    const AvailabilityRange& Window() const { return m_AvailabilityCondition->Range(); }
    void ApplyRemoteConfig(const std::string& contents) override;
    void ResetConfiguration();
    bool AvailableForDeactivation() override;

    Engine::TimeSpan ClaimPeriod() const { return m_AvailabilityCondition->ClaimPeriod(); }
    const Participant& User() const { return m_User; }
    const std::vector<Participant>& Participants() const { return m_Participants; }
    const std::vector<StreakTournamentConfig::RankReward>& Payouts() const { return CampaignConfig().RewardsPayout(); }
    int UserScore() const { return m_User ? m_User->Score() : 0; }
    int UserRanking() const;
    int LastKnownRank() const;
    void SetLastKnownRank(int rank);
    bool Qualified() const { return m_Qualified; }
    void SetQualified(bool value);
    bool InClaimPeriod() { return Ended(); }
    bool Claimed() const { return m_Claimed; }
    // A claim routine is running: further taps on the claim are ignored.
    bool ClaimInProgress() const;
    // Active, introduced and the window still open: levels count.
    bool CampaignBehaviourAvailable();
    std::pair<bool, std::string> DebugCampaignBehaviourAvailable();

    void Initialise() override;
    void RemoveSubscriptions();

    // Session hooks (subscribed by the constructor).
    void OnGameSessionCreated(Game::GameMode& session);
    void OnGameSessionCompleted(Game::GameMode& game);
    // The tracker of the level being played, if any.
    UI::StreakTournamentScoringTracker* ScoringTracker() const;
    UI::HubViewStreakTournamentProgressionRoutine* ProgressionRoutine() const;

    // The quit confirmation's warning about the points a quit forfeits.
    bool Applicable() const override;
    Engine::SceneObject* CreateWidget(Engine::SceneObject& parent) override;

    // The claim, started from the hub button: pays the final rank's reward (or the consolation prize) and
    // records the claim in one store transaction, shows the results and ends the tournament when they close.
    class ClaimRewardRoutine : public Settlement::SettlementRoutine {
    public:
        static constexpr const char* NO_CAMPAIGN_ERROR = "no StreakTournamentCampaign instance available";
        void Begin() override;

    private:
        Engine::Coroutine Run(StreakTournamentCampaign* campaign, std::vector<std::shared_ptr<Rewards::RewardableItem>> paid);
    };
    // Starts the claim unless one runs or the reward was already claimed; the routine, or none.
    ClaimRewardRoutine* BeginClaim();

protected:
    void OnBecameActive() override;
    void OnBecameInactive() override {}
    void OnSaveCampaign() override;
    Engine::Coroutine OnLoadCampaign() override;
    void OnClearSaveData() override;

private:
    friend class ClaimRewardRoutine;
    static std::string RivalKey(int index);
    void SubscribeSessionEvents();
    void OnHubViewCreated(UI::HubView* hub);
    void OnLevelSetupViewCreated(UI::LevelSetupView& view);
    void MarkClaimed();

    std::unique_ptr<StreakTournamentAvailabilityCondition> m_AvailabilityCondition;
    Participant m_User;
    int m_LastKnownRank = 20;
    std::vector<Participant> m_Participants;
    bool m_Qualified = false;
    bool m_Claimed = false;
    Engine::Handle<UI::StreakTournamentScoringTracker> m_ScoringTracker;
    Engine::Handle<UI::StreakTournamentIntroduction> m_Introduction;
    Engine::Handle<UI::HubViewStreakTournamentProgressionRoutine> m_ProgressionRoutine;
    Engine::Handle<ClaimRewardRoutine> m_ClaimRoutine;
    uint64_t m_SessionCreated = 0, m_SessionCompleted = 0;
    uint64_t m_HubSubscription = 0, m_SetupSubscription = 0, m_RetrySetupSubscription = 0;
};

} // namespace Velmora::Data::Campaign
