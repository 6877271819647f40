/*
 * Runs the streak tournament from activation to the paid reward. Creating a hub view activates it
 * and schedules the introduction, and OnBecameActive then builds the roster: simulated rivals
 * first, the player in the last slot. A tracker put on each eligible level supplies the streak
 * that OnGameSessionCompleted turns into score and a scheduled hub animation. After the window a
 * qualified player has the claim period to call BeginClaim, whose routine pays, records the claim,
 * shows the results and deactivates. The roster size is shared by saving, loading and clearing,
 * and they all take it from TournamentCapacity.
 */
#include "Code/Campaigns/StreakTournament/StreakTournamentCampaign.h"

#include <algorithm>
#include <climits>

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/StreakTournament/PlayerIdentityCatalogue.h"
#include "Code/Campaigns/StreakTournament/StreakTournamentScoringTracker.h"
#include "Code/Campaigns/StreakTournament/Views/HubViewStreakTournamentProgressionRoutine.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentCampaignButton.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentIntroduction.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentScoringRenderingWidget.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentResultsView.h"
#include "Code/Campaigns/StreakTournament/Views/TournamentArt.h"
#include "Code/Campaigns/StreakTournament/Views/TournamentViews.h"
#include "Code/Data/BalanceData.h"
#include "Code/Data/DateTimeProvider.h"
#include "Code/Data/SavedValues.h"
#include "Code/Extensions/IEnumerableExtensions.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Game/GameMode/GameSessionHandler.h"
#include "Code/Service/Analytics/AnalyticsEvents/StreakTournamentCompletedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/StreakTournamentStartedEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/Settlement/SettlementQueue.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButton.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonStreakTournamentIncrementWidget.h"
#include "Code/UI/Views/HubView_Components/HubViewRewardsPayoutAnimator.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelTransitionRoutine.h"
#include "Code/UI/Views/LevelRetrySetupView.h"
#include "Code/UI/Views/LevelSetupView.h"
#include "Code/UI/Views/QuickRewardView.h"
#include "Code/Utility/WeightedRandom.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::Data::Campaign {
namespace {

using Engine::Prefs;

std::shared_ptr<StreakTournamentConfig>& CachedConfig() {
    static std::shared_ptr<StreakTournamentConfig> config;
    return config;
}

bool SaneCapacity(int value) {
    return value >= StreakTournamentCampaign::CAPACITY_MIN && value <= StreakTournamentCampaign::CAPACITY_MAX;
}

} // namespace

StreakTournamentCampaign::StreakTournamentCampaign()
    : m_AvailabilityCondition(std::make_unique<StreakTournamentAvailabilityCondition>(*this)) {
    // The roster is sized when it is built or read (the configuration is not needed before then).
    SubscribeSessionEvents();
}

void StreakTournamentCampaign::SubscribeSessionEvents() {
    // The old handlers are taken off first, because this runs from the constructor and again from
    // Initialise; otherwise a finished level would be scored twice.
    Game::GameSessionHandler::OnSessionCreated.Remove(m_SessionCreated);
    Game::GameSessionHandler::OnSessionCompleted.Remove(m_SessionCompleted);
    m_SessionCreated = Game::GameSessionHandler::OnSessionCreated.Add([this](Game::GameMode& session) { OnGameSessionCreated(session); });
    m_SessionCompleted = Game::GameSessionHandler::OnSessionCompleted.Add([this](Game::GameMode& game) { OnGameSessionCompleted(game); });
}

StreakTournamentCampaign::~StreakTournamentCampaign() = default;

const StreakTournamentConfig& StreakTournamentCampaign::CampaignConfig() {
    auto& config = CachedConfig();
    // A load that gives nothing is not remembered, so the next call tries again before it throws.
    if (!config) config = StreakTournamentConfig::Load();
    if (!config) throw std::runtime_error(CONFIG_ERROR);
    return *config;
}

