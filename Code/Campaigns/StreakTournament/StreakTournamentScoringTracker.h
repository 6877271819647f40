#pragma once
#include <vector>

#include "Code/Game/Events/BoardClear.h"
#include "Code/Game/Events/IGameEventListener.h"
#include "Code/Game/Events/Undo/IUndoableOf.h"
#include "Code/Game/Streak/StreakCounter.h"
#include "Engine/Core/Component.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::UI {

class StreakTournamentScoringRenderingWidget;

// Counts a level's tournament points: every board clear that raises the streak earns its place in the
// running streak (1 for the first clear of a streak, 2 for the second, ...), shown as a number popping at
// the card; undo takes a clear's points back. Starts at 1. Added to the game mode by the tournament.
class StreakTournamentScoringTracker : public Engine::Component,
                                       public Game::Events::IGameEventListener<Game::Events::BoardClear>,
                                       public Game::Undo::IUndoableOf<Game::Events::BoardClear> {
public:
    static constexpr const char* NO_COUNTER_ERROR = "failed to resolve StreakCounter reference expected as child of ";

    int StreakScore() const { return m_StreakScore; }
    StreakTournamentScoringRenderingWidget* Widget() const { return m_Widget.Get(); }

    void RecordUndo(const Game::Events::BoardClear&) override;
    void PerformUndo(const Game::Events::BoardClear&) override;
    void OnEventRaised(const Game::Events::BoardClear& e) override;

protected:
    void OnStart() override;

private:
    Engine::Coroutine StartRoutine();

    Engine::Handle<Game::Streak::StreakCounter> m_Counter;
    Engine::Handle<StreakTournamentScoringRenderingWidget> m_Widget;
    int m_StreakScore = 1;
    // The score before the clear being told, recorded for its undo.
    int m_ScoreBeforeClear = 1;
    std::vector<int> m_ScoreCache;
};

} // namespace Velmora::UI
