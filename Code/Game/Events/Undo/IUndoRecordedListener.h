#pragma once
#include "Code/Game/Events/Undo/IUndoable.h"

namespace Velmora::Game::Undo {

// Told after the recorders of a recorded event of type T.
template <class T>
class IUndoRecordedListener : public virtual IUndoable {
public:
    virtual void OnRecorded(const T& evnt) = 0;
};

} // namespace Velmora::Game::Undo