void StreakTournamentCampaign::SetConfigForTests(std::shared_ptr<StreakTournamentConfig> config) { CachedConfig() = std::move(config); }

std::string StreakTournamentCampaign::RivalKey(int index) {
    std::string key = SAVE_ID_PARTICIPANT_SP;
    // The key template has to hold "{0}": without it find gives npos and replace throws
    // std::out_of_range.
    key.replace(key.find("{0}"), 3, std::to_string(index));
    return key;
}

// The size comes from the saved value if there is one, else from counting the saved rivals, else
// from the configuration, and is then cut to the number of names available.
int StreakTournamentCampaign::TournamentCapacity() const {
    const int configuredValue = CampaignConfig().TournamentCapacity();
    const int configured = SaneCapacity(configuredValue) ? configuredValue : CAPACITY_FALLBACK;
    int capacity = configured;
    if (Prefs::HasKey(SAVE_ID_CAPACITY)) {
        // INT_MIN marks a stored value that gave no number; it fails the range test, and the
        // warning then prints the stored text instead.
        const int saved = Prefs::GetInt(SAVE_ID_CAPACITY, INT_MIN);
        // A size of 0 or 1 leaves no room for the player, a huge one floods the standings.
        if (SaneCapacity(saved)) capacity = saved;
        else
            Engine::Log::Warning("[StreakTournament] saved capacity " + (saved == INT_MIN ? Prefs::GetString(SAVE_ID_CAPACITY) : std::to_string(saved)) +
                                 " is out of range .. using " + std::to_string(configured));
    } else {
        // Counting stops at the first gap, so rivals saved behind a missing index are not seen.
        int rivals = 0;
        while (rivals < CAPACITY_MAX && Prefs::HasKey(RivalKey(rivals))) ++rivals;
        if (rivals == 0) {
            Engine::Log::Info("[StreakTournament] no saved found .. returning fixed capacity from config " + std::to_string(configured));
        } else {
            // The player is the one added: 19 rival keys make a size of 20, within the limits.
            capacity = std::clamp(rivals + 1, CAPACITY_MIN, CAPACITY_MAX);
            Engine::Log::Info("[StreakTournament] computed capacity from data: " + std::to_string(capacity));
            // This getter writes: once the counted size is stored, later calls no longer depend on
            // which rival keys are left. OnClearSaveData relies on that.
            Prefs::SetInt(SAVE_ID_CAPACITY, capacity);
        }
    }
    // Every rival needs a name of its own.
    const int names = Catalogue::PlayerIdentityCatalogue::TryCount();
    // With 12 names there is room for 13 at the most, the player included. An unreadable catalogue
    // (-1) or an empty one (0) leaves the size alone; OnBecameActive refuses to start on those.
    if (names >= 1 && capacity > names + 1) capacity = std::max(CAPACITY_MIN, names + 1);
    return capacity;
}

std::vector<StreakTournamentCampaign::Participant> StreakTournamentCampaign::FetchStandings() const {
    // Each score is read once before sorting, so the order stays consistent even if Score() gives
    // something else on a later call.
    struct Scored {
        Participant entry;
        int score;
    };
    std::vector<Scored> scored;
    for (const Participant& p : m_Participants)
        if (p) scored.push_back({p, p->Score()});
    // Equal scores keep their roster order. The player sits last in the roster and so ranks below
    // rivals with the same score.
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.score > b.score; });
    std::vector<Participant> out;
    out.reserve(scored.size());
    for (auto& s : scored) out.push_back(std::move(s.entry));
    return out;
}

// Gives the place a score would take, the better one on a tie: with standings of 50, 40 and 30, a
// score of 40 gives 2. This differs from UserRanking, which puts the player behind tied rivals. A
// score below the whole field gives the tournament's size.
int StreakTournamentCampaign::RankForScore(int score) const {
    const auto standings = FetchStandings();
    for (size_t i = 0; i < standings.size(); ++i)
        if (standings[i]->Score() <= score) return static_cast<int>(i) + 1;
    return TournamentCapacity();
}

