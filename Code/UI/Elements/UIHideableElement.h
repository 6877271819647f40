#pragma once
#include <optional>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::UI::Elements {

// Slides a part of a screen out of view (origin + direction × distance) and back. A move starts from
// wherever the element is, so an interrupted move continues from where it stopped; the events are raised
// when a move starts. An inactive object ignores Hide and Show (not the immediate variants).
class UIHideableElement : public Engine::Component {
public:
    float m_PositioningDuration = 1;
    Engine::AnimationCurve m_PositioningInterpolation = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Vector3 m_HideDirection{};
    float m_HideDistance = 1;

    void Hide();
    void Show() { Show(0); }
    void Show(float delay);
    void HideImmediate();
    void ShowImmediate();
    bool Hidden() const { return m_Hidden; }
    void SetHidden(bool hidden);
    float Duration() const { return m_PositioningDuration; }
    Engine::Event<>& OnHide() { return m_OnHide; }
    Engine::Event<>& OnShow() { return m_OnShow; }
    Engine::Vector3 PositionOrigin() { return EnsurePlaces(), m_PositionOrigin; }
    Engine::Vector3 PositionTarget() { return EnsurePlaces(), m_PositionTarget; }

private:
    // The resting place is taken at first use, with the canvases laid out (a screen is built before its
    // first layout pass, so its elements' world positions are not final when they are created).
    void EnsurePlaces();
    Engine::Vector3 CurrentPosition();
    void SetPosition(Engine::Vector3 p);
    void StopMove();
    Engine::Coroutine PositioningRoutine(Engine::Vector3 start, Engine::Vector3 end, float delay, bool hidden);

    bool m_Hidden = false;
    Engine::CoroutineHandle m_PositioningRoutine;
    Engine::Event<> m_OnHide, m_OnShow;
    bool m_PlacesKnown = false;
    Engine::Vector3 m_PositionOrigin{}, m_PositionTarget{};
};

} // namespace Velmora::UI::Elements
