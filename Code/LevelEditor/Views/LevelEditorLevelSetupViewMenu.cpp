#include "Code/LevelEditor/Views/LevelEditorLevelSetupViewMenu.h"

#include <stdexcept>

#include "Code/LevelEditor/Views/LevelEditorLevelSetupView.h"
#include "Code/LevelEditor/Views/LevelEditorLevelSetupView_Components/LevelEditorLevelSetupViewStreakCollection.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Log/Log.h"

namespace Velmora::LevelEditor {

void LevelEditorLevelSetupViewMenu::Open(LevelEditorLevelSetupViewStreakCollection& collection) {
    if (!UI::UIViewController::HasViewInStack<LevelEditorLevelSetupView>()) throw std::runtime_error(NO_PARENT_ERROR);
    (void)collection;
    Engine::Log::Warning("[LevelEditor] the reward menu needs the editor's context menus");
}

} // namespace Velmora::LevelEditor
