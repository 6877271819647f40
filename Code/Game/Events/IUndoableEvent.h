#pragma once

namespace Velmora::Game::Events {

// Marker of an event that the bus records for undo.
class IUndoableEvent {
public:
    virtual ~IUndoableEvent() = default;
};

} // namespace Velmora::Game::Events
