#include "Code/Game/Counters/ScoreCounter.h"

#include <stdexcept>
#include <string>

#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game {

void ScoreCounter::SetThresholds(const std::vector<int>& starThresholds) {
    // The score bar reads the third threshold and divides by it: only where that reading fails does the
    // level play with the fallback. Any other list is used as given, unordered ones included.
    if (starThresholds.size() >= 3 && starThresholds[2] > 0) {
        m_StarThresholds = starThresholds;
        return;
    }
    if (!starThresholds.empty()) {
        std::string given;
        for (int t : starThresholds) given += (given.empty() ? "" : ", ") + std::to_string(t);
        Engine::Log::Warning("[ScoreCounter] star thresholds {" + given +
                             "} have no third score above 0; using 500, 2000, 5000");
    }
    m_StarThresholds = FALLBACK_THRESHOLDS;
}

void ScoreCounter::OnStart() { Undo::UndoHandler::Subscribe<Events::BoardClear>(static_cast<Undo::IUndoableOf<Events::BoardClear>*>(this)); }

int ScoreCounter::FetchStarCountForScore(int score) const {
    int stars = 0;
    for (std::size_t i = 0; i < m_StarThresholds.size(); ++i)
        if (score >= m_StarThresholds[i]) stars = static_cast<int>(i) + 1;
    return stars;
}

float ScoreCounter::Progress() const {
    const int last = m_StarThresholds.empty() ? 0 : m_StarThresholds.back();
    return last > 0 ? static_cast<float>(m_Score) / static_cast<float>(last) : 0.0f;
}

int ScoreCounter::Count() const { throw std::logic_error("ScoreCounter.Count is not implemented"); }

void ScoreCounter::Increment(int amount) {
    const int before = Stars();
    m_Score += amount;
    const int after = Stars();
    if (after > before) OnStarEarned.Raise(after);
    OnStarProgress.Raise(Progress());
}

void ScoreCounter::Reset() {
    m_Score = 0;
    OnStarProgress.Raise(Progress());
}

void ScoreCounter::RecordBoardClear() { m_UndoSnapshots.push_back({m_Score, Stars()}); }

void ScoreCounter::PerformBoardClearUndo() {
    if (m_UndoSnapshots.empty()) return;
    const GameViewUndoSnapshot snapshot = m_UndoSnapshots.back();
    m_UndoSnapshots.pop_back();
    // Giving points back earns nothing: only the progress is told.
    m_Score = snapshot.Score;
    OnStarProgress.Raise(Progress());
}

} // namespace Velmora::Game
