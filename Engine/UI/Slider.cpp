#include "Engine/UI/Slider.h"

#include <cmath>

#include "Engine/Math/Mathf.h"

namespace Velmora::Engine::UI {

void Slider::SetRange(float mn, float mx) {
    m_min = std::fmin(mn, mx);
    m_max = std::fmax(mn, mx);
    Set(m_value, true);
}

float Slider::NormalizedValue() const { return m_max == m_min ? 0.0f : Mathf::InverseLerp(m_min, m_max, m_value); }
void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(m_min, m_max, n)); }

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) v = m_min;
    v = Mathf::Clamp(v, m_min, m_max);
    if (m_whole) v = std::round(v);
    bool changed = v != m_value;
    m_value = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(m_value);
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    bool horizontal = m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft;
    bool reverse = m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    int axis = horizontal ? 0 : 1;
    if (auto* f = m_fill.Get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        if (reverse) (axis == 0 ? mn.x : mn.y) = 1 - n;
        else (axis == 0 ? mx.x : mx.y) = n;
        f->SetAnchors(mn, mx);
    }
    if (auto* h = m_handle.Get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        float p = reverse ? 1 - n : n;
        (axis == 0 ? mn.x : mn.y) = p;
        (axis == 0 ? mx.x : mx.y) = p;
        h->SetAnchors(mn, mx);
    }
}

void Slider::UpdateDrag(Vector2 screen) {
    auto* area = m_handle ? m_handle->ParentRect() : m_fill ? m_fill->ParentRect() : Owner().GetComponent<RectTransform>();
    if (!area) return;
    Vector2 local = area->ScreenToLocal(screen);
    Engine::Rect r = area->GetRect();
    bool horizontal = m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft;
    bool reverse = m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    float n = horizontal ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    n = Mathf::Clamp01(n);
    SetNormalizedValue(reverse ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == PointerButton::Left && IsInteractable()) UpdateDrag(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left && IsInteractable()) UpdateDrag(e.position);
}

} // namespace Velmora::Engine::UI
