#pragma once

namespace Velmora::LevelEditor {

// Builds the contents of the editor scene: the table camera and felt, the card factory, the editor
// application with its input handler, undo, board and rack, and the status bar.
void BuildLevelEditorScene();

} // namespace Velmora::LevelEditor
