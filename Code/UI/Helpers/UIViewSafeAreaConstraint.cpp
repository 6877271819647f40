/*
 * Converts the safe area from screen coordinates into offsets from the parent's edges and writes
 * them to the panel. Creation and enabling call Apply directly, while a size change reaches it
 * through a coroutine. The last offsets are remembered, so the size change caused by Apply's own
 * writes leads to a second pass that finds nothing new and stops.
 */
#include "Code/UI/Helpers/UIViewSafeAreaConstraint.h"

#include "Engine/Backend/Input.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI {

using Engine::Vector2;
using Engine::UI::RectTransform;

namespace {
// The single-precision value nearest 1e-10.
constexpr float UNCHANGED_SQUARED_DISTANCE = 9.9999994e-11f;
float SquaredDistance(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
} // namespace

void UIViewSafeAreaConstraint::OnCreate() {
    _rectTransform = Owner().GetComponent<RectTransform>();
    Apply();
}

void UIViewSafeAreaConstraint::OnRectTransformDimensionsChange() {
    // An inactive panel is skipped here and catches up in OnEnable.
    if (Owner().ActiveInHierarchy()) StartCoroutine(ApplyAtEndOfFrame());
}

Engine::Coroutine UIViewSafeAreaConstraint::ApplyAtEndOfFrame() {
    co_await Engine::EndOfFrame{};
    Apply();
}

void UIViewSafeAreaConstraint::Apply() {
    RectTransform* rt = _rectTransform.Get();
    // Leaving before the remembered offsets are touched lets a later call do the work in full.
    if (!rt || !Owner().ActiveInHierarchy() || !rt->GetCanvas()) return;
    RectTransform* parent = rt->ParentRect();
    if (!parent) return;
    // The screen's safe area: the portrait area the design is laid out in, less the insets.
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const float xMin = safe.x, yMin = safe.y, safeW = safe.width, safeH = safe.height;
    const Engine::Rect r = parent->GetRect();
    const Vector2 minLocal = parent->ScreenToLocal({xMin, yMin});
    const Vector2 maxLocal = parent->ScreenToLocal({xMin + safeW, yMin + safeH});
    const Vector2 offsetMin = minLocal - Vector2{r.xMin(), r.yMin()};
    // With the parent's top at 960 and the safe area ending at 880, the top offset is -80.
    const Vector2 offsetMax = maxLocal - Vector2{r.xMax(), r.yMax()};
    // The limit is squared, so it stands for a distance of about 0.00001 units.
    if (SquaredDistance(offsetMin, _lastMin) < UNCHANGED_SQUARED_DISTANCE &&
        SquaredDistance(offsetMax, _lastMax) < UNCHANGED_SQUARED_DISTANCE)
        return;
    _lastMin = offsetMin;
    _lastMax = offsetMax;
    const Vector2 currentMin = rt->OffsetMin(), currentMax = rt->OffsetMax();
    // An ignored side is written back with the offset it already has.
    const float left = m_IgnoreLeft ? currentMin.x : offsetMin.x;
    const float right = m_IgnoreRight ? currentMax.x : offsetMax.x;
    const float bottom = m_IgnoreBottom ? currentMin.y : offsetMin.y;
    const float top = m_IgnoreTop ? currentMax.y : offsetMax.y;
    rt->SetOffsetMin({left, bottom});
    rt->SetOffsetMax({right, top});
}

} // namespace Velmora::UI
