#pragma once
#include <vector>

#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/IRaycaster.h"

namespace Velmora::Engine::UI {

class InputModule;

// Routes input to UI objects once a frame (right after the platform events): the input module on the same
// object does the work; without window focus nothing is processed. Holds the selected object and the
// merged raycast over every canvas and every registered raycaster.
class EventSystem : public Component {
public:
    // The most recently enabled event system (null when none).
    static EventSystem* Current();
    // External raycasters (card colliders) join the merged raycast; remove them before they die. While any is
    // registered, the current event system claims every press of the frame (Physics::ClaimPointerThisFrame):
    // it delivers presses on world objects itself.
    static void AddRaycaster(IRaycaster* raycaster);
    static void RemoveRaycaster(IRaycaster* raycaster);
    // Every hit at `screen`, topmost first (sorting layer, order, depth, distance). Lays out canvases not yet
    // laid out in this frame first.
    static void RaycastAll(Vector2 screen, std::vector<RaycastResult>& out);
    static RaycastResult RaycastTop(Vector2 screen);

    SceneObject* SelectedObject() const { return m_selected.Get(); }
    void SetSelectedGameObject(SceneObject* object);
    // A modal view opening over everything: the selection leaves whatever the modal covers (anything outside
    // `modalRoot`), so a key's submit cannot reach a control behind it.
    void TakeSelection(SceneObject* modalRoot);
    // Whether a control is covered where it stands: the topmost hit at its centre is neither the control, a
    // part of it, nor one of its parents. Objects without a rect are never covered.
    static bool Covered(SceneObject* control);
    bool AlreadySelecting() const { return m_selecting; }
    InputModule* CurrentInputModule() const;
    // Whether a pointer is over an object that a raycast hits (any pointer when id < 0).
    bool IsPointerOverGameObject(int pointerId = -1) const;

    bool sendNavigationEvents = true;
    float pixelDragThreshold = 10.0f;

    // One processing step (the frame calls it; tests may too).
    void Tick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<SceneObject> m_selected;
    bool m_selecting = false;
    FrameLoop::SystemId m_system = 0;
};

} // namespace Velmora::Engine::UI
