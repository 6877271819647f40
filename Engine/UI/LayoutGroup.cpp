/*
 * Shared arithmetic for layout groups: gathers the children that take part, stores the group's own
 * totals, and turns alignment and padding into child positions. Positions are measured from the
 * left or top edge of the rect, with axis 0 horizontal and 1 vertical. The child list comes from
 * the horizontal input step, so that step has to run before children are placed.
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/UiComponentCache.h"
#include "Engine/Math/Mathf.h"

namespace Velmora::Engine::UI {
namespace {
float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
} // namespace

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_children.clear();
    for (auto* c : Owner().Children()) {
        if (!c || !c->IsAlive() || !c->ActiveInHierarchy()) continue;
        const UiRoles& roles = UiComponentCache::Of(*c);
        auto* rt = roles.rect;
        if (!rt) continue;
        bool ignore = false;
        // One ignorer that says yes is enough to leave the child out.
        for (auto* i : roles.ignorers) ignore = ignore || i->IgnoreLayout();
        if (!ignore) m_children.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_totalMin[axis] = totalMin;
    m_totalPreferred[axis] = totalPreferred;
    m_totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    // The enum is read as a 3x3 grid in row order: value 5 gives 5 % 3 = 2, so 1.0 (right), and 5
    // / 3 = 1, so 0.5 (middle).
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    float available = Along(Rect()->GetRect().Size(), axis);
    float surplus = available - required;
    // With width 100, padding 10 on both sides and content 60, the surplus is 20, so centred
    // content starts at 10 + 10 = 20. Content that is too large makes the surplus negative and
    // spills over according to the alignment.
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
    SetChildAlongAxis(child, axis, pos, Along(child.GetRect().Size(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float size, float scale) const {
    if (scale == 1.0f) {
        SetChildAlongAxis(child, axis, pos, size);
        return;
    }
    // From the top-left edge, with the scaled extent deciding where the pivot lands.
    Vector2 amin = child.AnchorMin(), amax = child.AnchorMax();
    Vector2 sd = child.SizeDelta(), ap = child.AnchoredPosition(), pivot = child.Pivot();
    if (axis == 0) {
        amin.x = amax.x = 0;
        sd.x = size;
        ap.x = pos + size * pivot.x * scale;
    } else {
        amin.y = amax.y = 1;
        sd.y = size;
        // Y grows upwards while pos counts down from the top, hence the signs. For pos 10, size
        // 100, pivot 0.5 and scale 2 the pivot lands at -110, and the scaled top edge at -110 +
        // 100 = -10.
        ap.y = -pos - size * (1 - pivot.y) * scale;
    }
    child.SetAnchors(amin, amax);
    child.SetSizeDelta(sd);
    child.SetAnchoredPosition(ap);
}

} // namespace Velmora::Engine::UI
