#pragma once
#include "Code/Game/Events/GameEvent.h"
#include "Code/Game/Events/IUndoableEvent.h"

namespace Velmora::Game::Events {

// The streak reached its target (raised just before the StreakIncremented of the same step).
class StreakAwarded : public GameEvent, public IUndoableEvent {};

} // namespace Velmora::Game::Events
