/*
 * Drives a level attempt from preparation to exit. OnPrepareGame finds the components, builds the
 * cost providers and queues the deal and boosters; OnGameModeLoaded then starts Settlement, which
 * runs that queue, wires the table's events and opens play. From there the table's callbacks move
 * score, streak and statistics, and open the out-of-cards offer or schedule the win. QuitRoutine
 * collects the player's confirmations and can end in ExitGame, which raises the exit event. The
 * waits are coroutines, and table subscriptions are keyed by this object so that unloading can
 * remove them.
 */
#include "Code/Game/GameMode/GameMode.h"

#include "Code/Game/Boosters/BoosterInstancer.h"
#include "Code/Game/GameMode/Table/PileTableDriver.h"

#include <stdexcept>

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/SFXCue.h"
#include "Code/Audio/SFXCueStreakIncrement.h"
#include "Code/Core/VLVariables.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Level/CoinStreakReward.h"
#include "Code/Data/Level/RankCardStreakReward.h"
#include "Code/Data/Level/WildCardStreakReward.h"
#include "Code/Data/Progression/FunctionalityConditions.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/GameMode/Costs/LevelCompletePayoutTotalProvider.h"
#include "Code/Game/GameMode/GameSessionSettlementRoutine.h"
#include "Code/Game/GameMode/ISessionViews.h"
#include "Code/Game/GameMode/LevelAnalytics.h"
#include "Code/Game/GameMode/SessionInputScope.h"
#include "Code/Service/Analytics/AnalyticsEvents/LevelContinuedEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/WeakReference.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game {

using Data::ProgressionData;

namespace {
// Throws when no views are installed, for steps that cannot go on without them; callbacks that
// merely check or close a view use ISessionViews::Current() and accept null.
ISessionViews& Views() {
    ISessionViews* views = ISessionViews::Current();
    if (!views) throw std::runtime_error("no session views installed");
    return *views;
}
} // namespace

GameMode::GameMode() : m_EventHandler(std::make_unique<Events::GameEventHandler>()) {}
// Defaulted here because the header only forward-declares GameEventHandler, and destroying the
// unique_ptr needs the complete type.
GameMode::~GameMode() = default;

