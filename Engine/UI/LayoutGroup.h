/*
 * State and helpers that concrete layout groups build on. The horizontal input step fills the
 * child list, a derived group passes its totals to SetLayoutInputForAxis, and the size getters
 * then report them to whoever lays out this object. Both axes share the one child list, so the
 * vertical steps work on the children found by the last horizontal step.
 */
#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/LayoutChanges.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Engine::UI {

// Base of the layout groups: arranges the active children that do not ignore layout inside the padded
// rect, and reports the sizes it needs to its own parent.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController, public ILayoutFields {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // An override has to call this base version before reading m_children, otherwise it works on
    // the children of an earlier pass.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return m_totalMin[0]; }
    float PreferredWidth() const override { return m_totalPreferred[0]; }
    float FlexibleWidth() const override { return m_totalFlexible[0]; }
    float MinHeight() const override { return m_totalMin[1]; }
    float PreferredHeight() const override { return m_totalPreferred[1]; }
    float FlexibleHeight() const override { return m_totalFlexible[1]; }
    const std::vector<RectTransform*>& RectChildren() const { return m_children; }
    void HashLayoutFields(LayoutFieldHasher& h) const override {
        for (float v : {padding.left, padding.right, padding.top, padding.bottom}) h.Add(v);
        h.Add(childAlignment);
        HashGroupFields(h);
    }

protected:
    void OnCreate() override { RectTransform::Ensure(Owner()); }
    // Derived groups add their own plain fields here; a field left out can be written without the
    // canvas noticing.
    virtual void HashGroupFields(LayoutFieldHasher&) const {}
    // Relies on OnCreate having ensured the RectTransform.
    RectTransform* Rect() const { return Owner().GetComponent<RectTransform>(); }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMin(int axis) const { return m_totalMin[axis]; }
    float GetTotalPreferred(int axis) const { return m_totalPreferred[axis]; }
    float GetTotalFlexible(int axis) const { return m_totalFlexible[axis]; }
    float AlignmentOnAxis(int axis) const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    void SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float size, float scale) const;

    // Non-owning pointers, refreshed only by CalculateLayoutInputHorizontal, so an entry may
    // outlive its child between passes.
    std::vector<RectTransform*> m_children;

private:
    // Index 0 is horizontal, 1 vertical.
    float m_totalMin[2] = {0, 0}, m_totalPreferred[2] = {0, 0}, m_totalFlexible[2] = {0, 0};
};

} // namespace Velmora::Engine::UI
