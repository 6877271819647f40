#pragma once
#include "Code/Game/Events/GameEvent.h"
#include "Code/Game/Events/IUndoableEvent.h"
#include "Code/Game/Events/StreakDeltaValues.h"

namespace Velmora::Game::Events {

// The streak grew: Total and Local are the counter's counts after the step, Delta the counter before.
class StreakIncremented : public GameEvent, public IUndoableEvent {
public:
    struct StreakDelta : StreakDeltaValues {};

    StreakIncremented(int total, int local, StreakDelta delta) : m_Total(total), m_Local(local), m_Delta(std::move(delta)) {}
    int Total() const { return m_Total; }
    int Local() const { return m_Local; }
    const StreakDelta& Delta() const { return m_Delta; }

private:
    int m_Total;
    int m_Local;
    StreakDelta m_Delta;
};

} // namespace Velmora::Game::Events
