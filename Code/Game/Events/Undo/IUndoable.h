#pragma once

namespace Velmora::Game::Undo {

// Marker of an undo participant.
class IUndoable {
public:
    virtual ~IUndoable() = default;
};

} // namespace Velmora::Game::Undo
