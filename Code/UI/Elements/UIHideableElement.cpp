/*
 * Moves an element between its resting place and a hidden place, at once or through a coroutine.
 * Each public operation first fixes the two places, then stops the running move, so two moves
 * never write the position together. SetHidden records the flag and then jumps; an animated move
 * records it at its end.
 */
#include "Code/UI/Elements/UIHideableElement.h"

#include <algorithm>

#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI::Elements {

using Engine::Vector3;

Vector3 UIHideableElement::CurrentPosition() {
    if (auto* rt = Owner().GetComponent<Engine::UI::RectTransform>()) return RectTransformExtensions::WorldPosition(*rt);
    return GetTransform().Position();
}

void UIHideableElement::SetPosition(Vector3 p) { GetTransform().SetPosition(p); }

void UIHideableElement::EnsurePlaces() {
    if (m_PlacesKnown) return;
    m_PlacesKnown = true;
    Engine::UI::Canvas::ForceUpdateCanvases();
    m_PositionOrigin = CurrentPosition();
    m_PositionTarget = m_PositionOrigin + m_HideDirection * m_HideDistance;
}

void UIHideableElement::StopMove() { m_PositioningRoutine.Stop(); }

void UIHideableElement::Hide() {
    EnsurePlaces();
    StopMove();
    // The running move is already stopped here, so an inactive object stays where that move left
    // it and raises no event.
    if (!Owner().ActiveSelf()) return;
    m_OnHide.Raise();
    m_PositioningRoutine = StartCoroutine(PositioningRoutine(CurrentPosition(), m_PositionTarget, 0, true));
}

void UIHideableElement::Show(float delay) {
    EnsurePlaces();
    StopMove();
    if (!Owner().ActiveSelf()) return;
    m_OnShow.Raise();
    m_PositioningRoutine = StartCoroutine(PositioningRoutine(CurrentPosition(), m_PositionOrigin, delay, false));
}

void UIHideableElement::HideImmediate() {
    EnsurePlaces();
    StopMove();
    SetPosition(m_PositionTarget);
    m_OnHide.Raise();
}

void UIHideableElement::ShowImmediate() {
    EnsurePlaces();
    StopMove();
    SetPosition(m_PositionOrigin);
    m_OnShow.Raise();
}

void UIHideableElement::SetHidden(bool hidden) {
    m_Hidden = hidden;
    if (hidden)
        HideImmediate();
    else
        ShowImmediate();
}

Engine::Coroutine UIHideableElement::PositioningRoutine(Vector3 start, Vector3 end, float delay, bool hidden) {
    // The start position was read before this wait, so whatever else moves the element during the
    // delay is overridden by the first step.
    if (delay > 0) co_await Engine::WaitSeconds(delay);
    co_await WaitForDurationWithCallback(m_PositioningDuration, [this, start, end](float elapsed, float duration) {
        // A zero duration counts as finished, which avoids dividing by zero. With the linear
        // curve, 0.25 s of a 1 s move gives 0.25, a quarter of the way.
        const float t = duration > 0 ? elapsed / duration : 1.0f;
        // The clamp cuts off curves that overshoot, so the element never leaves the line between
        // start and end.
        const float c = std::clamp(m_PositioningInterpolation.Evaluate(t), 0.0f, 1.0f);
        SetPosition(start + (end - start) * c);
    });
    // Reached only when the move has run out; a stopped move leaves the earlier value.
    m_Hidden = hidden;
}

} // namespace Velmora::UI::Elements
