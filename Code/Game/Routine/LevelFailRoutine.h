#pragma once
#include <vector>

#include "Code/Routine/Routine.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Game {

class CardEntity;
class GameMode;

// The end of a lost or abandoned level: every card still on the table (the board, the cleared pile's top
// card, the rack) is flung upwards one after another and falls away under gravity, with all input blocked,
// until none is left in view. Cards are only deactivated; the caller's continuation unloads the level.
class LevelFailRoutine : public Routine {
public:
    static constexpr float CARD_INTERVAL = 0.015f;
    static constexpr float SPEED_MULTIPLIER = 7.5f;
    static constexpr float ANGLE_INCREMENT = 1.45f;
    static constexpr float ANGLE_MIN = -45.0f;
    static constexpr float ANGLE_MAX = 45.0f;
    static constexpr float LAUNCH_SPEED = 0.25f;

    // Created on its own object with the level's game mode, not begun: the caller subscribes to its
    // completion, then calls Begin.
    static LevelFailRoutine* Create(GameMode& game);

    GameMode* Game() const { return m_Game.Get(); }
    void SetGame(GameMode* game) { m_Game.Reset(game); }
    void Begin() override;

    // Simulation seconds one frame advances a card: 7.5 / the target frame rate. A rate of 0 or less
    // (never set) counts as 60, so the flight neither stands still nor divides by zero.
    static float FrameStep(int targetFrameRate);
    // The launch direction of a card at world x on a table half `halfWidth` wide: 45° at the left edge,
    // 90° (straight up) in the middle, 135° at the right edge, clamped beyond the edges; degrees from +x.
    static float LaunchAngle(float x, float halfWidth);
    // The cards in throwing order as Begin collected them.
    const std::vector<Engine::Handle<CardEntity>>& Cards() const { return m_Cards; }

private:
    struct Bounds {
        Engine::Vector3 centre;
        Engine::Vector3 extents;
        bool Contains(Engine::Vector3 p) const;
    };
    Engine::Coroutine AnimateCards();
    Engine::Coroutine AnimateCard(Engine::Handle<CardEntity> card);

    Engine::Handle<GameMode> m_Game;
    Bounds m_ViewBounds;
    float m_HalfWidth = 0;
    std::vector<Engine::Handle<CardEntity>> m_Cards;
};

} // namespace Velmora::Game