// Must run before OnGameModeLoaded, since Settlement uses m_Table without a check. Missing
// contents, table, score counter or streak counter stop it with an exception, while a missing
// streak cycler only leaves the streak rewards unregistered.
void GameMode::OnPrepareGame() {
    if (!GameContents) throw std::runtime_error("failed to provide expected GameContents 'GameContents' object refernece");
    m_ScoreCounter.Reset(Owner().GetComponentInChildren<ScoreCounter>(true));
    m_StreakCounter.Reset(Owner().GetComponentInChildren<Streak::StreakCounter>(true));
    m_Table = Owner().GetComponentInChildren<ITableDriver>(true);
    if (!m_Table || !m_ScoreCounter || !m_StreakCounter)
        throw std::runtime_error("failed to begin GameMode as no GameBoardLayoutHandler component was found .. ");
    const Data::LevelDataObject& level = Level();
    m_Table->SetAdvantages(level.RackAdvantage(), level.BoardAdvantage());
    LookUpCues();

    // Streak rewards: the cycler walks the level's primary rewards, then its cycled ones; the counter
    // works towards the current one (or 100 clears while the streak feature is still locked).
    m_StreakCycler.Reset(Owner().GetComponentInChildren<Streak::StreakCycler>(true));
    const auto& streakInput = level.StreakCyclerInput();
    if (streakInput.Any() && m_StreakCycler) {
        m_StreakCycler->RegisterPrimaryRewards(streakInput.PrimaryRewards());
        m_StreakCycler->RegisterCycledRewards(streakInput.CycledRewards());
        m_StreakCounter->OnStreakReached.AddKeyed(this, [this](Streak::StreakCounter& counter) { OnStreakTargetReached(counter); });
        const auto current = m_StreakCycler->RewardCurrent();
        m_StreakCounter->SetStreakTarget(current ? current->StreakTarget() : 0);
        if (!ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::StreakFunctionalityUnlock>())
            m_StreakCounter->SetStreakTarget(100);
    }
    m_ScoreCounter->SetThresholds(level.StarThresholds());
    m_ContinutionCostProvider = std::make_unique<GameContinuationCostProvider>(GameContents->LevelNumber);
    // The price tables exist before the game screen opens: its buttons show their prices from the start.
    m_WildcardCostProvider = std::make_unique<GameWildCardConsumableCostProvider>(GameContents->LevelNumber);
    m_UndoCostProvider = std::make_unique<GameUndoConsumableCostProvider>(GameContents->LevelNumber);
    Views().OpenGameView(*this);

    m_Table->PrepareLayout(level);
    auto* deal = Routine::Create<TableDealRoutine>();
    deal->Owner().SetParent(&Owner(), false);
    ITableDriver* table = m_Table;
    deal->SetDeal([table] { return table->Deal(); });
    // The deal goes to the front, ahead of routines scheduled earlier, and the booster insertion
    // below relies on it being first. With boosters A then B and an earlier routine X, the queue
    // ends as deal, B, A, X.
    m_SettlementRoutines.insert(m_SettlementRoutines.begin(), Engine::Handle<GameSessionPreSettlementRoutine>(deal));
    if (static_cast<int>(GameContents->Boosters) > 0) {
        auto* instancer = Owner().GetComponent<Boosters::BoosterInstancer>();
        if (!instancer) throw std::runtime_error("failed to resolve expected BoosterInstancer component");
        auto* piles = dynamic_cast<PileTableDriver*>(m_Table);
        Boosters::BoosterPayoutRoutine::ComponentDependancies dependancies(
            piles ? piles->Board() : nullptr, piles ? piles->Rack() : nullptr, piles ? piles->Cleared() : nullptr);
        // Each goes right after the deal, so they run in the reverse of the instancer's order. They live under
        // the game mode, so a level unloaded mid-payout takes them with it.
        for (Boosters::BoosterPayoutRoutine* booster : instancer->InstantiateBoosters(GameContents->Boosters, dependancies)) {
            booster->Owner().SetParent(&Owner(), false);
            m_SettlementRoutines.insert(m_SettlementRoutines.begin() + 1, Engine::Handle<GameSessionPreSettlementRoutine>(booster));
        }
    }
}

// Payout hands back the reward it paid, and RewardCurrent is read only after it, to find the next
// target. If nothing was paid, no statistic, cue or streak count follows. A reward with a count of
// 3 is recorded as 6 when the payout is doubled.
void GameMode::OnStreakTargetReached(Streak::StreakCounter& counter) {
    const bool doubled = counter.DoublePayout();
    Streak::StreakCycler::Reward rewarded;
    m_StreakCycler->Payout(doubled, rewarded);
    if (!rewarded) return;
    const int amount = rewarded->Count() * (doubled ? 2 : 1);
    if (rewarded->OfType<Data::CoinStreakReward>()) m_GameStats->IncrementStatistic<GameStatistics::StreakRewardCoins>(amount);
    else if (rewarded->OfType<Data::RankCardStreakReward>())
        m_GameStats->IncrementStatistic<GameStatistics::StreakRewardRankCards>(amount);
    else if (rewarded->OfType<Data::WildCardStreakReward>())
        m_GameStats->IncrementStatistic<GameStatistics::StreakRewardWildCards>(amount);
    PlayCue(m_SFXCueStreakReached);
    if (const auto current = m_StreakCycler->RewardCurrent(); current && current->StreakTarget() != counter.StreakTarget())
        counter.SetStreakTarget(current->StreakTarget());
    m_GameStats->IncrementStatistic<GameStatistics::StreakCount>();
}

// Routines must be added before Settlement starts, as it hands the queue over once. They are held
// by handle, and one that is null by then is skipped.
void GameMode::SchedulePreSettlementRoutine(GameSessionPreSettlementRoutine* routine) {
    m_SettlementRoutines.emplace_back(routine);
}

void GameMode::AddQuitProgressLossWidgetProvider(std::shared_ptr<IQuitConfirmationProgressLossWidgetProvider> provider) {
    if (provider) m_LossWidgetProviders.push_back(std::move(provider));
}

