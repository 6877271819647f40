#pragma once

namespace Velmora::Game::Events {

// Base of every game event: a small record of one change on the table, announced on the level's game
// event bus and, when it is an IUndoableEvent, filed into the undo history. Events are immutable once
// raised and are shared between listeners and the undo history.
class GameEvent {
public:
    virtual ~GameEvent() = default;
};

} // namespace Velmora::Game::Events
