#pragma once
#include <optional>
#include <vector>

#include "Code/Data/Card/SuitColor.h"
#include "Code/Game/Events/StreakBroken.h"
#include "Code/Game/Events/StreakIncremented.h"
#include "Code/Game/Events/Undo/IUndoableOf.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Velmora::Game::Streak {

// What a streak step needs to know of the cleared card.
struct StreakStepCard {
    // The card's own colour when it carries one (rank, rank-shift, suit and colour cards); None otherwise.
    Data::Card::SuitColor CardColor = Data::Card::SuitColor::None;
    bool Mega = false;
    Data::Card::SuitColor FirstFaceColor = Data::Card::SuitColor::None; // mega cards
    Data::Card::SuitColor SecondFaceColor = Data::Card::SuitColor::None;
};

// Board cards cleared in a row: the run's total (feeds every clear's score bonus) and the local count towards
// the next streak reward, with the colour of each local step; one colour throughout doubles the next payout.
class StreakCounter : public Engine::Component,
                      public Undo::IUndoableOf<Events::StreakIncremented>,
                      public Undo::IUndoableOf<Events::StreakBroken> {
public:
    using StreakCounterEvent = Engine::Event<StreakCounter&>;
    using StreakCounterChangedEvent = Engine::Event<StreakCounter&, int, int>;
    using StreakDoubleEvent = Engine::Event<>;
    struct StreakCounterUndoSnapshot {
        int StreakLocal = 0;
        int StreakTotal = 0;
        int StreakTarget = 0;
        std::optional<std::vector<Data::Card::SuitColor>> ColorLookup;
    };

    StreakCounterChangedEvent OnStreakTotalChanged;
    StreakCounterEvent OnStreakReached;
    StreakCounterEvent OnStreakBroken;
    StreakCounterEvent OnStreakTargetReduced;
    StreakDoubleEvent OnStreakDoubleEnabled;
    StreakDoubleEvent OnStreakDoubleDisabled;

    int StreakTotal() const { return m_StreakTotal; }
    int StreakLocal() const { return m_StreakLocal; }
    int StreakTarget() const { return m_StreakTarget; }
    void SetStreakTarget(int target);
    int StreakTargetReduction() const { return m_StreakTargetReduction; }
    void SetStreakTargetReduction(int reduction);
    // Absent until a target is set (a level without streak rewards never has one).
    const std::optional<std::vector<Data::Card::SuitColor>>& ClearedColorLookup() const { return m_ClearedColorLookup; }
    bool DoublePayout() const { return m_DoublePayout; }
    void SetDoublePayout(bool value);

    // One counted clear. A level without streak rewards (no colour list, or one shorter than the step)
    // skips the colour bookkeeping, and a target of 0 or less never awards.
    void Increment(const StreakStepCard& cleared);
    void Increment(int total);
    // Ends the run; reports whether a run with a local count was broken (the caller records that for undo).
    bool Reset();
    // Lower the counts without any event (the level flow does not use them): one step, or `total` off the
    // total and one step off the local count.
    void Decrement() {
        --m_StreakTotal;
        --m_StreakLocal;
    }
    void Decrement(int total) {
        m_StreakTotal -= total;
        --m_StreakLocal;
    }
    void BroadcastStreakCounterEvent(const StreakCounterEvent& evnt) {
        if (!evnt.Empty()) evnt.Raise(*this);
    }

    // Snapshot of the counter as it stands; restoring one is the undo of a step or a break.
    StreakCounterUndoSnapshot Snapshot() const;
    void Restore(const StreakCounterUndoSnapshot& snapshot);

    // Undo of a step (recorded with its board clear) and of a break (recorded with its rack draw).
    void RecordUndo(const Events::StreakIncremented& evnt) override { m_UndoSnapshots.push_back(FromDelta(evnt.Delta())); }
    void PerformUndo(const Events::StreakIncremented&) override { PopSnapshot(); }
    void RecordUndo(const Events::StreakBroken& evnt) override { m_UndoSnapshots.push_back(FromDelta(evnt.Delta())); }
    void PerformUndo(const Events::StreakBroken&) override { PopSnapshot(); }

protected:
    void OnStart() override;

private:
    static StreakCounterUndoSnapshot FromDelta(const Events::StreakDeltaValues& delta);
    Events::StreakDeltaValues ToDelta(const StreakCounterUndoSnapshot& snapshot) const;
    void PopSnapshot();
    bool ColorsAllMatch() const;
    void ClearColors();

    int m_StreakTarget = 0;
    std::optional<std::vector<Data::Card::SuitColor>> m_ClearedColorLookup;
    int m_StreakTotal = 0;
    int m_StreakTargetReduction = 0;
    int m_StreakLocal = 0;
    bool m_DoublePayout = false;
    std::vector<StreakCounterUndoSnapshot> m_UndoSnapshots;
};

} // namespace Velmora::Game::Streak