int StreakTournamentCampaign::UserRanking() const {
    if (!m_User) return TournamentCapacity();
    const auto standings = FetchStandings();
    // Compares pointers, not contents, so the roster has to hold the very object m_User points to,
    // as starting and loading both arrange.
    for (size_t i = 0; i < standings.size(); ++i)
        if (standings[i] == m_User) return static_cast<int>(i) + 1;
    return TournamentCapacity();
}

// The stored rank may come from a larger tournament, so it is held within the present size.
int StreakTournamentCampaign::LastKnownRank() const { return std::clamp(m_LastKnownRank, 0, TournamentCapacity()); }

void StreakTournamentCampaign::SetLastKnownRank(int rank) {
    m_LastKnownRank = rank;
    OnSaveCampaign();
}

void StreakTournamentCampaign::SetQualified(bool value) {
    m_Qualified = value;
    Save();
}

// The handle goes empty once the routine is gone, so there is no flag to reset.
bool StreakTournamentCampaign::ClaimInProgress() const { return m_ClaimRoutine.Get() != nullptr; }

// False again during the claim period, so levels played then earn no score although the tournament
// is still active.
bool StreakTournamentCampaign::CampaignBehaviourAvailable() { return Active() && Introduced() && !Ended(); }

std::pair<bool, std::string> StreakTournamentCampaign::DebugCampaignBehaviourAvailable() {
    if (!Active()) return {false, "inactive"};
    if (!Introduced()) return {false, "not introduced"};
    if (Ended()) return {false, "claim period"};
    return {true, ""};
}

// The condition is replaced as a whole and the old one destroyed, so no reference to it may be
// kept across this call.
void StreakTournamentCampaign::ApplyRemoteConfig(const std::string& contents) {
    m_AvailabilityCondition = std::make_unique<StreakTournamentAvailabilityCondition>(*this, contents);
}

void StreakTournamentCampaign::ResetConfiguration() {
    m_AvailabilityCondition = std::make_unique<StreakTournamentAvailabilityCondition>(*this);
}

void StreakTournamentCampaign::Initialise() {
    // Makes repeated calls harmless: the view handlers below are added once, not once for each
    // call.
    RemoveSubscriptions();
    // Again here: the session events may have been replaced since the campaign was made.
    SubscribeSessionEvents();
    try {
        // Called just to see whether the configuration loads. On failure the view handlers are not
        // added, and it is the hub handler that activates the tournament.
        CampaignConfig();
    } catch (const std::exception&) {
        // Without its configuration the tournament never starts; the other campaigns go on.
        Engine::Log::Error(std::string("[StreakTournamentCampaign] ") + INITIALISE_ERROR);
        return;
    }
    m_SetupSubscription = UI::UIViewController::ForViewType<UI::LevelSetupView>().OnViewCreated.Add(
        [this](UI::UIViewController::ViewEventHandler<UI::LevelSetupView>&, UI::LevelSetupView* view) {
            if (view) OnLevelSetupViewCreated(*view);
        });
    m_RetrySetupSubscription = UI::UIViewController::ForViewType<UI::LevelRetrySetupView>().OnViewCreated.Add(
        [this](UI::UIViewController::ViewEventHandler<UI::LevelRetrySetupView>&, UI::LevelRetrySetupView* view) {
            if (view) OnLevelSetupViewCreated(*view);
        });
    m_HubSubscription = UI::UIViewController::ForViewType<UI::HubView>().OnViewCreated.Add(
        [this](UI::UIViewController::ViewEventHandler<UI::HubView>&, UI::HubView* hub) { OnHubViewCreated(hub); });
}

