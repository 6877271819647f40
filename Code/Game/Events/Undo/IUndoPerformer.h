#pragma once
#include "Code/Game/Events/Undo/IUndoable.h"

namespace Velmora::Game::Undo {

// Told when a recorded event of type T is undone: revert your part of it.
template <class T>
class IUndoPerformer : public virtual IUndoable {
public:
    virtual void PerformUndo(const T& evnt) = 0;
};

} // namespace Velmora::Game::Undo
