#pragma once
#include <memory>
#include <stdexcept>

#include "Code/LevelEditor/Undo/LevelEditorUndoSnapshot.h"

namespace Velmora::LevelEditor {

// The marker every editor undo target carries; the handler records and restores through it, while a
// target implements the typed IUndoable<T> below.
class IUndoableTarget {
public:
    virtual ~IUndoableTarget() = default;
    virtual std::shared_ptr<LevelEditorUndoSnapshot> RecordAnySnapshot() = 0;
    virtual void RestoreAnySnapshot(const std::shared_ptr<LevelEditorUndoSnapshot>& snapshot) = 0;
};

// A target whose state is captured as a snapshot of type T.
template <class T>
class IUndoable : public IUndoableTarget {
public:
    virtual std::shared_ptr<T> RecordSnapshot() = 0;
    // Throws "can't restore snapshot as no valid instance was provided" for a missing snapshot.
    virtual void RestoreSnapshot(const T* snapshot) = 0;

    std::shared_ptr<LevelEditorUndoSnapshot> RecordAnySnapshot() final { return RecordSnapshot(); }
    void RestoreAnySnapshot(const std::shared_ptr<LevelEditorUndoSnapshot>& snapshot) final {
        RestoreSnapshot(dynamic_cast<const T*>(snapshot.get()));
    }
};

} // namespace Velmora::LevelEditor
