#pragma once
#include "Code/Game/Events/Undo/IUndoable.h"

namespace Velmora::Game::Undo {

// Told after the performers of an undone event of type T.
template <class T>
class IUndoPerformedListener : public virtual IUndoable {
public:
    virtual void OnPerformed(const T& evnt) = 0;
};

} // namespace Velmora::Game::Undo
