#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Code/LevelEditor/Input/KeyCombo.h"
#include "Code/LevelEditor/Views/LevelEditorViewContextMenu.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

namespace Velmora::LevelEditor {

class IKeyUpListener {
public:
    virtual ~IKeyUpListener() = default;
    virtual void OnKeyUp(const std::string& key) = 0;
};

class IMouseDownListener {
public:
    virtual ~IMouseDownListener() = default;
    virtual void OnMouseDown(int button, Engine::Vector2 position) = 0;
};

class IMouseUpListener {
public:
    virtual ~IMouseUpListener() = default;
    virtual void OnMouseUp(int button, Engine::Vector2 position) = 0;
};

class IMouseDragListener {
public:
    virtual ~IMouseDragListener() = default;
    virtual void OnMouseDragBegin(Engine::Vector2 position) = 0;
    virtual void OnMouseDrag(Engine::Vector2 position, Engine::Vector2 delta) = 0;
};

// The editor's keyboard and mouse dispatch: editor objects register as listeners instead of polling.
//
// Keyboard, once a frame: of the keys that went down, only the first in key-table order is handled (the
// table's order is that of the platform key codes: digits and letters before the arrows, the arrows before
// the modifiers, the mouse buttons last). It joins the held combination; alone it goes to the key-down
// listeners, with other keys held the combination goes to the combination listeners instead. Mouse buttons
// count as keys: the left and right buttons end the frame's keyboard work, the middle button is held like
// a key (so a digit typed while panning is a combination). Likewise one release a frame goes to the key-up
// listeners. While a text field has the UI selection nothing of the keyboard is handled.
//
// Mouse, once a frame (p is the pointer on the z = 0 plane): right down and up, left held (drag-begin on
// its first frame, then a drag whenever the pointer moved), left down and up, middle down and up.
//
// A right click (unless a menu block is held) opens a menu at the pointer: over empty table the create-card
// menu, over an object that provides menu items its menu. A left or middle press outside the UI closes the
// open menu.
//
// Listeners are called in the order they registered, over a copy of the list; a listener whose owner is
// gone is skipped with an error. A listener that throws is logged and the others still hear the event.
class LevelEditorInputHandler : public Engine::Component {
public:
    static constexpr int MOUSE_BUTTON_LEFT = 0, MOUSE_BUTTON_RIGHT = 1, MOUSE_BUTTON_MIDDLE = 2;

    static LevelEditorInputHandler* Instance();

    // Each logs an error and does nothing without a handler in the scene; adding twice keeps one entry.
    static void AddComboListener(Engine::Component* owner, IKeyComboListener* listener);
    static void AddKeyDownListener(Engine::Component* owner, IKeyDownListener* listener);
    static void AddKeyUpListener(Engine::Component* owner, IKeyUpListener* listener);
    static void AddMouseDownListener(Engine::Component* owner, IMouseDownListener* listener);
    static void AddMouseUpListener(Engine::Component* owner, IMouseUpListener* listener);
    static void AddMouseDragListener(Engine::Component* owner, IMouseDragListener* listener);
    // Removes the listener from every list; nothing without a handler.
    static void RemoveListener(const void* listener);

    // Either Shift or either Alt held now, read from the keyboard directly.
    static bool ShiftKeyDown();
    static bool AltKeyDown();
    // The position of a key in the scan order (its platform key code); unknown names sort after the table.
    static int KeyCode(const std::string& key);
    // The name of a mouse button among the keys ("Mouse 0" ... "Mouse 6").
    static std::string MouseKeyName(int button);
    // Whether a text field holds the UI selection (the keyboard then belongs to it).
    static bool TextFieldFocused();
    // The pointer on the z = 0 plane, through the main camera.
    static Engine::Vector3 PointerPoint();

    // The create-card menu at a world point: each entry makes one card kind there on the board (undoable).
    LevelEditorViewContextMenu* CreateCardInstanceContext(Engine::Vector3 position);
    // The entries of the create-card menu, without opening it.
    static std::vector<ContextItem> CreateCardItems(Engine::Vector3 position);
    // Whether a UI element lies under a screen point.
    static bool PointerOverUI(Engine::Vector2 screen);

    // The keys held now in press order, as the handler has seen them.
    const KeyCombo& Combo() const { return m_KeyCombo; }

    // Dispatch of a single event (the frame's own, or a test's).
    void DispatchCombo(const KeyCombo& combo);
    void DispatchKeyDown(const std::string& key);
    void DispatchKeyUp(const std::string& key);

    // The per-frame work, on this frame's input.
    void ProcessKeyboard();
    void ProcessMouse();
    // What a right click at the pointer opens (see above).
    void OpenContextMenu(Engine::Vector3 point);

protected:
    void OnEnable() override { s_Instance.Reset(this); }
    void OnDisable() override {
        if (s_Instance.Get() == this) s_Instance.Reset();
    }
    void OnUpdate() override;

private:
    template <class L>
    struct Listener {
        Engine::Handle<Engine::Component> Owner;
        L* Target;
    };
    template <class L>
    static void Add(std::vector<Listener<L>>& list, Engine::Component* owner, L* listener);
    template <class L, class F>
    void Each(const std::vector<Listener<L>>& listeners, const char* kind, const char* list, const char* remover,
                     const std::string& what, F call);

    static inline Engine::Handle<LevelEditorInputHandler> s_Instance;
    std::vector<Listener<IMouseDownListener>> m_MouseDownListeners;
    std::vector<Listener<IMouseUpListener>> m_MouseUpListeners;
    std::vector<Listener<IMouseDragListener>> m_MouseDragListeners;
    bool m_HasDragPosition = false;
    Engine::Vector2 m_DragPosition;
    std::vector<Listener<IKeyUpListener>> m_KeyUpListeners;
    std::vector<Listener<IKeyDownListener>> m_KeyDownListeners;
    std::vector<Listener<IKeyComboListener>> m_ComboListeners;
    KeyCombo m_KeyCombo;
    bool m_MouseHeld[3] = {false, false, false};
    // Listeners found gone, by the frame they were first found so.
    std::unordered_map<const void*, std::uint64_t> m_GoneSince;
    std::uint64_t m_Frame = 0;
};

} // namespace Velmora::LevelEditor
