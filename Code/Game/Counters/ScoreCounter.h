#pragma once
#include <vector>

#include "Code/Game/Counters/ICounter.h"
#include "Code/Game/Events/BoardClear.h"
#include "Code/Game/Events/Undo/IUndoableOf.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Velmora::Game {

// The score of one level attempt and its stars against the level's three thresholds. Keeps one snapshot
// per recorded board clear so that undoing the clear gives its points back.
class ScoreCounter : public Engine::Component, public ICounter, public Undo::IUndoableOf<Events::BoardClear> {
public:
    template <class T>
    using StarCountEvent = Engine::Event<T>;
    struct GameViewUndoSnapshot {
        int Score = 0;
        int Stars = 0;
    };
    static inline const std::vector<int> FALLBACK_THRESHOLDS{500, 2000, 5000};

    StarCountEvent<int> OnStarEarned;
    StarCountEvent<float> OnStarProgress;

    int Score() const { return m_Score; }
    // The thresholds are used as given, in any order, unless they cannot be read: fewer than three values
    // (absent or empty included) or a third value of 0 or less play with 500/2000/5000.
    void SetThresholds(const std::vector<int>& starThresholds);
    const std::vector<int>& StarThresholds() const { return m_StarThresholds; }

    int FetchStarCountForScore(int score) const;
    int Stars() const { return FetchStarCountForScore(m_Score); }
    float Progress() const;

    // Not supported: nothing reads a score counter's count.
    int Count() const override;
    void Increment() override { Increment(1); }
    void Increment(int amount) override;
    void Decrement() override { m_Score -= 1; }
    void Decrement(int total) override { m_Score -= total; }
    void Reset() override;

    // The board-clear undo contract: record before the clear's points are added, perform newest first.
    void RecordBoardClear();
    void PerformBoardClearUndo();
    const std::vector<GameViewUndoSnapshot>& UndoSnapshots() const { return m_UndoSnapshots; }
    void RecordUndo(const Events::BoardClear&) override { RecordBoardClear(); }
    void PerformUndo(const Events::BoardClear&) override { PerformBoardClearUndo(); }

protected:
    // Joins the level's undo handler (made with the game mode) at the first frame.
    void OnStart() override;

private:
    int m_Score = 0;
    std::vector<int> m_StarThresholds = FALLBACK_THRESHOLDS;
    std::vector<GameViewUndoSnapshot> m_UndoSnapshots;
};

} // namespace Velmora::Game
