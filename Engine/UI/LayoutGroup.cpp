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
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    float available = Along(Rect()->GetRect().Size(), axis);
    float surplus = available - required;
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
        ap.y = -pos - size * (1 - pivot.y) * scale;
    }
    child.SetAnchors(amin, amax);
    child.SetSizeDelta(sd);
    child.SetAnchoredPosition(ap);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& pref, float& flex) const {
    if (!controlSize) {
        min = Along(child.GetRect().Size(), axis);
        pref = min;
        flex = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPref = combinedPadding, totalFlex = 0;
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
    if (!alongOther && !m_children.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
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
    std::vector<RectTransform*> order = m_children;
    if (reverseArrangement) std::reverse(order.begin(), order.end());
    if (alongOther) {
        float inner = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (auto* child : order) {
            float min, pref, flex;
            GetChildSizes(*child, axis, control, expand, min, pref, flex);
            float scale = scaleOf(child);
            float required = Mathf::Clamp(inner, min, flex > 0 ? size : pref);
            float start = StartOffset(axis, required * scale);
            if (control) SetChildAlongAxisWithScale(*child, axis, start, required, scale);
            else {
                float own = Along(child->GetRect().Size(), axis);
                float offsetInCell = (required - own) * alignment;
                SetChildAlongAxisWithScale(*child, axis, start + offsetInCell * scale, own, scale);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexMultiplier = 0;
    float surplus = size - GetTotalPreferred(axis);
    if (surplus > 0) {
        if (GetTotalFlexible(axis) == 0)
            pos = StartOffset(axis, GetTotalPreferred(axis) - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        else itemFlexMultiplier = surplus / GetTotalFlexible(axis);
    }
    float minMaxLerp = 0;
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
        pos += childSize * scale + spacing;
    }
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(m_children.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) minColumns = preferredColumns = std::max(1, constraintCount);
    else if (constraint == Constraint::FixedRowCount)
        minColumns = preferredColumns = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    else {
        minColumns = n > 0 ? 1 : 0;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float minW = padding.Horizontal() + (cellSize.x + spacing.x) * minColumns - (minColumns > 0 ? spacing.x : 0);
    float prefW =
        padding.Horizontal() + (cellSize.x + spacing.x) * preferredColumns - (preferredColumns > 0 ? spacing.x : 0);
    SetLayoutInputForAxis(minW, prefW, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(m_children.size());
    int rows;
    if (constraint == Constraint::FixedColumnCount) rows = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    else if (constraint == Constraint::FixedRowCount) rows = std::max(1, constraintCount);
    else {
        float width = Rect()->GetRect().width;
        int cellX = std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) /
                                                            (cellSize.x + spacing.x))));
        rows = (n + cellX - 1) / cellX;
    }
    float h = padding.Vertical() + (cellSize.y + spacing.y) * rows - (rows > 0 ? spacing.y : 0);
    SetLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int n = static_cast<int>(m_children.size());
    if (axis == 0) {
        // Sizes first; positions are set in the vertical pass once both counts are known.
        for (auto* c : m_children) {
            c->SetAnchors({0, 1}, {0, 1});
            c->SetSizeDelta(cellSize);
        }
        return;
    }
    Vector2 size = Rect()->GetRect().Size();
    int cellX = 1, cellY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellX = std::max(1, constraintCount);
        cellY = (n + cellX - 1) / cellX;
    } else if (constraint == Constraint::FixedRowCount) {
        cellY = std::max(1, constraintCount);
        cellX = (n + cellY - 1) / cellY;
    } else {
        cellX = cellSize.x + spacing.x <= 0 ? 1 << 30
                : std::max(1, static_cast<int>(std::floor((size.x - padding.Horizontal() + spacing.x + 0.001f) /
                                                          (cellSize.x + spacing.x))));
        cellY = cellSize.y + spacing.y <= 0 ? 1 << 30
                : std::max(1, static_cast<int>(std::floor((size.y - padding.Vertical() + spacing.y + 0.001f) /
                                                          (cellSize.y + spacing.y))));
    }
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMain, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        cellsPerMain = cellX;
        actualX = std::clamp(cellX, 1, std::max(1, n));
        actualY = std::clamp(cellY, 1, (n + cellsPerMain - 1) / cellsPerMain);
        if (constraint != Constraint::Flexible || true) actualY = std::max(1, (n + cellsPerMain - 1) / cellsPerMain);
    } else {
        cellsPerMain = cellY;
        actualY = std::clamp(cellY, 1, std::max(1, n));
        actualX = std::max(1, (n + cellsPerMain - 1) / cellsPerMain);
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == StartAxis::Horizontal) {
            px = i % cellsPerMain;
            py = i / cellsPerMain;
        } else {
            px = i / cellsPerMain;
            py = i % cellsPerMain;
        }
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(*m_children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(*m_children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

} // namespace Velmora::Engine::UI