void StreakTournamentCampaign::RemoveSubscriptions() {
    if (m_HubSubscription) UI::UIViewController::ForViewType<UI::HubView>().OnViewCreated.Remove(m_HubSubscription);
    if (m_SetupSubscription) UI::UIViewController::ForViewType<UI::LevelSetupView>().OnViewCreated.Remove(m_SetupSubscription);
    if (m_RetrySetupSubscription)
        UI::UIViewController::ForViewType<UI::LevelRetrySetupView>().OnViewCreated.Remove(m_RetrySetupSubscription);
    // Zero stands for no subscription, which the tests above depend on.
    m_HubSubscription = m_SetupSubscription = m_RetrySetupSubscription = 0;
}

void StreakTournamentCampaign::OnBecameActive() {
    // Taken before anything else, as it decides how many names are needed. The roster and the save
    // are left untouched until the checks below have passed.
    const int capacity = TournamentCapacity();
    std::vector<Catalogue::PlayerIdentityCatalogue::PlayerIdentity> names;
    try {
        // Shuffling once and then taking the names in order gives random rivals without using an
        // entry twice.
        names = IEnumerableExtensions::Shuffle(Catalogue::PlayerIdentityCatalogue::FetchAll()).ToVector();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[StreakTournamentCampaign] ") + e.what() + " .. the tournament cannot start");
        Deactivate();
        return;
    }
    // The size has already been cut to the names at hand, so this catches an empty catalogue or
    // one too small even for CAPACITY_MIN. A tournament of 20 needs 19 names.
    if (static_cast<int>(names.size()) < capacity - 1) {
        Engine::Log::Error("[StreakTournamentCampaign] the identity catalogue holds " + std::to_string(names.size()) +
                           " names, " + std::to_string(capacity - 1) + " are needed .. the tournament cannot start");
        Deactivate();
        return;
    }
    const auto& config = CampaignConfig();
    // The weights add up to 100: about one rival in five is drawn from the top template and two in
    // five from each of the others.
    const std::vector<WeightedRandom::RandomWeight<const StreakTournamentConfig::ParticipantTemplate*>> weights{
        {&config.ParticipantTemplateTop(), 20}, {&config.ParticipantTemplateMid(), 40}, {&config.ParticipantTemplateBot(), 40}};
    // One slot more than the loop fills; the last is kept for the player.
    m_Participants.assign(static_cast<size_t>(capacity), nullptr);
    for (int i = 0; i < capacity - 1; ++i) {
        const auto* profile = WeightedRandom::Choose(weights);
        m_Participants[static_cast<size_t>(i)] =
            StreakTournamentParticipant::SimulatedParticipant::Generate(*this, names[static_cast<size_t>(i)].name, *profile);
    }
    Prefs::Transaction together;
    // Stored ahead of the roster, because OnSaveCampaign asks TournamentCapacity, which reads this
    // key, how many rivals to write. The transaction groups the size with the roster.
    Prefs::SetInt(SAVE_ID_CAPACITY, capacity);
    m_User = std::make_shared<StreakTournamentParticipant>(StreakTournamentParticipant::USER_NAME, 0);
    m_Participants.back() = m_User;
    m_Claimed = false;
    Save();
}

