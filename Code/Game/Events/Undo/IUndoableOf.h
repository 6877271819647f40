#pragma once
#include "Code/Game/Events/Undo/IUndoPerformer.h"
#include "Code/Game/Events/Undo/IUndoRecorder.h"

namespace Velmora::Game::Undo {

// A participant that both records and reverts events of type T (the generic form of IUndoable).
template <class T>
class IUndoableOf : public IUndoRecorder<T>, public IUndoPerformer<T> {};

} // namespace Velmora::Game::Undo
