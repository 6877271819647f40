#pragma once

namespace Velmora::LevelEditor {

// Base of every editor undo snapshot.
class LevelEditorUndoSnapshot {
public:
    virtual ~LevelEditorUndoSnapshot() = default;
};

} // namespace Velmora::LevelEditor