void StreakTournamentCampaign::OnHubViewCreated(UI::HubView* hub) {
    // Every hub gets the tournament's button on its shelf; it shows itself while the tournament runs.
    if (auto* shelf = UI::HubViewCampaignButtonShelf::Instance()) {
        UI::HubViewCampaignButton<StreakTournamentCampaign>* button = nullptr;
        if (!UI::HubViewCampaignButtonShelf::TryFetchButton(button, true))
            if (auto* rt = shelf->Owner().GetComponent<Engine::UI::RectTransform>()) UI::StreakTournamentCampaignButton::Build(*rt);
    }
    // A qualified player has been introduced already. The return also passes over the play button
    // step at the end.
    if (Active() && m_Qualified) return;
    if (GameplayCampaignHandler::CampaignActivationAvailable<StreakTournamentCampaign>()) Activate();
    if (Active()) {
        UI::StreakTournamentIntroduction* introduction = m_Introduction.Get();
        // A win by an unqualified player has left an introduction carrying the earned score;
        // without one a plain introduction is made.
        if (!introduction) introduction = UI::StreakTournamentIntroduction::Create();
        // Forgotten here, so the next hub does not schedule the same introduction twice.
        m_Introduction.Reset();
        if (UserScore() >= QualificationRequirement()) Services::AnalyticsManager::LogEvent<Services::StreakTournamentStartedEvent>();
        Settlement::SettlementQueue::Schedule(introduction);
        // Qualification is recorded when the introduction reports back, not when the score is
        // reached. If that never happens, m_Qualified stays false and the next hub offers an
        // introduction again.
        introduction->OnIntroduced = [this] {
            SetIntroduced(true);
            if (UserScore() >= QualificationRequirement()) SetQualified(true);
        };
        Settlement::SettlementQueue::Disable<UI::HubViewLevelTransitionRoutine>();
    }
    // After a win that earned no streak score there is no progression routine, so the increment
    // widget on the play button has nothing to show.
    if (hub && hub->ReturnedFromGameWin() && !m_ProgressionRoutine.Get() && UI::HubViewPlayButton::Instance())
        UI::HubViewPlayButton::DisableWidget<UI::HubViewPlayButtonStreakTournamentIncrementWidget>();
}

void StreakTournamentCampaign::OnLevelSetupViewCreated(UI::LevelSetupView& view) {
    if (!CampaignBehaviourAvailable()) return;
    // Treasure hunt levels earn no score (OnGameSessionCreated gives them no tracker), so they do
    // not advertise the payout either.
    if (view.ViewModel().LevelContext == Services::GameSessionContext::treasure_hunt) return;
    view.AddPayoutIcon(UI::TournamentArt::Sprite(CampaignConfig().PayoutIcon()));
}

void StreakTournamentCampaign::OnGameSessionCreated(Game::GameMode& session) {
    // Comes before the checks, so a level that does not count cannot be scored with the tracker of
    // the level before it.
    m_ScoringTracker.Reset();
    if (!CampaignBehaviourAvailable() || session.LevelContext() == Services::GameSessionContext::treasure_hunt) return;
    // The tracker belongs to the session's object; the campaign holds just a handle and must
    // expect it to be empty.
    m_ScoringTracker = session.Owner().AddComponent<UI::StreakTournamentScoringTracker>();
    // The campaign outlives every level: the provider is shared without ownership.
    session.AddQuitProgressLossWidgetProvider(std::shared_ptr<Game::IQuitConfirmationProgressLossWidgetProvider>(std::shared_ptr<void>(), this));
}

void StreakTournamentCampaign::OnGameSessionCompleted(Game::GameMode& game) {
    UI::StreakTournamentScoringTracker* tracker = m_ScoringTracker.Get();
    if (!CampaignBehaviourAvailable() || !tracker || !m_User) return;
    const int streak = tracker->StreakScore();
    if (streak <= 0) return;
    const int multiplier = game.GameContents ? game.GameContents->RewardsMultiplier : 1;
    // Multiplied in 64 bits and capped: a streak of 10 with multiplier 3 earns 30, and a product
    // beyond INT32_MAX becomes INT32_MAX.
    const int earned = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(streak) * multiplier, INT32_MAX));
    // Read before SetScore below, since the hub animation needs both the old and the new total.
    const int before = UserScore();
    auto* progression = UI::HubViewStreakTournamentProgressionRoutine::Create(before, SavedValues::ClampedSum(before, earned));
    m_ProgressionRoutine = progression;
    Settlement::SettlementQueue::Schedule(progression);
    // Kept for OnHubViewCreated, which schedules it when the next hub opens.
    if (!m_Qualified) m_Introduction = UI::StreakTournamentIntroduction::Create(earned);
    m_User->SetScore(SavedValues::ClampedSum(before, earned));
    // Has to follow SetScore, because the ranking is worked out from the new score. A lower number
    // is better: moving from a last known 7 to 4 opens the standings.
    if (UserRanking() < LastKnownRank()) progression->SetLaunchStandingsView(true);
    Save();
}

