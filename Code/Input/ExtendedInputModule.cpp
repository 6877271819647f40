/*
 * Decides which pointer presses and clicks go through, turns the arrow keys into timed move events
 * and ends drags while the window is without focus. The scope objects write to static slots that
 * the overrides read, so a scope acts on any instance of the module. OnPointerDownDelivered notes
 * whether the pressed object could be pressed at that moment, and AllowClick uses that note before
 * it checks the click limit. One-shot limits are ended in the two Delivered methods.
 */
#include "Code/Input/ExtendedInputModule.h"

#include <algorithm>

#include <cmath>

#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Selectable.h"

namespace Velmora::UI::Input {

// Scopes are kept by address, so they may be released in any order: closing the first of two
// leaves the other in the list, and input stays disabled.
ExtendedInputModule::InputDisabledScope::InputDisabledScope() { m_InputDisabledScopes.push_back(this); }
ExtendedInputModule::InputDisabledScope::~InputDisabledScope() { Release(); }
void ExtendedInputModule::InputDisabledScope::Release() {
    auto& list = m_InputDisabledScopes;
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) list.erase(it);
}

ExtendedInputModule::PointerDownLimitScope::PointerDownLimitScope(Engine::SceneObject* target, bool releaseOnDown)
    : m_Target(target), m_ReleaseOnDown(releaseOnDown) {
    // The replaced scope is simply forgotten.
    m_PointerDownLimitScope = this;
}
// Releasing always empties the slot, so it never points at a destroyed scope.
ExtendedInputModule::PointerDownLimitScope::~PointerDownLimitScope() { Release(); }
void ExtendedInputModule::PointerDownLimitScope::Release() { m_PointerDownLimitScope = nullptr; }

ExtendedInputModule::PointerClickLimitScope::PointerClickLimitScope(Engine::SceneObject* target, bool releaseOnClick)
    : m_Target(target), m_ReleaseOnClick(releaseOnClick) {
    m_PointerClickLimitScope = this;
}
ExtendedInputModule::PointerClickLimitScope::~PointerClickLimitScope() { Release(); }
void ExtendedInputModule::PointerClickLimitScope::Release() { m_PointerClickLimitScope = nullptr; }

bool ExtendedInputModule::IsInputEnabled() { return m_InputDisabledScopes.empty(); }
int ExtendedInputModule::OpenInputDisabledScopes() { return static_cast<int>(m_InputDisabledScopes.size()); }
bool ExtendedInputModule::HasPointerDownLimit() { return m_PointerDownLimitScope != nullptr; }
bool ExtendedInputModule::HasPointerClickLimit() { return m_PointerClickLimitScope != nullptr; }

// No scope, or a scope without a target, limits nothing. With a target set, a null argument is
// refused because it cannot equal the limit.
bool ExtendedInputModule::ValidPointerDownTarget(Engine::SceneObject* target) {
    if (!m_PointerDownLimitScope) return true;
    Engine::SceneObject* limit = m_PointerDownLimitScope->Target();
    return !limit || limit == target;
}

bool ExtendedInputModule::ValidPointerClickTarget(Engine::SceneObject* target) {
    if (!m_PointerClickLimitScope) return true;
    Engine::SceneObject* limit = m_PointerClickLimitScope->Target();
    return !limit || limit == target;
}

Engine::SceneObject* ExtendedInputModule::FilterPointerDown(Engine::UI::PointerEventData&, Engine::SceneObject* hit) {
    // The check fails only when a scope with a non-null target is set, which is why the message
    // can read that target's name.
    if (hit && !ValidPointerDownTarget(hit)) {
        Engine::Log::Info("<color=yellow>ignoring " + hit->Name() + " pointer down handler .. as down event is limited to: " +
                          m_PointerDownLimitScope->Target()->Name() + "</color>");
        return nullptr;
    }
    return hit;
}

// A Selectable on the object decides alone; without one, the canvas groups are asked.
bool ExtendedInputModule::PressableNow(const Engine::SceneObject& target) {
    if (const auto* control = target.GetComponent<Engine::UI::Selectable>()) return control->IsInteractable();
    return Engine::UI::CanvasGroup::AllowsInteraction(target);
}

void ExtendedInputModule::OnPointerDownDelivered(Engine::UI::PointerEventData& e, Engine::SceneObject* handler) {
    // A press is judged by the moment it began: a popup that was still opening (or holding after its
    // entry) when the finger came down must not take that finger's release as a choice.
    const Engine::SceneObject* press = e.pointerPress.Get();
    // A press that landed on no object counts as pressable, so it leaves no veto behind. The
    // pointer's next press overwrites the entry.
    m_PressBeganPressable[e.pointerId] = !press || PressableNow(*press);
    // Only a press that found a handler uses up a one-shot limit; a press that reached nothing
    // leaves it set.
    if (handler && m_PointerDownLimitScope && m_PointerDownLimitScope->ReleaseOnDown()) m_PointerDownLimitScope->Release();
}

