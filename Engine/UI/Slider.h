#pragma once
#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace Velmora::Engine::UI {

// A value between a minimum and a maximum, set by pressing or dragging along the slider's rect. The fill
// rect stretches from the start to the value; the handle rect is anchored at the value.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Event<float> onValueChanged;

    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    void SetRange(float mn, float mx);
    bool WholeNumbers() const { return m_whole; }
    void SetWholeNumbers(bool w) {
        m_whole = w;
        Set(m_value, false);
    }
    Direction GetDirection() const { return m_direction; }
    void SetDirection(Direction d) {
        m_direction = d;
        UpdateVisuals();
    }
    float Value() const { return m_value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float n);
    RectTransform* FillRect() const { return m_fill.Get(); }
    void SetFillRect(RectTransform* r) {
        m_fill = r;
        UpdateVisuals();
    }
    RectTransform* HandleRect() const { return m_handle.Get(); }
    void SetHandleRect(RectTransform* r) {
        m_handle = r;
        UpdateVisuals();
    }

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(Vector2 screen);
    float m_min = 0, m_max = 1, m_value = 0;
    bool m_whole = false;
    Direction m_direction = Direction::LeftToRight;
    Handle<RectTransform> m_fill, m_handle;
};

} // namespace Velmora::Engine::UI