UI::StreakTournamentScoringTracker* StreakTournamentCampaign::ScoringTracker() const { return m_ScoringTracker.Get(); }

UI::HubViewStreakTournamentProgressionRoutine* StreakTournamentCampaign::ProgressionRoutine() const { return m_ProgressionRoutine.Get(); }

// The quit dialog's loss widget applies only while the running level has a streak to lose and the
// configuration names a widget.
bool StreakTournamentCampaign::Applicable() const {
    const auto* tracker = m_ScoringTracker.Get();
    return tracker && tracker->StreakScore() > 0 && !CampaignConfig().QuitConfirmationProgressLossWidget().empty();
}

Engine::SceneObject* StreakTournamentCampaign::CreateWidget(Engine::SceneObject& parent) {
    auto* rt = parent.GetComponent<Engine::UI::RectTransform>();
    if (!rt) return nullptr;
    auto* widget = UI::StreakTournamentQuitConfirmationProgressLossWidget::Build(*rt);
    // Without a tracker the widget keeps the count it was built with.
    if (const auto* tracker = m_ScoringTracker.Get()) widget->SetCount(tracker->StreakScore());
    return &widget->Owner();
}

// The order of the tests matters. If the window closes at T and the claim period is 172800
// seconds, a player short of the required score is let go at T, and one who reached it two days
// later, or as soon as the claim is on record.
bool StreakTournamentCampaign::AvailableForDeactivation() {
    if (!Active()) return false;
    // A claimed reward ends the tournament, also when the program stopped before the results closed.
    if (m_Claimed) return true;
    // While the window's end is still ahead, the tournament goes only if its condition no longer
    // holds, for instance after a new configuration.
    if (Engine::DateTime now = DateTimeProvider::Now(); now < DeactivationDateTime()) return !AvailabilityCondition().Evaluate();
    if (UserScore() < QualificationRequirement()) {
        Engine::Log::Info("[Streak Tournament] campaign ended, but user didn't qualify .. don't need to enter claim period");
        return true;
    }
    Engine::Log::Info("[Streak Tournament] campaign ended, but user has rewards to claim .. enter claim period");
    return DateTimeProvider::Now() >= DeactivationDateTime() + ClaimPeriod();
}

void StreakTournamentCampaign::OnSaveCampaign() {
    // Groups the writes, so that the player, the rivals and the flags on disk belong to the same
    // moment.
    Prefs::Transaction together;
    Prefs::SetString(SAVE_ID_QUALIFIED_STATE, SavedValues::BoolText(m_Qualified));
    Prefs::SetInt(SAVE_ID_LAST_RANK, m_LastKnownRank);
    if (m_User) Prefs::SetString(SAVE_ID_PARTICIPANT_ME, m_User->ToJson());
    const int capacity = TournamentCapacity();
    // The bound on the roster's size covers an empty roster, and stopping at capacity - 1 leaves
    // out the player, who has a key of his own.
    for (int i = 0; i < capacity - 1 && i < static_cast<int>(m_Participants.size()); ++i)
        if (const auto& rival = m_Participants[static_cast<size_t>(i)]) Prefs::SetString(RivalKey(i), rival->ToJson());
    // Written only when true; a missing key is read as false by OnLoadCampaign.
    if (m_Claimed) Prefs::SetString(SAVE_ID_CLAIMED, SavedValues::BoolText(true));
}

