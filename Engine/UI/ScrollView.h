#pragma once
#include "Engine/Core/Event.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Engine::UI {

// Scrolls a content rect inside a viewport (which should carry a RectMask) by dragging and the wheel, with
// inertia and an elastic or clamped edge. The normalised position is 0 at the left/bottom end and 1 at the
// right/top end of the content.
class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    Event<Vector2> onValueChanged;

    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 30.0f;

    RectTransform* Content() const { return m_content.Get(); }
    // Replaces the scrolled content (the old one is left where it is).
    void SetContent(RectTransform* content) {
        m_content = content;
        m_velocity = {};
    }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }
    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 v) { m_velocity = v; }
    void StopMovement() { m_velocity = {}; }
    bool Dragging() const { return m_dragging; }

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void OnCreate() override { RectTransform::Ensure(Owner()); }
    void OnLateUpdate() override;

private:
    struct Bounds2 {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    bool UpdateBounds(Bounds2& view, Bounds2& content);
    Vector2 CalculateOffset(Vector2 delta);
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalizedAxis(float v, int axis);
    static float RubberDelta(float overStretching, float viewSize);

    Handle<RectTransform> m_content, m_viewport;
    Vector2 m_velocity{}, m_pointerStartLocal{}, m_contentStart{}, m_prevPosition{};
    Vector2 m_lastNormalized{-1, -1};
    bool m_dragging = false;
};

} // namespace Velmora::Engine::UI
