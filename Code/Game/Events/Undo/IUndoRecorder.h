#pragma once
#include "Code/Game/Events/Undo/IUndoable.h"

namespace Velmora::Game::Undo {

// Told when an event of type T is recorded: push a snapshot of your own state.
template <class T>
class IUndoRecorder : public virtual IUndoable {
public:
    virtual void RecordUndo(const T& evnt) = 0;
};

} // namespace Velmora::Game::Undo
