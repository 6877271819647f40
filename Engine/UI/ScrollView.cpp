#include "Engine/UI/ScrollView.h"

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/Time/Time.h"

namespace Velmora::Engine::UI {
namespace {
// Critically damped approach of `target` over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}
} // namespace

RectTransform* ScrollView::Viewport() const {
    if (auto* v = m_viewport.Get()) return v;
    return Owner().GetComponent<RectTransform>();
}

bool ScrollView::UpdateBounds(Bounds2& view, Bounds2& content) {
    RectTransform* vp = Viewport();
    RectTransform* c = m_content.Get();
    if (!vp || !c) return false;
    Engine::Rect vr = vp->GetRect();
    view = {{vr.x, vr.y}, {vr.xMax(), vr.yMax()}};
    auto corners = c->GetWorldCorners();
    Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (auto& w : corners) {
        Vector2 p = vp->WorldToLocal(w);
        mn = {std::fmin(mn.x, p.x), std::fmin(mn.y, p.y)};
        mx = {std::fmax(mx.x, p.x), std::fmax(mx.y, p.y)};
    }
    // Content smaller than the view is treated as the view's size, placed by the content's pivot.
    Vector2 pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float& a0 = axis == 0 ? mn.x : mn.y;
        float& a1 = axis == 0 ? mx.x : mx.y;
        float v0 = axis == 0 ? view.min.x : view.min.y, v1 = axis == 0 ? view.max.x : view.max.y;
        float diff = (v1 - v0) - (a1 - a0);
        if (diff > 0) {
            float p = axis == 0 ? pivot.x : pivot.y;
            a0 -= diff * p;
            a1 += diff * (1 - p);
        }
    }
    content = {mn, mx};
    return true;
}

Vector2 ScrollView::CalculateOffset(Vector2 delta) {
    Bounds2 view, content;
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted || !UpdateBounds(view, content)) return offset;
    Vector2 mn = content.min + delta, mx = content.max + delta;
    if (horizontal) {
        if (mn.x > view.min.x) offset.x = view.min.x - mn.x;
        else if (mx.x < view.max.x) offset.x = view.max.x - mx.x;
    }
    if (vertical) {
        if (mx.y < view.max.y) offset.y = view.max.y - mx.y;
        else if (mn.y > view.min.y) offset.y = view.min.y - mn.y;
    }
    return offset;
}

float ScrollView::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

void ScrollView::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = m_content.Get();
    if (!c) return;
    Vector2 cur = c->AnchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) c->SetAnchoredPosition(p);
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left) m_velocity = {};
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
    RectTransform* vp = Viewport();
    if (e.button != PointerButton::Left || !vp || !m_content) return;
    // From the press point, so the content stays under the finger past the drag threshold.
    m_pointerStartLocal = vp->ScreenToLocal(e.pressPosition);
    m_contentStart = m_content->AnchoredPosition();
    m_dragging = true;
}

void ScrollView::OnDrag(PointerEventData& e) {
    RectTransform* vp = Viewport();
    if (!m_dragging || e.button != PointerButton::Left || !vp || !m_content) return;
    Vector2 delta = vp->ScreenToLocal(e.position) - m_pointerStartLocal;
    Vector2 position = m_contentStart + delta;
    Vector2 offset = CalculateOffset(position - m_content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds2 view, content;
        UpdateBounds(view, content);
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left) m_dragging = false;
}

void ScrollView::OnScroll(PointerEventData& e) {
    if (!m_content) return;
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // A wheel step up (positive) moves the content down, towards its top end.
    Vector2 position = m_content->AnchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - m_content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollView::OnLateUpdate() {
    RectTransform* c = m_content.Get();
    if (!c) return;
    float dt = static_cast<float>(Time::UnscaledDeltaTime());
    Vector2 offset = CalculateOffset({});
    if (!m_dragging && dt > 0 && (offset != Vector2{} || m_velocity != Vector2{})) {
        Vector2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? position.x : position.y;
            float& v = axis == 0 ? m_velocity.x : m_velocity.y;
            float o = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && o != 0) {
                p = SmoothDamp(p, p + o, v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vector2 o = CalculateOffset(position - c->AnchoredPosition());
            position += o;
        }
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && inertia && dt > 0) {
        Vector2 newVelocity = (c->AnchoredPosition() - m_prevPosition) / dt;
        m_velocity = Vector2::Lerp(m_velocity, newVelocity, Mathf::Clamp01(dt * 10));
    }
    m_prevPosition = c->AnchoredPosition();
    Vector2 n = NormalizedPosition();
    if (n != m_lastNormalized) {
        bool first = m_lastNormalized.x < -0.5f;
        m_lastNormalized = n;
        if (!first) onValueChanged.Raise(n);
    }
}

Vector2 ScrollView::NormalizedPosition() {
    Bounds2 view, content;
    if (!UpdateBounds(view, content)) return {};
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float vmin = axis == 0 ? view.min.x : view.min.y, cmin = axis == 0 ? content.min.x : content.min.y;
        float hidden = (axis == 0 ? content.Size().x - view.Size().x : content.Size().y - view.Size().y);
        float v = hidden <= 0.001f ? (vmin > cmin + 0.001f ? 1.0f : 0.0f) : (vmin - cmin) / hidden;
        (axis == 0 ? out.x : out.y) = v;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(Vector2 p) {
    SetNormalizedAxis(p.x, 0);
    SetNormalizedAxis(p.y, 1);
}

void ScrollView::SetNormalizedAxis(float value, int axis) {
    Bounds2 view, content;
    RectTransform* c = m_content.Get();
    if (!c || !UpdateBounds(view, content)) return;
    float hidden = axis == 0 ? content.Size().x - view.Size().x : content.Size().y - view.Size().y;
    float vmin = axis == 0 ? view.min.x : view.min.y, cmin = axis == 0 ? content.min.x : content.min.y;
    float target = vmin - value * hidden;
    Vector2 pos = c->AnchoredPosition();
    float delta = target - cmin;
    if (std::fabs(delta) <= 0.01f) return;
    (axis == 0 ? pos.x : pos.y) += delta;
    c->SetAnchoredPosition(pos);
    m_velocity = {};
}

} // namespace Velmora::Engine::UI
