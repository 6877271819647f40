/*
 * Opens the editor's context menus one at a time, sized and placed to stay inside a parent
 * rectangle. CreateContext settles the parent, closes the previous menu, fills a new one, lets
 * FitMenu choose columns and scale, then clamps the position and remembers the menu in s_Current.
 * BuildMenuLayer supplies a canvas and registers it through SetParent as the fallback parent.
 * CreateContext does not look at Blocked() itself, so the level setup view can open its reward
 * menu while it holds a Block.
 */
#include "Code/LevelEditor/Views/LevelEditorContextMenus.h"

#include <algorithm>
#include <stdexcept>

#include "Code/Input/ExtendedInputModule.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/PhysicsRaycaster.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::LevelEditor {

namespace {
// Order within the "UI_1" sorting layer; canvases there with a lower order are drawn beneath the
// menus.
constexpr int MENU_LAYER_ORDER = 40;
}

LevelEditorViewContextMenu* LevelEditorContextMenus::CreateContext(Engine::Vector3 position, const std::vector<ContextItem>& items,
                                                                   Engine::UI::RectTransform* parent) {
    if (!parent) parent = s_Parent.Get();
    if (!parent) throw std::runtime_error(NO_PARENT_ERROR);
    // Comes after the parent check, so a throw cannot cost the user the open menu.
    CloseCurrent();
    Engine::SceneObject* object = Engine::SceneObject::Create("ContextMenu", &parent->Owner());
    auto* menu = object->AddComponent<LevelEditorViewContextMenu>();
    for (const auto& item : items) menu->AddItem(item);
    if (Engine::UI::RectTransform* rect = menu->ContextRoot()) {
        // At the world point as the main camera shows it, kept inside the parent.
        rect->SetAnchors(parent->Pivot(), parent->Pivot());
        // Without a main camera the world x and y are taken as the parent's local coordinates
        // unchanged.
        Engine::Vector2 local{position.x, position.y};
        if (Engine::Camera* camera = Engine::Camera::Main()) {
            const Engine::Vector3 screen = camera->WorldToScreenPoint(position);
            local = parent->ScreenToLocal({screen.x, screen.y});
        }
        const Engine::Rect area = parent->GetRect();
        // FitMenu may change the column count, so the size below is read only after it.
        const float scale = FitMenu(*menu, {area.width, area.height});
        rect->GetTransform().SetLocalScale({scale, scale, 1});
        const Engine::Vector2 size{rect->SizeDelta().x * scale, rect->SizeDelta().y * scale};
        const Engine::Vector2 pivot = rect->Pivot();
        // The limits allow for the pivot: with x from -500 to 500, a width of 200 and pivot 0, the
        // range is -500 to 300, so 450 becomes 300. The std::max keeps the upper limit from
        // falling below the lower one, which std::clamp requires; a menu wider than the parent
        // then sits at the minimum edge.
        local.x = std::clamp(local.x, area.xMin() + size.x * pivot.x, std::max(area.xMin() + size.x * pivot.x, area.xMax() - size.x * (1 - pivot.x)));
        local.y = std::clamp(local.y, area.yMin() + size.y * pivot.y, std::max(area.yMin() + size.y * pivot.y, area.yMax() - size.y * (1 - pivot.y)));
        rect->SetAnchoredPosition(local);
        object->SetAsLastSibling();
    }
    s_Current.Reset(menu);
    return menu;
}

// Measures the menu as a single column first. For an area 1000 high, a menu 800 high gets 1000 /
// 800 = 1.25, while one 1000 high would get 1.0 and takes the column branch at 1.2.
float LevelEditorContextMenus::FitMenu(LevelEditorViewContextMenu& menu, Engine::Vector2 area) {
    menu.SetColumns(1);
    const Engine::Vector2 size = menu.ContextRoot() ? menu.ContextRoot()->SizeDelta() : Engine::Vector2{};
    // An empty menu or area would lead to a division by zero below.
    if (size.x <= 0 || size.y <= 0 || area.x <= 0 || area.y <= 0) return MENU_SCALE;
    // A long menu first shrinks towards MIN_MENU_SCALE, then spreads over more columns.
    float scale = std::min(MENU_SCALE, area.y / size.y);
    if (scale < MIN_MENU_SCALE) {
        scale = MIN_MENU_SCALE;
        // At least one row, because the column count divides by it.
        const int rows = std::max(1, static_cast<int>(area.y / (LevelEditorViewContextMenu::ITEM_HEIGHT * scale)));
        const int count = static_cast<int>(menu.Items().size());
        // Division rounded up: 24 items at 10 rows give (24 + 9) / 10 = 3 columns.
        menu.SetColumns((count + rows - 1) / rows);
        // Rows that still overrun (more columns than the width holds) shrink the whole menu to fit.
        scale = std::min(scale, area.y / menu.ContextRoot()->SizeDelta().y);
    }
    // The width limit applies to both branches and can take the scale below MIN_MENU_SCALE.
    return std::min(scale, area.x / menu.ContextRoot()->SizeDelta().x);
}

void LevelEditorContextMenus::CloseCurrent() {
    if (LevelEditorViewContextMenu* menu = s_Current.Get()) menu->Close();
    s_Current.Reset();
}

Engine::UI::RectTransform* LevelEditorContextMenus::BuildMenuLayer() {
    auto* root = Engine::SceneObject::Create("LevelEditor Menus");
    // The editor's own: on the way back from a quick play the editor is built while the game scene, with its
    // event system, is still loaded and about to go.
    const auto systems = Engine::SceneManager::FindComponents<Engine::UI::EventSystem>(true);
    // An event system counts only if it lives in the same scene as the new root.
    const bool own = std::any_of(systems.begin(), systems.end(),
                                 [root](Engine::UI::EventSystem* e) { return e->Owner().GetScene() == root->GetScene(); });
    if (!own) {
        auto* events = Engine::SceneObject::Create("EventSystem");
        events->AddComponent<Engine::UI::EventSystem>();
        events->AddComponent<UI::Input::ExtendedInputModule>();
        events->AddComponent<Engine::UI::PhysicsRaycaster>();
    }
    auto* canvas = root->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingLayerName("UI_1");
    canvas->SetSortingOrder(MENU_LAYER_ORDER);
    auto* rect = root->GetComponent<Engine::UI::RectTransform>();
    SetParent(rect);
    return rect;
}

} // namespace Velmora::LevelEditor
