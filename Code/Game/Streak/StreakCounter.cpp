/*
 * Counts clears in a row twice, as a running total and as a local count that starts again at zero
 * when the target is reached, and notes one colour per local step. Increment and Reset copy the
 * state before they change it and send that copy with their bus event. RecordUndo turns it back
 * into a snapshot, and PerformUndo restores the newest one. Steps and breaks share one snapshot
 * stack, so they must be undone in the reverse of the order in which they were recorded.
 */
#include "Code/Game/Streak/StreakCounter.h"

#include <stdexcept>

#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/StreakAwarded.h"
#include "Code/Game/Events/Undo/UndoHandler.h"

namespace Velmora::Game::Streak {

void StreakCounter::OnStart() {
    Undo::UndoHandler::Subscribe<Events::StreakIncremented>(static_cast<Undo::IUndoableOf<Events::StreakIncremented>*>(this));
    Undo::UndoHandler::Subscribe<Events::StreakBroken>(static_cast<Undo::IUndoableOf<Events::StreakBroken>*>(this));
}

StreakCounter::StreakCounterUndoSnapshot StreakCounter::FromDelta(const Events::StreakDeltaValues& delta) {
    StreakCounterUndoSnapshot s{delta.Local, delta.Total, delta.Target, std::nullopt};
    // A delta has a plain list and cannot say "no list", so an empty list with a target of 0 is
    // read as absent. Increment tracks no colour in either case.
    if (delta.Target > 0 || !delta.Colors.empty()) s.ColorLookup = delta.Colors;
    return s;
}

Events::StreakDeltaValues StreakCounter::ToDelta(const StreakCounterUndoSnapshot& s) const {
    Events::StreakDeltaValues d;
    d.Total = s.StreakTotal;
    d.Local = s.StreakLocal;
    d.Target = s.StreakTarget;
    if (s.ColorLookup) d.Colors = *s.ColorLookup;
    return d;
}

void StreakCounter::PopSnapshot() {
    if (m_UndoSnapshots.empty()) return;
    // A copy, because pop_back would leave a reference dangling before Restore reads it.
    const StreakCounterUndoSnapshot snapshot = m_UndoSnapshots.back();
    m_UndoSnapshots.pop_back();
    Restore(snapshot);
}

void StreakCounter::SetStreakTarget(int target) {
    m_StreakTarget = target;
    const std::size_t length = target > 0 ? static_cast<std::size_t>(target) : 0;
    // Setting a target of the same length keeps the colours noted so far; any other length starts
    // a list of None. A negative target gives length 0.
    if (!m_ClearedColorLookup || m_ClearedColorLookup->size() != length)
        m_ClearedColorLookup = std::vector<Data::Card::SuitColor>(length, Data::Card::SuitColor::None);
}

void StreakCounter::SetStreakTargetReduction(int reduction) {
    m_StreakTargetReduction = reduction;
    OnStreakTargetReduced.Raise(*this);
}

void StreakCounter::SetDoublePayout(bool value) {
    if (value == m_DoublePayout) return;
    m_DoublePayout = value;
    if (value) OnStreakDoubleEnabled.Raise();
    else OnStreakDoubleDisabled.Raise();
}

// Entries still None are skipped, so a half-filled list can match: Black, Black, None does, while
// a second colour fails it. A list of only None also matches, which is why callers ask for a local
// count above 1 as well.
bool StreakCounter::ColorsAllMatch() const {
    if (!m_ClearedColorLookup || m_ClearedColorLookup->empty()) return false;
    const Data::Card::SuitColor first = (*m_ClearedColorLookup)[0];
    for (Data::Card::SuitColor c : *m_ClearedColorLookup)
        if (c != Data::Card::SuitColor::None && c != first) return false;
    return true;
}

void StreakCounter::ClearColors() {
    if (m_ClearedColorLookup)
        for (Data::Card::SuitColor& c : *m_ClearedColorLookup) c = Data::Card::SuitColor::None;
}

void StreakCounter::Increment(const StreakStepCard& cleared) {
    const StreakCounterUndoSnapshot before = Snapshot();
    ++m_StreakTotal;
    ++m_StreakLocal;
    // The local count has already gone up, so the third step writes entry 2.
    const std::size_t entry = static_cast<std::size_t>(m_StreakLocal - 1);
    const bool tracked = m_ClearedColorLookup && entry < m_ClearedColorLookup->size();
    if (tracked) {
        std::vector<Data::Card::SuitColor>& colors = *m_ClearedColorLookup;
        Data::Card::SuitColor color = Data::Card::SuitColor::Black;
        if (cleared.CardColor != Data::Card::SuitColor::None) {
            color = cleared.CardColor;
        } else if (m_StreakLocal > 1 && cleared.Mega) {
            // While the double is on, a mega card with two different faces takes the colour of the
            // step before, which keeps the match going. Entry - 1 exists because this branch needs
            // a second step.
            if (cleared.FirstFaceColor != cleared.SecondFaceColor && m_DoublePayout) color = colors[entry - 1];
            else color = cleared.FirstFaceColor == Data::Card::SuitColor::None ? Data::Card::SuitColor::Black : cleared.FirstFaceColor;
        }
        colors[entry] = color;
        SetDoublePayout(m_StreakLocal > 1 && ColorsAllMatch());
    } else {
        SetDoublePayout(false);
    }
    OnStreakTotalChanged.Raise(*this, m_StreakTotal - 1, m_StreakTotal);
    // With a target of 5 and a reduction of 2 the third step pays. The two entries never filled
    // stay None and do not spoil a colour match.
    const int needed = m_StreakTarget - m_StreakTargetReduction;
    const bool bus = Events::GameEventHandler::Instance() != nullptr;
    if (m_StreakTarget > 0 && m_StreakLocal >= needed) {
        if (bus) Events::GameEventHandler::RaiseEvent(Events::StreakAwarded{});
        // Raised before the reset below, so listeners can still read the full local count, the
        // colours and whether the payout is doubled.
        OnStreakReached.Raise(*this);
        ClearColors();
        m_StreakLocal = 0;
        SetDoublePayout(false);
    }
    if (bus) {
        Events::StreakIncremented::StreakDelta delta;
        static_cast<Events::StreakDeltaValues&>(delta) = ToDelta(before);
        // Carries the counts after any award next to the state before the step: the fifth step
        // towards 5 reports local 0 with a delta of local 4.
        Events::GameEventHandler::RaiseEvent(Events::StreakIncremented(m_StreakTotal, m_StreakLocal, delta));
    }
}

void StreakCounter::Increment(int) {
    throw std::logic_error("StreakCounter can only be incremented 1 at a time");
}

// Only the local count decides whether a run was broken. Right after a reward, with local 0 and
// total 5, the total still drops to 0 but the result is false.
bool StreakCounter::Reset() {
    const StreakCounterUndoSnapshot before = Snapshot();
    const int localBefore = m_StreakLocal;
    ClearColors();
    SetDoublePayout(false);
    // The fields are zeroed after this call, so listeners must take the new total from the
    // argument.
    OnStreakTotalChanged.Raise(*this, m_StreakTotal, 0);
    m_StreakTotal = 0;
    m_StreakLocal = 0;
    if (localBefore > 0) {
        OnStreakBroken.Raise(*this);
        if (Events::GameEventHandler::Instance()) {
            Events::StreakBroken::StreakDelta delta;
            static_cast<Events::StreakDeltaValues&>(delta) = ToDelta(before);
            Events::GameEventHandler::RaiseEvent(Events::StreakBroken(delta));
        }
        return true;
    }
    return false;
}

StreakCounter::StreakCounterUndoSnapshot StreakCounter::Snapshot() const {
    return {m_StreakLocal, m_StreakTotal, m_StreakTarget, m_ClearedColorLookup};
}

void StreakCounter::Restore(const StreakCounterUndoSnapshot& snapshot) {
    const int totalBefore = m_StreakTotal;
    m_StreakLocal = snapshot.StreakLocal;
    m_StreakTotal = snapshot.StreakTotal;
    m_StreakTarget = snapshot.StreakTarget;
    m_ClearedColorLookup = snapshot.ColorLookup;
    // Snapshots leave out the double flag; it is worked out again from the restored count and
    // colours, so those must be set first.
    SetDoublePayout(m_StreakLocal > 1 && ColorsAllMatch());
    if (totalBefore != m_StreakTotal) OnStreakTotalChanged.Raise(*this, totalBefore, m_StreakTotal);
}

} // namespace Velmora::Game::Streak
