/*
 * Assembles the editor scene in one pass, in an order set by what each part needs: table and
 * camera, card factory, the application root with input, undo, board and rack, then the status
 * bar, table overlays, menus and views. The board and rack are made first and then handed to the
 * application through SetCollections. The root object carries both the application and the
 * selection rectangle, while camera input sits on the camera's own object.
 */
#include "Code/LevelEditor/LevelEditorScene.h"

#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/GameMode/Table/CardTable.h"
#include "Code/LevelEditor/Input/LevelEditorInputHandler.h"
#include "Code/LevelEditor/LevelEditorApplication.h"
#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Code/LevelEditor/LevelEditorCameraInput.h"
#include "Code/LevelEditor/LevelEditorRack.h"
#include "Code/LevelEditor/LevelEditorSelectionRect.h"
#include "Code/LevelEditor/LevelEditorStatusBar.h"
#include "Code/LevelEditor/Rendering/LevelEditorBoardBoundsRenderer.h"
#include "Code/LevelEditor/Rendering/LevelEditorLockRig.h"
#include "Code/LevelEditor/Views/LevelEditorContextMenus.h"
#include "Code/LevelEditor/Undo/LevelEditorUndoHandler.h"
#include "Code/LevelEditor/Views/LevelEditorViews.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"

namespace Velmora::LevelEditor {

void BuildLevelEditorScene() {
    Engine::SceneObject* table = Engine::SceneObject::Create("LevelEditor Table");
    Engine::SceneObject* backdrop = nullptr;
    // The backdrop comes back through the pointer argument. It and the camera are both tested for
    // null before they are used below.
    Engine::Camera* camera = Game::CardTable::BuildCamera(*table, {}, &backdrop);
    // Back from a quick play the game scene, with its own factory, stands beside this one until it unloads.
    if (auto* factory = Game::Card::CardEntityFactory::Instance(); factory && factory->Owner().GetScene() != Engine::SceneManager::Active())
        Game::Card::CardEntityFactory::CreateInstance();
    else Game::Card::CardEntityFactory::EnsureInstance();

    Engine::SceneObject* root = Engine::SceneObject::Create("LevelEditorApplication");
    // The input handler and the undo come first: the board and rack register with both as they are made.
    Engine::SceneObject::Create("Input", root)->AddComponent<LevelEditorInputHandler>();
    Engine::SceneObject::Create("Undo", root)->AddComponent<LevelEditorUndoHandler>();
    auto* board = Engine::SceneObject::Create("Board", root)->AddComponent<LevelEditorBoard>();
    Engine::SceneObject* rackObject = Engine::SceneObject::Create("Rack", root);
    // RackPosition measures each slot from this transform, so the rack has to be in place before a
    // card is deposited.
    rackObject->GetTransform().SetPosition({Game::CardTable::RACK_X, Game::CardTable::PILE_Y, 0});
    auto* rack = rackObject->AddComponent<LevelEditorRack>();
    auto* app = root->AddComponent<LevelEditorApplication>();
    // The application is added after its two collections, so both pointers are ready to pass here.
    app->SetCollections(board, rack);
    root->AddComponent<LevelEditorSelectionRect>();
    if (camera) {
        // Without a camera no camera input is made, and the rest of the scene is still built.
        auto* pan = camera->Owner().AddComponent<LevelEditorCameraInput>();
        if (backdrop) pan->AddFixedTransform(*backdrop);
    }
    LevelEditorStatusBar::Build();
    Rendering::LevelEditorBoardBoundsRenderer::Build(table);
    Rendering::LevelEditorLockRig::Build(table);
    LevelEditorContextMenus::BuildMenuLayer();
    // After the menu layer, whose event system the views share.
    BuildLevelEditorViews();
}

} // namespace Velmora::LevelEditor
