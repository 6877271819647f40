#pragma once

namespace Velmora::LevelEditor {

class LevelEditorLevelSetupViewStreakCollection;
class LevelEditorViewContextMenu;

// The menu of rewards a streak list's new-entry button offers, opened at the pointer over the open level
// setup view.
class LevelEditorLevelSetupViewMenu {
public:
    static constexpr const char* NO_PARENT_ERROR = "can't build context as no parent LevelEditorLevelSetupView instance was found";
    // Throws NO_PARENT_ERROR, and opens nothing, while no level setup view is open. Each item adds its
    // packaged reward to the list.
    static LevelEditorViewContextMenu* Open(LevelEditorLevelSetupViewStreakCollection& collection);
};

} // namespace Velmora::LevelEditor
