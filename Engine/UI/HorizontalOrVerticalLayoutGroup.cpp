/*
 * Measures and places children along one axis at a time, for rows and columns alike. CalcAlongAxis
 * combines the children's sizes into total minimum, preferred and flexible values, and
 * SetChildrenAlongAxis reads those totals back to share out the real size of the rect, so the
 * totals must be current for that axis. Both get child sizes from GetChildSizes, which keeps
 * measuring and placing consistent.
 */
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Velmora::Engine::UI {
namespace {
float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
} // namespace

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& pref, float& flex) const {
    // A child whose size is not controlled reports its current size as both minimum and preferred,
    // so its cell never shrinks below it.
    if (!controlSize) {
        min = Along(child.GetRect().Size(), axis);
        pref = min;
        flex = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives a weight of at least 1, while a child with a larger weight keeps it.
    if (forceExpand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPref = combinedPadding, totalFlex = 0;
    // True when the axis runs across the stacking direction: a row on axis 1 or a column on axis
    // 0.
    bool alongOther = isVertical ^ (axis == 1);
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    for (auto* child : m_children) {
        float min, pref, flex;
        GetChildSizes(*child, axis, control, expand, min, pref, flex);
        if (useScale) {
            Vector3 ls = child->GetTransform().LocalScale();
            float f = axis == 0 ? ls.x : ls.y;
            min *= f;
            pref *= f;
            flex *= f;
        }
        // Across the direction the largest child decides; along it the sizes add up.
        if (alongOther) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPref = std::max(pref + combinedPadding, totalPref);
            totalFlex = std::max(flex, totalFlex);
        } else {
            totalMin += min + spacing;
            totalPref += pref + spacing;
            totalFlex += flex;
        }
    }
    // The loop adds a gap after each child, so the last one is removed: three children of 100 with
    // spacing 10 give 330 - 10 = 320 before padding.
    if (!alongOther && !m_children.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
    // A child's minimum may exceed its preferred size, so the total is raised to keep preferred
    // from falling below minimum.
    totalPref = std::max(totalMin, totalPref);
    SetLayoutInputForAxis(totalMin, totalPref, totalFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = Along(Rect()->GetRect().Size(), axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOther = isVertical ^ (axis == 1);
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    auto scaleOf = [&](RectTransform* c) {
        Vector3 ls = c->GetTransform().LocalScale();
        return useScale ? (axis == 0 ? ls.x : ls.y) : 1.0f;
    };
    // Works on a copy so that reversing does not disturb the order in m_children.
    std::vector<RectTransform*> order = m_children;
    if (reverseArrangement) std::reverse(order.begin(), order.end());
    if (alongOther) {
        float inner = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (auto* child : order) {
            float min, pref, flex;
            GetChildSizes(*child, axis, control, expand, min, pref, flex);
            float scale = scaleOf(child);
            // A flexible child may fill the inner space, others stop at their preferred size: with
            // inner 200, minimum 50 and preferred 120, the result is 200 or 120.
            float required = Mathf::Clamp(inner, min, flex > 0 ? size : pref);
            float start = StartOffset(axis, required * scale);
            if (control) SetChildAlongAxisWithScale(*child, axis, start, required, scale);
            else {
                float own = Along(child->GetRect().Size(), axis);
                // Aligns the unchanged child within its cell: a child of 100 in a cell of 200 at
                // alignment 0.5 moves by 50.
                float offsetInCell = (required - own) * alignment;
                SetChildAlongAxisWithScale(*child, axis, start + offsetInCell * scale, own, scale);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexMultiplier = 0;
    float surplus = size - GetTotalPreferred(axis);
    // Extra space either shifts the whole block by the alignment, when no child is flexible, or is
    // divided by weight: a surplus of 90 over a total of 3 adds 30 per unit.
    if (surplus > 0) {
        if (GetTotalFlexible(axis) == 0)
            pos = StartOffset(axis, GetTotalPreferred(axis) - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        else itemFlexMultiplier = surplus / GetTotalFlexible(axis);
    }
    float minMaxLerp = 0;
    // Places the size between the totals: minimum 100, preferred 300 and size 200 give 0.5, so
    // each child sits halfway between its own two sizes. Equal totals are left out to avoid
    // dividing by zero.
    if (GetTotalMin(axis) != GetTotalPreferred(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMin(axis)) / (GetTotalPreferred(axis) - GetTotalMin(axis)));
    for (auto* child : order) {
        float min, pref, flex;
        GetChildSizes(*child, axis, control, expand, min, pref, flex);
        float scale = scaleOf(child);
        float childSize = Mathf::LerpUnclamped(min, pref, minMaxLerp) + flex * itemFlexMultiplier;
        if (control) SetChildAlongAxisWithScale(*child, axis, pos, childSize, scale);
        else {
            float own = Along(child->GetRect().Size(), axis);
            float offsetInCell = (childSize - own) * alignment;
            SetChildAlongAxisWithScale(*child, axis, pos + offsetInCell * scale, own, scale);
        }
        // Advances by the cell's size and not the child's own, so a child smaller than its cell
        // does not pull the next one closer.
        pos += childSize * scale + spacing;
    }
}

} // namespace Velmora::Engine::UI