void GameMode::AddQuitConfirmationBehaviourProvider(std::shared_ptr<IQuitConfirmationBehaviourProvider> provider) {
    if (provider) m_DismissalConfirmationProviders.push_back(std::move(provider));
}

// Each slot is filled only while null, so among packaged cues with the same name the first found
// is kept. A name that is not found leaves its pointer null, which PlayCue ignores.
void GameMode::LookUpCues() {
    for (const auto& cue : Audio::AudioCueProvider::FetchAll()) {
        if (!m_SFXCueStreakIncrement)
            if (auto* streak = dynamic_cast<Audio::SFXCueStreakIncrement*>(cue.get())) m_SFXCueStreakIncrement = streak;
        auto* sfx = dynamic_cast<Audio::SFXCue*>(cue.get());
        if (!sfx) continue;
        if (!m_SFXCueStreakReached && cue->Name == "SFX (Streak Reached)") m_SFXCueStreakReached = sfx;
        if (!m_SFXCueUndoPerformed && cue->Name == "SFX (Undo)") m_SFXCueUndoPerformed = sfx;
        if (!m_SFXCueLevelFailed && cue->Name == "SFX (Level Failed)") m_SFXCueLevelFailed = sfx;
    }
}

void GameMode::PlayCue(Audio::SFXCue* cue) {
    if (!cue) return;
    try {
        cue->Invoke();
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[GameMode] cue ") + cue->Name + " not played: " + e.what());
    }
}

Engine::Coroutine GameMode::RackWithdrawRoutine(CardEntity& target) { return m_Table->RackFlight(target); }

void GameMode::OnGameModeLoaded() { StartCoroutine(Settlement()); }

Engine::Coroutine GameMode::Settlement() {
    // Subscribed before the settlement runs, so clears reported during it already count; the other
    // table events are wired only after it, which keeps the deal from firing the mode's hooks.
    m_Table->OnCardCleared.AddKeyed(this, [this](const Streak::StreakStepCard& card, const TableClearOptions& options) {
        OnCardCleared(card, options);
    });
    Undo::UndoHandler::UndoUnavailabilityScope undoScope;
    Undo::UndoHandler::RecordDisabledScope recordScope;
    GameSessionSettlementRoutine* settlement = GameSessionSettlementRoutine::Create(m_Table);
    settlement->Owner().SetParent(&Owner(), false);
    for (auto& routine : m_SettlementRoutines)
        if (routine) settlement->AddRoutine(routine.Get());
    auto settled = settlement->AwaitCompletion();
    settlement->Begin();
    // Input stays off until the first rack card has landed: a tap while it flies would clear a board card
    // inside the record-disabled scope, leaving a clear that can never be undone.
    SessionInputScope inputScope;
    co_await settled;
    WireTableEvents();
    // Input is given back before the callback runs, and the throw then ends the coroutine, so
    // m_SessionReady stays false and no tutorial begins.
    if (m_Table->RackCount() == 0) {
        inputScope.Dispose();
        if (OnSessionCannotBegin) OnSessionCannotBegin(*this);
        throw std::runtime_error("failed to begin game session as no racked cards was provided .. ");
    }
    // If the settlement has already left a card on the cleared pile, no opening draw is made.
    // Otherwise the wait holds input and undo back until the table reports the draw finished.
    if (m_Table->ClearedCount() == 0) {
        m_Table->WithdrawFirstRackCard(false, true);
        ITableDriver* table = m_Table;
        Engine::WaitWhile drawing{[table] { return table->Drawing(); }};
        co_await drawing;
    }
    // All three are released before OnSessionReady, so a tutorial starts with these blocks lifted.
    inputScope.Dispose();
    recordScope.Dispose();
    undoScope.Dispose();
    OnSessionReady();
}

