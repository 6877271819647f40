/*
 * Turns a streak collection's reward offers into a context menu at the pointer, parented to the
 * open level setup view.
 */
#include "Code/LevelEditor/Views/LevelEditorLevelSetupViewMenu.h"

#include <stdexcept>

#include "Code/LevelEditor/Views/LevelEditorContextMenus.h"
#include "Code/LevelEditor/Views/LevelEditorLevelSetupView.h"
#include "Code/LevelEditor/Views/LevelEditorLevelSetupView_Components/LevelEditorLevelSetupViewStreakCollection.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Backend/Input.h"
#include "Engine/Render/Camera.h"

namespace Velmora::LevelEditor {

LevelEditorViewContextMenu* LevelEditorLevelSetupViewMenu::Open(LevelEditorLevelSetupViewStreakCollection& collection) {
    LevelEditorLevelSetupView* view = nullptr;
    // The view's transform is needed too, as it becomes the menu's parent.
    if (!UI::UIViewController::HasViewInStack<LevelEditorLevelSetupView>(view) || !view || !view->ViewTransform())
        throw std::runtime_error(NO_PARENT_ERROR);
    std::vector<ContextItem> items;
    for (auto& offer : collection.StreakContextItems()) items.push_back({offer.Title, offer.Action, {}});
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    Engine::Vector3 world{pointer.x, pointer.y, 0};
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        // CreateContext expects a world point and projects it back to the screen with the main
        // camera. Without a camera the pointer position is passed on as it is.
        world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
        world.z = 0;
    }
    // Names the parent explicitly, so the registered one is not used.
    return LevelEditorContextMenus::CreateContext(world, items, view->ViewTransform());
}

} // namespace Velmora::LevelEditor
