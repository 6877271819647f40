#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Code/Game/Counters/GameStatistics.h"
#include "Code/Game/Counters/ScoreCounter.h"
#include "Code/Game/GameMode/Costs/GameConsumableCostProvider.h"
#include "Code/Game/GameMode/Costs/GameContinuationCostProvider.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Game/GameMode/GameSessionPreSettlementRoutine.h"
#include "Code/Game/GameMode/IGameScreen.h"
#include "Code/Game/GameMode/IQuitConfirmationBehaviourProvider.h"
#include "Code/Game/GameMode/IQuitConfirmationProgressLossWidgetProvider.h"
#include "Code/Game/GameMode/ITableDriver.h"
#include "Code/Game/Streak/StreakCounter.h"
#include "Code/Game/Streak/StreakCycler.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Velmora::Game::Events {
class GameEventHandler;
}
namespace Velmora::Audio {
class SFXCue;
class SFXCueStreakIncrement;
}

namespace Velmora::Game {

// One level attempt: prepares the level (cost tables, game screen, deal), runs the settlement with input
// and undo blocked, then follows the table's events (score and streak per clear, draws, the out-of-cards
// offer and its continues, the win when the board is empty, the quit flow). It never decides what follows
// a level: it raises OnWantsExitTransition and its transition handler takes over. The end-of-level hooks
// belong to the concrete mode.
class GameMode : public Engine::Component {
public:
    using GameModeContents = Game::GameModeContents;
    using GameResults = Game::GameResults;
    using LevelType = Game::LevelType;
    using ExitTransitionContext = Game::ExitTransitionContext;
    using ExitTransitionEvent = std::function<void(GameMode&, ExitTransitionContext)>;

    using IQuitConfirmationProgressLossWidgetProvider = Game::IQuitConfirmationProgressLossWidgetProvider;
    using IQuitConfirmationBehaviourProvider = Game::IQuitConfirmationBehaviourProvider;

    static constexpr int POINTS_CARD_CLEARED = 100;
    static constexpr int POINTS_STREAK_LENGTH = 10;
    static constexpr float WIN_DELAY = 0.5f;

    GameMode();
    ~GameMode() override;

    ExitTransitionEvent OnWantsExitTransition;
    // Called when the settlement ends without a card in the rack, just before the set-up error of that case
    // ends it: the attempt cannot be played, so whoever staged it gives back what starting it cost.
    std::function<void(GameMode&)> OnSessionCannotBegin;
    std::shared_ptr<GameModeContents> GameContents;

    ScoreCounter* GetScoreCounter() const { return m_ScoreCounter.Get(); }
    Streak::StreakCounter* GetStreakCounter() const { return m_StreakCounter.Get(); }
    Streak::StreakCycler* GetStreakCycler() const { return m_StreakCycler.Get(); }
    // Whether a wild card may be played now: not while one already lies on top of the cleared pile.
    bool WildCardValidation() const { return m_Table && !m_Table->TopIsWildCard(); }
    // The level's game screen, which registers itself here when it loads.
    IGameScreen* GameScreen() const { return m_GameScreen.Get(); }
    void SetGameScreen(IGameScreen* screen) { m_GameScreen.Reset(screen); }
    const std::shared_ptr<GameStatistics>& GameStats() const { return m_GameStats; }
    ITableDriver* Table() const { return m_Table; }
    const Data::LevelDataObject& Level() const { return *GameContents->Level; }
    Services::GameSessionContext LevelContext() const { return GameContents->LevelContext; }
    GameContinuationCostProvider* ContinuationCostProvider() const { return m_ContinutionCostProvider.get(); }
    GameWildCardConsumableCostProvider* WildcardCostProvider() const { return m_WildcardCostProvider.get(); }
    GameUndoConsumableCostProvider* UndoCostProvider() const { return m_UndoCostProvider.get(); }
    bool SessionReady() const { return m_SessionReady; }

    virtual void OnPrepareGame();
    void OnGameModeLoaded();
    void SchedulePreSettlementRoutine(GameSessionPreSettlementRoutine* routine);
    // Providers asked, in the order added, each time the quit confirmation opens (campaigns add them from
    // the session-created event).
    void AddQuitProgressLossWidgetProvider(std::shared_ptr<IQuitConfirmationProgressLossWidgetProvider> provider);
    void AddQuitConfirmationBehaviourProvider(std::shared_ptr<IQuitConfirmationBehaviourProvider> provider);