void GameMode::WireTableEvents() {
    m_Table->OnRackWithdraw.AddKeyed(this, [this](bool breakStreak) { OnRackWithdraw(breakStreak); });
    m_Table->RackWithdrawRoutine = [this](CardEntity& card) { return RackWithdrawRoutine(card); };
    m_Table->OnRackDeposited.AddKeyed(this, [this](CardEntity* card) {
        OnRackDeposited(card);
        if (ISessionViews* views = ISessionViews::Current(); views && views->OutOfCardsOpen()) views->CloseOutOfCards();
    });
    m_Table->OnRackEmptied.AddKeyed(this, [this] { OnRackCollectionEmptied(); });
    m_Table->OnBoardEmptied.AddKeyed(this, [this] {
        if (GameContents->TutorialRoutines)
            for (auto& host : *GameContents->TutorialRoutines)
                if (host) host->CancelTutorial();
        // The hook below runs at once and the win 0.5 seconds later, so OnBoardEmptied comes
        // before OnGameWin.
        DelayedAction(WIN_DELAY, [this] { OnGameWin(); });
        OnBoardEmptied();
    });
    m_Table->OnBoardWithdrawn.AddKeyed(this, [this](CardEntity* card) { OnBoardWithdrawn(card); });
    m_Table->OnBoardDeposited.AddKeyed(this, [this](CardEntity* card) { OnBoardDeposited(card); });
    m_Table->OnClearedWithdrawn.AddKeyed(this, [this](CardEntity* card) { OnClearedWithdrawn(card); });
    m_Table->OnClearedDeposited.AddKeyed(this, [this](CardEntity* card) {
        OnClearedDeposited(card);
        // The pile takes the card as its clear begins, before the board lets it go and the streak counts
        // the step: the look at the streak waits for the next frame.
        DelayedAction(0, [this] { ConsiderWildcardAttention(); });
    });
}

void GameMode::OnSessionReady() {
    m_SessionReady = true;
    if (GameContents->TutorialRoutines)
        for (auto& host : *GameContents->TutorialRoutines)
            if (host) host->BeginTutorial();
}

// Undoes the subscriptions of OnPrepareGame, Settlement and WireTableEvents, whose lambdas capture
// this; one added there must be removed here too, or it could call into a destroyed mode. The null
// checks allow unloading after a preparation that failed early.
void GameMode::OnGameModeUnloaded() {
    if (m_StreakCounter) m_StreakCounter->OnStreakReached.RemoveAll(this);
    if (m_Table) {
        m_Table->OnCardCleared.RemoveAll(this);
        m_Table->OnRackWithdraw.RemoveAll(this);
        m_Table->OnRackDeposited.RemoveAll(this);
        m_Table->OnRackEmptied.RemoveAll(this);
        m_Table->OnBoardEmptied.RemoveAll(this);
        m_Table->OnBoardWithdrawn.RemoveAll(this);
        m_Table->OnBoardDeposited.RemoveAll(this);
        m_Table->OnClearedWithdrawn.RemoveAll(this);
        m_Table->OnClearedDeposited.RemoveAll(this);
        m_Table->RackWithdrawRoutine = nullptr;
    }
}

// The streak is raised before the score, so a clear is scored with its own step included: a
// StreakTotal() of 4 gives 100 + 10 * 4 = 140 points. A scored clear that leaves the streak alone
// still earns the bonus of the standing total.
void GameMode::OnCardCleared(const Streak::StreakStepCard& card, const TableClearOptions& options) {
    if (options.IncrementStreak) {
        m_StreakCounter->Increment(card);
        if (m_SFXCueStreakIncrement) {
            try {
                m_SFXCueStreakIncrement->Invoke(m_StreakCounter->StreakLocal(), m_StreakCounter->StreakTotal());
            } catch (const std::exception& e) {
                Engine::Log::Warning(std::string("[GameMode] streak cue not played: ") + e.what());
            }
        }
    }
    if (options.IncrementScore)
        m_ScoreCounter->Increment(POINTS_CARD_CLEARED + POINTS_STREAK_LENGTH * m_StreakCounter->StreakTotal());
    // A clear can use up the last playable board card after the rack has already run out; no draw
    // follows to report it, so the offer is opened from here. An empty board is left to the win.
    if (m_Table->RackCount() == 0 && !m_Table->BoardClearable() && m_Table->BoardCount() > 0) OnRackCollectionEmptied();
}

