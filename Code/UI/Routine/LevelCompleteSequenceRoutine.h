#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Routine/Routine.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {
class ClearedCardCollection;
class GameMode;
class RackedCardCollectionRemainingHandler;
} // namespace Velmora::Game

namespace Velmora::UI {

class LevelCompleteView;

struct LevelCompleteSequenceRoutineModel : Routine::IRoutineInput {
    Game::GameMode* Game = nullptr;
    std::shared_ptr<Game::GameResults> Results;
    // Restoration tokens the win paid (0 or 1).
    int RestorationTokens = 0;
};

// A won level's rewards on screen, after they were paid and saved: the level-complete screen (its coin
// count-up to the payout), the leftover rack cards turned into coins and stars, the cleared pile dropped,
// the rack-up screen, the game screen unloaded, and finally the end reported. A tap on the first screen
// (once tap-to-skip is unlocked) fades through black past the leftover cards straight to the rack-up.
class LevelCompleteSequenceRoutine : public RoutineOf<LevelCompleteSequenceRoutineModel> {
public:
    enum class CompletionExitContext { Default = 0, QuickRetry = 1 };
    enum class Phase { Created, ViewLayout, RackResolution, Rackup, Finishing };

    static constexpr float SKIP_FADE_DURATION = 0.7f;
    static constexpr float PILE_DROP_DISTANCE = 3.0f;
    static constexpr float PILE_DROP_DURATION = 0.15f;
    static constexpr float MUSIC_FADE_DURATION = 0.35f;
    static constexpr const char* NO_RACK_HANDLER_ERROR =
        "failed to locate RackedCardCollectionRemainingHandler instance. Please ensure RackedCardCollectionRemainingHandler "
        "exists within Scene";

    // Raised once, after the rack-up screen has closed and the game screen was unloaded.
    std::function<void(CompletionExitContext)> OnSequenceComplete;

    // Builds and begins the sequence; the first screen is open when this returns.
    static LevelCompleteSequenceRoutine* Create(Game::GameMode& game, std::shared_ptr<Game::GameResults> results,
                                                int restorationTokens);
    void OnRoutineInit(LevelCompleteSequenceRoutineModel input) override;
    void Begin() override;

    Phase CurrentPhase() const { return m_Phase; }
    bool SkipRequested() const { return m_SkipRackResolution; }
    int RestorationTokens() const { return m_RestorationTokens; }
    // The level score each arriving star adds: the rack score shared equally by the leftover cards.
    static int ScorePerCard(int rackScore, int cards) { return cards > 0 ? rackScore / cards : 0; }

private:
    Engine::Coroutine PerformLevelCompleteSequence();
    Engine::Coroutine AwaitCompleteViewLayout();
    Engine::Coroutine AwaitRackResolution();
    Engine::Coroutine AwaitRackupView();
    void OnSkip();

    std::optional<CompletionExitContext> m_ExitContext;
    Engine::Handle<Game::GameMode> m_GameInstance;
    std::shared_ptr<Game::GameResults> m_GameResults;
    Engine::Handle<Game::RackedCardCollectionRemainingHandler> m_RackHandler;
    Engine::Handle<Game::ClearedCardCollection> m_ClearedCardCollection;
    bool m_SkipRackResolution = false;
    int m_RestorationTokens = 0;
    Engine::Handle<LevelCompleteView> m_CompleteView;
    std::shared_ptr<bool> m_EntryComplete = std::make_shared<bool>(false);
    Phase m_Phase = Phase::Created;
};

} // namespace Velmora::UI
