/*
 * Works out scroll positions from geometry without moving the scroll view itself. For the vertical
 * position, world corners are brought into the viewport's local space and boxed there, so that
 * content, item and viewport are measured in the same units. The horizontal position counts the
 * children before the target instead.
 */
#include "Code/UI/Helpers/UIExtensions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Engine/Core/Transform.h"

namespace Velmora::UI {

using Engine::Bounds;
using Engine::Vector3;
using Engine::UI::RectTransform;
using Engine::UI::ScrollView;

namespace {
float Component(const Vector3& v, int axis) {
    switch (axis) {
    case 0: return v.x;
    case 1: return v.y;
    case 2: return v.z;
    }
    throw std::out_of_range("Invalid Vector3 index!");
}
} // namespace

Bounds UIExtensions::TransformBoundsTo(RectTransform* source, Engine::Transform& target) {
    if (!source) return {};
    corners = source->GetWorldCorners();
    // Both extremes start from a real corner; starting from zero would stretch the box to the
    // origin.
    Vector3 mn = target.InverseTransformPoint(corners[0]), mx = mn;
    for (const Vector3& c : corners) {
        const Vector3 p = target.InverseTransformPoint(c);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)};
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

RectTransform& UIExtensions::ViewportOf(ScrollView& scrollRect) {
    if (RectTransform* viewport = scrollRect.Viewport()) return *viewport;
    // A scroll view without a viewport of its own is measured by its own rect.
    return *RectTransform::Ensure(scrollRect.Owner());
}

float UIExtensions::NormalizeScrollDistance(ScrollView& scrollRect, int axis, float distance) {
    RectTransform& viewport = ViewportOf(scrollRect);
    const Engine::Vector2 size = viewport.GetRect().Size();
    const Vector3 viewSize{size.x, size.y, 0};
    const Vector3 contentSize =
        scrollRect.Content() ? TransformBoundsTo(scrollRect.Content(), viewport.GetTransform()).Size() : Vector3{};
    const float divisor = Component(contentSize, axis) - Component(viewSize, axis);
    if (std::fabs(divisor) < 1e-6f) return 0;
    // Content 3000 long in a viewport of 1000 can travel 2000, so a distance of 500 gives 0.25.
    return distance / divisor;
}

float UIExtensions::VerticalScrollPosition(ScrollView& scrollRect, RectTransform& target) {
    RectTransform& viewport = ViewportOf(scrollRect);
    const Bounds item = TransformBoundsTo(&target, viewport.GetTransform());
    // Positive for an item below the centre, which lowers the position: 400 below with 2000 of
    // travel turns 1.0 into 0.8.
    const float offset = viewport.GetRect().Center().y - item.center.y;
    return std::clamp(scrollRect.VerticalNormalizedPosition() - NormalizeScrollDistance(scrollRect, 1, offset), 0.0f, 1.0f);
}

float UIExtensions::HorizontalScrollPosition(ScrollView& scrollRect, RectTransform& target) {
    RectTransform& viewport = ViewportOf(scrollRect);
    const float viewportWidth = RectTransformExtensions::GetWorldRect(viewport).width;
    if (viewportWidth <= 0) return 0;
    // Assumes items as wide as the target: at 300 in a viewport of 1200 the step is 0.25, and the
    // third child gets 0.5.
    const float step = RectTransformExtensions::GetWorldRect(target).width / viewportWidth;
    float sum = 0;
    if (RectTransform* content = scrollRect.Content())
        for (Engine::SceneObject* child : content->Owner().Children()) {
            if (child == &target.Owner()) break;
            sum += step;
        }
    return std::clamp(sum, 0.0f, 1.0f);
}

} // namespace Velmora::UI