Engine::Coroutine StreakTournamentCampaign::OnLoadCampaign() {
    if (Active()) {
        m_Qualified = SavedValues::ParseBool(Prefs::GetString(SAVE_ID_QUALIFIED_STATE, "false")).value_or(false);
        m_Claimed = SavedValues::ParseBool(Prefs::GetString(SAVE_ID_CLAIMED, "false")).value_or(false);
        const int capacity = TournamentCapacity();
        // Built aside and moved into place once each record has been read, so a failure halfway
        // leaves no partial roster in the members.
        std::vector<Participant> roster(static_cast<size_t>(capacity));
        std::string error;
        auto user = StreakTournamentParticipant::FromJson(Prefs::GetString(SAVE_ID_PARTICIPANT_ME), &error);
        if (!user) error = "the player record: " + error;
        // An unreadable player record skips the rivals. A bad rival clears the player in turn, so
        // a single test after the loop covers both failures.
        for (int i = 0; user && i < capacity - 1; ++i) {
            auto rival = StreakTournamentParticipant::SimulatedParticipant::FromJson(Prefs::GetString(RivalKey(i)), &error);
            if (!rival) {
                error = "rival " + std::to_string(i) + ": " + error;
                user.reset();
                break;
            }
            roster[static_cast<size_t>(i)] = rival;
        }
        if (!user) {
            // A roster that cannot be read cannot be played on: the tournament ends here (its keys go),
            // and the start-up goes on with the other campaigns.
            Engine::Log::Error("[StreakTournamentCampaign] the saved tournament cannot be read (" + error + ") .. deactivating");
            Deactivate();
            co_return;
        }
        m_User = user;
        // The same object goes into both places; UserRanking finds the player by pointer, and a
        // score set on m_User shows in the standings.
        roster.back() = user;
        m_Participants = std::move(roster);
        // Without a saved rank the player counts as last, so a better place is seen as a climb.
        m_LastKnownRank = Prefs::HasKey(SAVE_ID_LAST_RANK) ? Prefs::GetInt(SAVE_ID_LAST_RANK, capacity) : capacity;
    } else {
        // Nothing is read for an inactive tournament: no roster, no player entry.
        m_User.reset();
        m_Participants.clear();
    }
    co_await Engine::NextFrame{};
}

void StreakTournamentCampaign::OnClearSaveData() {
    {
        Prefs::Transaction together;
        Prefs::DeleteKey(SAVE_ID_LAST_RANK);
        Prefs::DeleteKey(SAVE_ID_PARTICIPANT_ME);
        Prefs::DeleteKey(SAVE_ID_QUALIFIED_STATE);
        // Must go before the loop below. With the key gone and 19 rivals still saved, the first
        // pass counts 19, stores a size of 20 and the loop clears rivals 0 to 18; the size is thus
        // back in the store when the loop ends.
        Prefs::DeleteKey(SAVE_ID_CAPACITY);
        Prefs::DeleteKey(SAVE_ID_CLAIMED);
        // The size is asked again on every pass: the first ask counts the rival keys still present and
        // writes the capacity again, so later tournaments keep this one's size.
        for (int i = 0; i < TournamentCapacity() - 1; ++i) Prefs::DeleteKey(RivalKey(i));
    }
    // Back to last place, the same start that loading gives when no rank is saved.
    m_LastKnownRank = TournamentCapacity();
    m_Qualified = false;
    m_Claimed = false;
}

void StreakTournamentCampaign::MarkClaimed() {
    m_Claimed = true;
    // Written at once and not left to the next save, so that it falls into the transaction the
    // claim routine has open.
    Prefs::SetString(SAVE_ID_CLAIMED, SavedValues::BoolText(true));
}

// Gives null when the request is refused, either because a claim is running or because the reward
// is already on record.
StreakTournamentCampaign::ClaimRewardRoutine* StreakTournamentCampaign::BeginClaim() {
    if (ClaimInProgress()) {
        Engine::Log::Info("[StreakTournamentCampaign] a claim is already running .. ignored");
        return nullptr;
    }
    if (m_Claimed) {
        Engine::Log::Warning("[StreakTournamentCampaign] the reward was already claimed .. ignored");
        return nullptr;
    }
    auto* routine = Routine::Create<ClaimRewardRoutine>();
    // Stored before Begin, so ClaimInProgress already answers true while the payout is being made.
    m_ClaimRoutine = routine;
    routine->Begin();
    return routine;
}