bool ExtendedInputModule::AllowClick(Engine::UI::PointerEventData& e, Engine::SceneObject* target) {
    auto began = m_PressBeganPressable.find(e.pointerId);
    // The veto is spent on this one refusal, and it comes before the click limit is looked at. The
    // message appears only when the target has become pressable since the press, as otherwise a
    // click without effect is to be expected.
    if (began != m_PressBeganPressable.end() && !began->second) {
        began->second = true;
        if (target && PressableNow(*target))
            Engine::Log::Info("<color=yellow>ignoring " + (target ? target->Name() : std::string("(none)")) +
                          " click .. as its press began before it could be pressed</color>");
        return false;
    }
    return ValidPointerClickTarget(target);
}

void ExtendedInputModule::OnClickDelivered(Engine::UI::PointerEventData&, Engine::SceneObject*) {
    if (m_PointerClickLimitScope && m_PointerClickLimitScope->ReleaseOnClick()) m_PointerClickLimitScope->Release();
}

// ---- navigation ----------------------------------------------------------------------------------------

Engine::Vector2 ExtendedInputModule::RawMoveVector() const {
    using Engine::Input;
    // Arrow keys are digital: a held key is a full axis, so a key that went down this frame is at -1 or +1.
    const float x = (Input::KeyHeld("Right") || Input::KeyDown("Right") ? 1.0f : 0.0f) -
                    (Input::KeyHeld("Left") || Input::KeyDown("Left") ? 1.0f : 0.0f);
    const float y = (Input::KeyHeld("Up") || Input::KeyDown("Up") ? 1.0f : 0.0f) -
                    (Input::KeyHeld("Down") || Input::KeyDown("Down") ? 1.0f : 0.0f);
    return {x, y};
}

bool ExtendedInputModule::SendMoveEventToSelectedObject() {
    const float now = static_cast<float>(Engine::Time::UnscaledTime());
    const Engine::Vector2 move = RawMoveVector();
    if (move.x == 0 && move.y == 0) {
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    const bool similarDir = move.x * m_LastMoveVector.x + move.y * m_LastMoveVector.y > 0;
    // With the defaults a held key moves, moves again after 0.5 s, then about every 0.1 s: the
    // first move sets the count to 1, which selects repeatDelay, and the second makes it 2, which
    // selects 1 / 10. Turning to the opposite direction waits only 0.1 s, since the dot product is
    // then negative. A rate of zero or less adds no wait.
    const float wait = similarDir && m_ConsecutiveMoveCount == 1
                           ? repeatDelay
                           : (inputActionsPerSecond > 0 ? 1.0f / inputActionsPerSecond : 0.0f);
    if (!(now > m_PrevActionTime + wait)) return false;

    Engine::UI::AxisEventData axis;
    axis.moveVector = move;
    if (move.x * move.x + move.y * move.y >= MOVE_DEAD_ZONE * MOVE_DEAD_ZONE) {
        // The longer axis wins and a tie goes to the vertical one: Right and Up held together give
        // (1, 1) and move up.
        if (std::abs(move.x) > std::abs(move.y)) axis.moveDir = move.x > 0 ? Engine::UI::MoveDirection::Right : Engine::UI::MoveDirection::Left;
        else axis.moveDir = move.y > 0 ? Engine::UI::MoveDirection::Up : Engine::UI::MoveDirection::Down;
    }
    if (axis.moveDir == Engine::UI::MoveDirection::None) {
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    // The count and the time below move on even when nothing is selected to receive the move.
    if (Engine::UI::EventSystem* es = System(); es && es->SelectedObject())
        Engine::UI::ExecuteEvents::Execute<Engine::UI::IMoveHandler>(es->SelectedObject(),
                                                                     [&](Engine::UI::IMoveHandler& h) { h.OnMove(axis); });
    m_ConsecutiveMoveCount = similarDir ? m_ConsecutiveMoveCount + 1 : 1;
    m_PrevActionTime = now;
    m_LastMoveVector = move;
    return axis.used;
}

// ---- focus -------------------------------------------------------------------------------------------------

void ExtendedInputModule::UpdateModule() {
    if (Engine::Input::HasFocus()) return;
    // A release gives no click and no drop while input is disabled; the drag then ends when input returns.
    if (!IsInputEnabled()) return;
    for (auto& [id, pointer] : m_pointers) {
        if (!pointer.dragging || !pointer.pointerDrag) continue;
        // The raycast is renewed so that the release works with what lies under the pointer now.
        pointer.pointerCurrentRaycast = Engine::UI::EventSystem::RaycastTop(pointer.position);
        ProcessPress(pointer, false, true);
    }
}

} // namespace Velmora::UI::Input
