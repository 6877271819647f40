#pragma once

namespace Velmora::UI {
class UIViewController;
}

namespace Velmora::LevelEditor {

// The editor scene's screens: registers the editor views' templates and builds the view manager, its
// canvas and the event system the views take their pointer and keys through, and the inspector's opener.
// The main view opens on the first frame.
UI::UIViewController* BuildLevelEditorViews();
void RegisterLevelEditorViewTemplates();

} // namespace Velmora::LevelEditor
