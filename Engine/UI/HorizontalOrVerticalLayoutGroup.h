/*
 * Holds the settings and axis routines that row and column groups share. A derived group passes
 * its direction as isVertical and calls CalcAlongAxis before SetChildrenAlongAxis on the same
 * axis, because placing uses the measured totals.
 */
#pragma once
#include "Engine/UI/LayoutGroup.h"

namespace Velmora::Engine::UI {

// Shared arrangement of the horizontal and vertical groups.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Lets children take a share of surplus space even when they ask for none.
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    // When off, a child keeps its size and is only moved within its cell.
    bool childControlWidth = false, childControlHeight = false;
    // Use the children's local scale when measuring and placing them.
    bool childScaleWidth = false, childScaleHeight = false;
    // Reverses placement only; the measured totals do not depend on it.
    bool reverseArrangement = false;

protected:
    void HashGroupFields(LayoutFieldHasher& h) const override {
        h.Add(spacing);
        for (bool b : {childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight,
                       childScaleWidth, childScaleHeight, reverseArrangement})
            h.Add(b);
    }
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min, float& pref,
                       float& flex) const;
};

} // namespace Velmora::Engine::UI
