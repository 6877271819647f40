/*
 * Turns mouse input into sideways camera movement. Listeners registered at start receive the
 * middle button's press, which stores the pan's starting values, and each update then works from
 * those values until a button is released. While a drag runs, the update returns before it reads
 * the scroll wheel. Both paths end in MoveTo, which clamps x and passes it to the fixed objects.
 */
#include "Code/LevelEditor/LevelEditorCameraInput.h"

#include <algorithm>

#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Velmora::LevelEditor {

void LevelEditorCameraInput::OnStart() {
    LevelEditorInputHandler::AddMouseDownListener(this, static_cast<IMouseDownListener*>(this));
    LevelEditorInputHandler::AddMouseUpListener(this, static_cast<IMouseUpListener*>(this));
}

void LevelEditorCameraInput::OnDestroy() {
    LevelEditorInputHandler::RemoveListener(static_cast<IMouseDownListener*>(this));
    LevelEditorInputHandler::RemoveListener(static_cast<IMouseUpListener*>(this));
}

float LevelEditorCameraInput::PanLimit() {
    const Engine::Bounds bounds = LevelEditorBoard::FetchBounds();
    return std::max(0.0f, bounds.center.x + bounds.extents.x);
}

void LevelEditorCameraInput::MoveTo(float x, float min, float max) {
    Engine::Transform& t = Owner().GetTransform();
    Engine::Vector3 p = t.Position();
    // std::clamp needs an upper bound no lower than the lower one, so the inner max collapses a
    // reversed range to min.
    p.x = std::clamp(x, min, std::max(min, max));
    t.SetPosition(p);
    for (auto& h : m_FixedTransforms)
        if (auto* object = h.Get()) {
            Engine::Vector3 q = object->GetTransform().Position();
            q.x = p.x;
            object->GetTransform().SetPosition(q);
        }
}

void LevelEditorCameraInput::OnUpdate() {
    if (m_Dragging) {
        const float pointer = LevelEditorInputHandler::PointerPoint().x;
        // Measured from the start of the drag, so rounding doesn't build up: a pointer going from
        // 10 to 15 puts the camera (10 - 15) / 2.5 = -2 from its start.
        MoveTo(m_PanStartCamera + (m_PanStartPointer - pointer) / PAN_SENSITIVITY, m_PanMin, m_PanMax);
        return;
    }
    const float s = Engine::Input::ScrollDelta();
    if (s == 0) return;
    MoveTo(Owner().GetTransform().Position().x + s * SCROLL_STEP, 0, PanLimit());
}

void LevelEditorCameraInput::OnMouseDown(int button, Engine::Vector2 position) {
    if (button != LevelEditorInputHandler::MOUSE_BUTTON_MIDDLE) return;
    m_PanMin = 0;
    // The limit is taken once per drag, so cards moved meanwhile don't shift it.
    m_PanMax = PanLimit();
    m_PanStartCamera = Owner().GetTransform().Position().x;
    m_PanStartPointer = position.x;
    m_Dragging = true;
}

void LevelEditorCameraInput::OnMouseUp(int, Engine::Vector2) { m_Dragging = false; }

} // namespace Velmora::LevelEditor
