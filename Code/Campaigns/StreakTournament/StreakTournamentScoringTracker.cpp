/*
 * Keeps a running score during a level by listening to board clears. StartRoutine finds the streak
 * counter, subscribes to clears and their undo, then waits for a game view to put the widget on.
 * The event and undo methods share the score and a stack of earlier scores.
 */
#include "Code/Campaigns/StreakTournament/StreakTournamentScoringTracker.h"

#include <stdexcept>

#include "Code/Campaigns/StreakTournament/Views/StreakTournamentScoringRenderingWidget.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/GameView.h"

namespace Velmora::UI {

void StreakTournamentScoringTracker::OnStart() { StartCoroutine(StartRoutine()); }

Engine::Coroutine StreakTournamentScoringTracker::StartRoutine() {
    auto* counter = Owner().GetComponentInChildren<Game::Streak::StreakCounter>(true);
    if (!counter) throw std::runtime_error(std::string(NO_COUNTER_ERROR) + Owner().Name());
    m_Counter = counter;
    Game::Events::GameEventHandler::Subscribe<Game::Events::BoardClear>(this);
    Game::Undo::UndoHandler::Subscribe<Game::Events::BoardClear>(static_cast<Game::Undo::IUndoableOf<Game::Events::BoardClear>*>(this));
    // The subscriptions are already in place, so clears count while no view is up; only their
    // display is skipped, as m_Widget is still empty.
    while (true) {
        GameView* view = nullptr;
        if (UIViewController::HasViewInStack<GameView>(view) && view) {
            m_Widget = UIViewController::CreateWidget<StreakTournamentScoringRenderingWidget>(
                *view, StreakTournamentScoringRenderingWidget::ScoringWidgetModel{});
            co_return;
        }
        co_await Engine::EndOfFrame{};
    }
}

void StreakTournamentScoringTracker::OnEventRaised(const Game::Events::BoardClear& e) {
    // Set before the early return, so a clear that earns nothing records an unchanged score. From
    // 1, two clears of a new streak give 2, then 4; undoing the second returns to 2.
    m_ScoreBeforeClear = m_StreakScore;
    if (!e.Options().IncrementStreak) return;
    const Game::Streak::StreakCounter* counter = m_Counter.Get();
    // The bus tells the tracker before the game mode counts this clear: the total is the streak so far.
    const int points = (counter ? counter->StreakTotal() : 0) + 1;
    m_StreakScore += points;
    if (auto* widget = m_Widget.Get(); widget && e.Cleared()) widget->OnStreakScoreProgressed(*e.Cleared(), points);
}

// Relies on OnEventRaised having run for the same clear; otherwise m_ScoreBeforeClear would still
// belong to the one before.
void StreakTournamentScoringTracker::RecordUndo(const Game::Events::BoardClear&) { m_ScoreCache.push_back(m_ScoreBeforeClear); }

void StreakTournamentScoringTracker::PerformUndo(const Game::Events::BoardClear&) {
    if (m_ScoreCache.empty()) return;
    m_StreakScore = m_ScoreCache.back();
    m_ScoreCache.pop_back();
}

} // namespace Velmora::UI
