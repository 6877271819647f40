#pragma once
#include <functional>
#include <memory>

#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Routine/Routine.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class GameMode;

// The least level-complete sequence: shows the win banner (the win's coins were paid and saved by the
// transition handler with the rest of the win), and when the player continues unloads the game screen and
// reports its end (exit context 0, default). Replaced by the full sequence (rack-up) when that lands.
class InterimLevelCompleteSequence : public Routine {
public:
    static InterimLevelCompleteSequence* Create(GameMode& game, std::shared_ptr<GameResults> results);
    std::function<void(int exitContext)> OnSequenceComplete;
    void Begin() override {}

private:
    void Complete();
    std::shared_ptr<GameResults> m_Results;
};

// The least fail animation: the table's cards are flung off screen with the design's fixed per-frame step
// while all input is refused, then the routine completes.
class InterimLevelFailRoutine : public Routine {
public:
    static constexpr float SPEED_MULTIPLIER = 7.5f;
    static constexpr float ORTHOGRAPHIC_SIZE = 5.0f;
    // Simulation time of one frame: 7.5 / target frame rate; a rate of 0 or less counts as 60.
    static float FlingStep(int targetFrameRate);
    // Frames a card launched upwards from the table's centre needs to leave the view.
    static int FlingFrames(int targetFrameRate);

    static InterimLevelFailRoutine* Create(GameMode& game);
    void Begin() override;

private:
    Engine::Coroutine Fling();
};

} // namespace Velmora::Game
