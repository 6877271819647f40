#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "Engine/Backend/Input.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/PointerEventData.h"

namespace Velmora::Engine::UI {

class EventSystem;

// The pointer input module: turns the frame's pointer samples, scroll and navigation keys into handler
// calls (down, up, click with click count, enter/exit, drag, drop, scroll, submit, cancel). Subclasses
// (the game's gated module) override the hooks below; the default behaviour needs no call to the base.
class InputModule : public Component {
public:
    // Seconds within which a second press on the same object counts as a repeated click.
    static constexpr float CLICK_INTERVAL = 0.3f;

    // One frame of processing; the event system calls it while the module is active and has focus.
    virtual void Process();
    virtual bool ShouldActivateModule() { return IsActiveAndEnabled(); }
    virtual void ActivateModule() { m_active = true; }
    virtual void DeactivateModule();
    // Called each frame before processing, also while the application has no focus (nothing else is).
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() { return true; }
    bool Active() const { return m_active; }

    // The object under the mouse in the last pass.
    SceneObject* FocusedObject() const { return m_focused.Get(); }
    bool IsPointerOverGameObject(int pointerId) const;
    // Pointer data by id: touches by finger id, the mouse as -1 (left), -2 (right), -3 (middle).
    PointerEventData* GetPointerData(int id);

protected:
    // Whether any input is processed this frame.
    virtual bool InputEnabled() const { return true; }
    // A press landed on `hit` (may be null). Return it to proceed, another object to redirect the press, or
    // null to refuse it: no down, no press object, and so no click at the release.
    virtual SceneObject* FilterPointerDown(PointerEventData& /*e*/, SceneObject* hit) { return hit; }
    // Called after a pointer-down was delivered; `handler` is the object that handled it (may be null).
    virtual void OnPointerDownDelivered(PointerEventData& /*e*/, SceneObject* /*handler*/) {}
    // Whether a click may execute on `target`.
    virtual bool AllowClick(PointerEventData& /*e*/, SceneObject* /*target*/) { return true; }
    // Called after a click was delivered to `target`.
    virtual void OnClickDelivered(PointerEventData& /*e*/, SceneObject* /*target*/) {}

    // Steps, for subclasses that reorder processing.
    void ProcessPointerSamples();
    void ProcessPress(PointerEventData& e, bool pressed, bool released);
    void ProcessMove(PointerEventData& e);
    void ProcessDrag(PointerEventData& e);
    void ProcessScroll();
    bool SendUpdateEventToSelectedObject();
    void SendSubmitAndCancel();
    // Arrow keys pressed this frame move the selection; returns whether a move was used.
    virtual bool SendMoveEventToSelectedObject();
    void HandlePointerExitAndEnter(PointerEventData& e, SceneObject* newEnter);
    EventSystem* System() const;

    std::map<int, PointerEventData> m_pointers;
    Handle<SceneObject> m_focused;
    bool m_active = false;
    bool m_mouseSeen = false;
    // What the last hover raycast of a still mouse saw: while nothing moved, changed or was redrawn under
    // it, its result stands.
    struct HoverStamp {
        Vector2 position;
        std::uint64_t transforms = 0, trees = 0, layout = 0, draws = 0;
        bool operator==(const HoverStamp&) const = default;
    };
    std::optional<HoverStamp> m_hoverStamp;
    std::map<int, bool> m_pressRefused;
};

} // namespace Velmora::Engine::UI