// Pays and records the claim before the first wait; Run does no more than present it. Closing the
// program during the results therefore cannot lose the reward.
void StreakTournamentCampaign::ClaimRewardRoutine::Begin() {
    StreakTournamentCampaign* campaign = nullptr;
    if (!GameplayCampaignHandler::TryFetchCampaignOfType(campaign)) throw std::runtime_error(NO_CAMPAIGN_ERROR);
    // Checked here as well as in BeginClaim, so the routine pays nothing twice even if it is
    // started some other way.
    if (campaign->m_Claimed) {
        Engine::Log::Warning("[StreakTournamentCampaign] the reward was already claimed .. nothing is paid");
        FinaliseRoutine();
        return;
    }
    StreakTournamentConfig::RankReward rankReward;
    std::shared_ptr<const Rewards::RewardableItemCollection> reward;
    // A rank without a reward of its own gets the consolidation prize. If there is none either,
    // nothing is paid but the claim is still recorded.
    if (CampaignConfig().HasRewardForRank(campaign->UserRanking(), rankReward)) reward = rankReward;
    else reward = CampaignConfig().ConsolidationPrize();
    std::vector<std::shared_ptr<Rewards::RewardableItem>> paid;
    {
        // The payout and the record of the claim reach the store together: a kill never pays twice.
        Prefs::Transaction together;
        BalanceData::SilentDepositScope silent;
        if (reward) reward->PayoutAll(PAYOUT_SOURCE, paid);
        campaign->MarkClaimed();
    }
    // Sent with the claim: a claim on record is never shown again, so a quit before the results close
    // would otherwise lose the completion.
    Services::AnalyticsManager::LogEvent<Services::StreakTournamentCompletedEvent>(
        Services::StreakTournamentCompletedModel(campaign->UserRanking(), campaign->UserScore()));
    StartCoroutine(Run(campaign, std::move(paid)));
}

Engine::Coroutine StreakTournamentCampaign::ClaimRewardRoutine::Run(StreakTournamentCampaign* campaign,
                                                                    std::vector<std::shared_ptr<Rewards::RewardableItem>> paid) {
    // Looked up again just for the title and description. The items shown are those already paid,
    // and the lookup must come before Deactivate, while the roster still gives the rank.
    StreakTournamentConfig::RankReward rankReward;
    std::shared_ptr<const Rewards::RewardableItemCollection> reward;
    if (CampaignConfig().HasRewardForRank(campaign->UserRanking(), rankReward)) reward = rankReward;
    else reward = CampaignConfig().ConsolidationPrize();
    UI::StreakTournamentResultsView::ResultsViewModel model;
    model.RewardTitle = reward ? reward->QuickRewardViewTitle() : "";
    model.RewardDescription = reward ? reward->QuickRewardViewDescription() : "";
    model.Payout = paid;
    // Shared with the view's callback, which may outlive this scope; it tells a claim made on the
    // screen from a view that closed without one.
    auto claimed = std::make_shared<bool>(false);
    auto* view = UI::TournamentViews::Create<UI::StreakTournamentResultsView>(model);
    if (view) {
        view->OnClaimed = [claimed] { *claimed = true; };
        co_await UI::UIView::WaitForViewClosed(view);
    }
    // Runs on each path: after the results close, claimed or not, and at once if the view could
    // not be created.
    campaign->Deactivate();
    UI::QuickRewardView* quick = nullptr;
    // The payout animation waits until the quick reward view has closed and is left out if the
    // player did not claim or no such view is open.
    if (*claimed && UI::UIViewController::HasViewInStack<UI::QuickRewardView>(quick) && quick) {
        co_await UI::UIView::WaitForViewClosed(quick);
        if (auto* animator = UI::HubViewRewardsPayoutAnimator::Create(paid, {})) animator->Begin();
    }
    FinaliseRoutine();
}

} // namespace Velmora::Data::Campaign
