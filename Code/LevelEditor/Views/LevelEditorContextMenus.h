#pragma once
#include <vector>

#include "Code/LevelEditor/Views/LevelEditorViewContextMenu.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::LevelEditor {

// Where the editor's context menus are made, and the rule that only one is open at a time.
//
// A menu is parented to a UI rectangle: the one passed in, else the registered parent (the editor's main
// view registers its root while it is open), else none, which throws. The editor scene builds a menu layer
// of its own (BuildMenuLayer) that serves as the parent while no view has registered one.
//
// While any Block is alive (the level setup view holds one), a right click opens no menu.
class LevelEditorContextMenus {
public:
    static constexpr const char* NO_PARENT_ERROR = "can't create context menu as there is no UIView reference to parent it to";
    // Menus are drawn at this scale of the canvas's reference units, so that they read at the editor's
    // portrait canvas size.
    static constexpr float MENU_SCALE = 2.0f;
    // The smallest scale a menu too tall for its parent is shrunk to before it takes more columns.
    static constexpr float MIN_MENU_SCALE = 1.2f;

    // Closes the open menu, then opens one with `items` at the world point, above everything else of the
    // parent. Throws NO_PARENT_ERROR (and leaves the open menu alone) without any parent.
    static LevelEditorViewContextMenu* CreateContext(Engine::Vector3 position, const std::vector<ContextItem>& items,
                                                     Engine::UI::RectTransform* parent = nullptr);
    // The menu that is open, if any (none once it has been closed).
    static LevelEditorViewContextMenu* Current() { return s_Current.Get(); }
    static void CloseCurrent();
    // Lays `menu` out to fit an area of the parent's size (its columns) and returns the scale to draw it at:
    // MENU_SCALE when it fits, smaller for a menu taller or wider than the area.
    static float FitMenu(LevelEditorViewContextMenu& menu, Engine::Vector2 area);

    // The parent of menus made without one; null to take it back (a view that registered does on unload).
    static void SetParent(Engine::UI::RectTransform* parent) { s_Parent.Reset(parent); }
    static Engine::UI::RectTransform* Parent() { return s_Parent.Get(); }

    // A canvas above the editor's other screens, registered as the parent, and the scene's event system
    // when it has none yet (the menus' items and the cards' drags are pointer events).
    static Engine::UI::RectTransform* BuildMenuLayer();

    class Block {
    public:
        Block() { ++s_Blocks; }
        ~Block() { --s_Blocks; }
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
    };
    static bool Blocked() { return s_Blocks > 0; }

private:
    static inline Engine::Handle<LevelEditorViewContextMenu> s_Current;
    static inline Engine::Handle<Engine::UI::RectTransform> s_Parent;
    static inline int s_Blocks = 0;
};

} // namespace Velmora::LevelEditor