void GameMode::OnRackWithdraw(bool breakStreak) {
    if (breakStreak) m_StreakCounter->Reset();
    // Every draw cancels the hint, even one that keeps the streak; ConsiderWildcardAttention
    // judges anew once a card reaches the pile.
    if (IGameScreen* screen = GameScreen()) screen->CancelWildcardAttention();
}

void GameMode::ConsiderWildcardAttention() {
    IGameScreen* screen = GameScreen();
    // With a target of 5 this passes only at a local streak of 4, where one more clear would reach
    // it.
    if (!screen || m_StreakCounter->StreakTarget() != m_StreakCounter->StreakLocal() + 1) return;
    if (ISessionViews* views = ISessionViews::Current(); views && views->OutOfCardsOpen()) return;
    if (m_Table->BoardClearable() || m_Table->TopIsWildCard() || !screen->WildcardButtonActive()) return;
    screen->BeginWildcardAttention();
}

// Reached from the rack's own event, from OnCardCleared and from a dismissed quit, so it must bear
// repeated calls: an open offer is left alone, and an existing cost provider is kept along with
// its ContinueCount. While the continue feature is locked, nothing opens.
void GameMode::OnRackCollectionEmptied() {
    if (!ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::ContinueFunctionalityUnlock>()) return;
    if (!m_ContinutionCostProvider)
        m_ContinutionCostProvider = std::make_unique<GameContinuationCostProvider>(GameContents->LevelNumber);
    ISessionViews& views = Views();
    if (views.OutOfCardsOpen()) return;
    OutOfCardsCallbacks callbacks;
    // The view outlives nothing it is handed: its buttons reach this mode only while it lives.
    callbacks.OnPayoutMoreCards = Engine::WhileAlive(this, [this](int payout, int type) { OnPayoutMoreCards(payout, type); });
    callbacks.OnWantsQuit = Engine::WhileAlive(this, [this] {
        StartCoroutine(QuitRoutine(ExitTransitionContext::Loss, {}, [this] { OnRackCollectionEmptied(); }));
    });
    views.OpenOutOfCards(*this, std::move(callbacks));
}

void GameMode::OnPayoutMoreCards(int payout, int type) {
    m_Table->RaiseRackAdvantage(VLVariables::GAME_CONTINUE_ADVANTAGE_WEIGHT);
    // Only coin continues raise the count held by the cost provider; a rewarded-ad continue leaves
    // it as it is.
    if (type == static_cast<int>(Services::ContinueType::coins)) ++m_ContinutionCostProvider->ContinueCount;
    StartCoroutine(m_Table->DepositContinueCards(payout));
    m_GameStats->IncrementStatistic<GameStatistics::Continues>();
    m_GameStats->IncrementStatistic<GameStatistics::ContinuedCards>(payout);
    if (type == static_cast<int>(Services::ContinueType::rewarded_ad))
        m_GameStats->IncrementStatistic<GameStatistics::RewardedContinues>();
    // A snapshot for the event only; m_Results is not touched. The statistics were raised above,
    // so they already include this continue. With 30 board cards in the level and 12 still on the
    // table, 18 count as cleared.
    GameResults now;
    now.GameScore = m_ScoreCounter->Score();
    now.Stars = m_ScoreCounter->Stars();
    now.Stats = m_GameStats;
    now.BoardCardsCleared = static_cast<int>(Level().BoardCards().size()) - m_Table->BoardCount();
    now.RackedCardsRemaining = m_Table->RackCount();
    Services::LevelContinuedEventModel model(LevelAnalytics::ResultsModel(*GameContents, &now),
                                             static_cast<Services::ContinueType>(type), GameContents->SessionStart);
    Services::AnalyticsManager::LogEvent<Services::LevelContinuedEvent>(model);
}

void GameMode::QuitGame(ExitTransitionContext context, std::function<void()> onConfirmed,
                        std::function<void()> onDismissed) {
    StartCoroutine(QuitRoutine(context, std::move(onConfirmed), std::move(onDismissed)));
}

