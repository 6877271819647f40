#pragma once
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/IRaycaster.h"

namespace Velmora::Engine::UI {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// The state of one pointer (a finger or a mouse button) as the handlers see it. Objects are handles: a
// destroyed target reads empty.
struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    bool isTouch = false;
    Vector2 position, delta, pressPosition;
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast, pointerPressRaycast;
    Handle<SceneObject> pointerEnter;    // the object the pointer is over (enter handler)
    Handle<SceneObject> pointerPress;    // the object that took the press
    Handle<SceneObject> rawPointerPress; // the object hit at the press, handler or not
    Handle<SceneObject> lastPress;
    Handle<SceneObject> pointerDrag;
    Handle<SceneObject> pointerClick;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    float clickTime = -1000.0f;
    int clickCount = 0;
    bool used = false;
    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.SqrLength() > 0; }
};

// Submit / cancel / update-selected events carry only the "used" flag.
struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
};

enum class MoveDirection { None, Left, Up, Right, Down };

// A navigation move (arrow keys) sent to the selected object.
struct AxisEventData : BaseEventData {
    MoveDirection moveDir = MoveDirection::None;
    Vector2 moveVector;
};

} // namespace Velmora::Engine::UI
