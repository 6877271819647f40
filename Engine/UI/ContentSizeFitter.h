/*
 * Resizes the owner's own rect, one axis at a time, to a size obtained from LayoutUtility. Both
 * layout callbacks go through Fit, which picks the mode for its axis and writes the result without
 * changing the anchors.
 */
#pragma once
#include "Engine/Core/Component.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/LayoutChanges.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Velmora::Engine::UI {

// Sizes its own rect to the minimum or preferred size its layout elements report.
class ContentSizeFitter : public Component, public ILayoutSelfController, public ILayoutFields {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    // Both modes decide the resulting size, so both go into the hash.
    void HashLayoutFields(LayoutFieldHasher& h) const override {
        h.Add(horizontalFit);
        h.Add(verticalFit);
    }

protected:
    void OnCreate() override { RectTransform::Ensure(Owner()); }

private:
    void Fit(int axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        auto* rt = Owner().GetComponent<RectTransform>();
        // An unconstrained axis returns before any write, so it keeps the size it already has.
        if (mode == FitMode::Unconstrained || !rt) return;
        float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
        rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
};

} // namespace Velmora::Engine::UI
