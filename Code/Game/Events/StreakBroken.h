#pragma once
#include "Code/Game/Events/GameEvent.h"
#include "Code/Game/Events/IUndoableEvent.h"
#include "Code/Game/Events/StreakDeltaValues.h"

namespace Velmora::Game::Events {

// The streak was reset while it counted something; Delta is the counter before the reset.
class StreakBroken : public GameEvent, public IUndoableEvent {
public:
    struct StreakDelta : StreakDeltaValues {};

    explicit StreakBroken(StreakDelta delta) : m_Delta(std::move(delta)) {}
    const StreakDelta& Delta() const { return m_Delta; }

private:
    StreakDelta m_Delta;
};

} // namespace Velmora::Game::Events