    // The mode's sound cues (the packaged ones by name unless set before preparation).
    Audio::SFXCueStreakIncrement* m_SFXCueStreakIncrement = nullptr;
    Audio::SFXCue* m_SFXCueStreakReached = nullptr;
    Audio::SFXCue* m_SFXCueUndoPerformed = nullptr;
    Audio::SFXCue* m_SFXCueLevelFailed = nullptr;
    void QuitGame(ExitTransitionContext context, std::function<void()> onConfirmed = {},
                  std::function<void()> onDismissed = {});
    void ExitGame(ExitTransitionContext context);
    std::shared_ptr<GameResults> FetchResults() const;
    void BroadcastExitTransitionEvent(ExitTransitionContext context);
    void DelayedAction(float delay, std::function<void()> action);

    virtual void OnGameModeUnloaded();

protected:
    virtual void OnSessionReady();
    // How a card drawn from the rack reaches the cleared pile: it flies there (a card that cannot be
    // cleared only animates) with undo unavailable until it lands. The side-scrolling mode replaces it.
    virtual Engine::Coroutine RackWithdrawRoutine(CardEntity& target);
    virtual void OnRackDeposited(CardEntity* /*card*/) {}
    virtual void OnBoardWithdrawn(CardEntity* /*card*/) {}
    virtual void OnBoardDeposited(CardEntity* /*card*/) {}
    virtual void OnBoardEmptied() {}
    virtual void OnClearedWithdrawn(CardEntity* /*card*/) {}
    virtual void OnClearedDeposited(CardEntity* /*card*/) {}
    virtual void OnGameEnd() = 0;
    virtual void OnGameWin() = 0;
    virtual void OnGameLose() = 0;
    // The out-of-cards offer (also reopened when a quit from it is dismissed).
    void OnRackCollectionEmptied();
    void OnPayoutMoreCards(int payout, int type);
    // Plays a cue of the mode when it is there; a cue that cannot play is logged and skipped.
    static void PlayCue(Audio::SFXCue* cue);

    std::shared_ptr<GameResults> m_Results;
    std::shared_ptr<GameStatistics> m_GameStats = std::make_shared<GameStatistics>();
    std::unique_ptr<GameContinuationCostProvider> m_ContinutionCostProvider;
    std::unique_ptr<GameWildCardConsumableCostProvider> m_WildcardCostProvider;
    std::unique_ptr<GameUndoConsumableCostProvider> m_UndoCostProvider;
    Engine::Handle<ScoreCounter> m_ScoreCounter;
    Engine::Handle<Streak::StreakCounter> m_StreakCounter;
    Engine::Handle<Streak::StreakCycler> m_StreakCycler;
    Engine::Handle<IGameScreen> m_GameScreen;
    ITableDriver* m_Table = nullptr;
    // A reached streak: the cycler pays its current reward, the statistics count it, the target moves on.
    void OnStreakTargetReached(Streak::StreakCounter& counter);

private:
    Engine::Coroutine Settlement();
    void LookUpCues();
    Engine::Coroutine ConfirmationChain(std::vector<std::shared_ptr<IQuitConfirmationBehaviourProvider>> providers,
                                        std::shared_ptr<bool> result);
    Engine::Coroutine QuitRoutine(ExitTransitionContext context, std::function<void()> onConfirmed,
                                  std::function<void()> onDismissed);
    Engine::Coroutine Delayed(float delay, std::function<void()> action);
    void WireTableEvents();
    void OnCardCleared(const Streak::StreakStepCard& card, const TableClearOptions& options);
    void OnRackWithdraw(bool breakStreak);
    // A card has landed on the pile: one clear short of the streak's target, with nothing on the board to
    // play and no wild card on top, the wild-card button draws the eye.
    void ConsiderWildcardAttention();

    std::unique_ptr<Events::GameEventHandler> m_EventHandler;
    std::vector<Engine::Handle<GameSessionPreSettlementRoutine>> m_SettlementRoutines;
    std::vector<std::shared_ptr<IQuitConfirmationProgressLossWidgetProvider>> m_LossWidgetProviders;
    std::vector<std::shared_ptr<IQuitConfirmationBehaviourProvider>> m_DismissalConfirmationProviders;
    bool m_SessionReady = false;
};

} // namespace Velmora::Game