Engine::Coroutine GameMode::QuitRoutine(ExitTransitionContext context, std::function<void()> onConfirmed,
                                        std::function<void()> onDismissed) {
    // Holding this scope keeps board cards from being withdrawn until the reset at the end, across
    // the dialog and the confirmation views.
    std::shared_ptr<void> quitScope = m_Table->DisableBoardWithdraw("quit");
    std::vector<IQuitConfirmationProgressLossWidgetProvider*> widgets;
    for (const auto& provider : m_LossWidgetProviders)
        if (provider->Applicable()) widgets.push_back(provider.get());
    // The one-argument provider uses a multiplier of 1, so RewardsMultiplier is applied just once:
    // level 70 in the main context gives 300, and a multiplier of 3 makes the loss 900.
    const int coinLoss = LevelCompletePayoutTotalProvider(GameContents->LevelNumber).Total() * GameContents->RewardsMultiplier;
    // Shared because the view's callbacks hold it as well as this coroutine, so a late press still
    // writes to live memory. It stays 0 while undecided.
    auto decision = std::make_shared<int>(0); // 1 yes, 2 no
    Views().OpenQuitConfirmation(coinLoss, widgets, [decision] { *decision = 1; }, [decision] { *decision = 2; });
    Engine::WaitUntil decided{[decision] { return *decision != 0; }};
    co_await decided;
    if (*decision == 1) {
        if (onConfirmed) onConfirmed();
        std::vector<std::shared_ptr<IQuitConfirmationBehaviourProvider>> confirmations;
        for (const auto& provider : m_DismissalConfirmationProviders)
            if (provider->Applicable()) confirmations.push_back(provider);
        bool leave = true;
        if (!confirmations.empty()) {
            auto result = std::make_shared<bool>(true);
            co_await ConfirmationChain(std::move(confirmations), result);
            leave = *result;
        }
        if (leave) ExitGame(context);
    } else if (onDismissed) {
        onDismissed();
    }
    quitScope.reset();
    co_await Engine::NextFrame{};
}

// Shows the views one after another, waiting for each to be gone before the next. A view that
// closes without calling either callback leaves the result true and so counts as agreement.
Engine::Coroutine GameMode::ConfirmationChain(std::vector<std::shared_ptr<IQuitConfirmationBehaviourProvider>> providers,
                                             std::shared_ptr<bool> result) {
    *result = true;
    for (const auto& provider : providers) {
        Engine::Handle<Engine::SceneObject> view =
            provider->CreateConfirmationView([result] { *result = true; }, [result] { *result = false; });
        Engine::WaitWhile open{[view] { return view.Get() != nullptr; }};
        co_await open;
        if (!*result) co_return; // the first dismissal keeps the player in the level
    }
}

// OnGameEnd comes first, so a mode can fill m_Results there before LogAbandoned receives it; the
// pointer may still be null. Any context but Loss is logged as abandoned. The exit event goes out
// last, because its handler takes over from here.
void GameMode::ExitGame(ExitTransitionContext context) {
    OnGameEnd();
    if (context == ExitTransitionContext::Loss) OnGameLose();
    else LevelAnalytics::LogAbandoned(*GameContents, m_Results.get());
    BroadcastExitTransitionEvent(context);
}

// Logs an error when there are no results but still returns the null pointer, so callers must
// check.
std::shared_ptr<GameResults> GameMode::FetchResults() const {
    if (!m_Results) Engine::Log::Error("Failed to fetch valid results as none was allocated the the results reference..");
    return m_Results;
}

void GameMode::BroadcastExitTransitionEvent(ExitTransitionContext context) {
    if (OnWantsExitTransition) OnWantsExitTransition(*this, context);
}

void GameMode::DelayedAction(float delay, std::function<void()> action) {
    StartCoroutine(Delayed(delay, std::move(action)));
}

// The action is taken by value, so it lives in the coroutine frame across the wait; a reference
// could dangle by then.
Engine::Coroutine GameMode::Delayed(float delay, std::function<void()> action) {
    co_await Engine::WaitSeconds{delay};
    if (action) action();
}

} // namespace Velmora::Game
