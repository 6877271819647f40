/*
 * Explicit layout sizes written straight into public fields and handed to the layout pass by the
 * getters. No setter sees a write, so the hash of the fields is what shows that a new layout is
 * needed.
 */
#pragma once
#include "Engine/Core/Component.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/LayoutChanges.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Engine::UI {

// Explicit layout sizes for an object (negative = unset), above the sizes its graphics report.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer, public ILayoutFields {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1, preferredWidth = -1, preferredHeight = -1, flexibleWidth = -1,
          flexibleHeight = -1;
    // Highest priority wins for each size separately; a size left at -1 lets a lower priority
    // supply it.
    int layoutPriority = 1;

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
    // Disabling the component drops the exemption as well.
    bool IgnoreLayout() const override { return ignoreLayout && Enabled(); }
    void HashLayoutFields(LayoutFieldHasher& h) const override {
        h.Add(ignoreLayout);
        // A new size field has to join this list, or writes to it leave the hash unchanged.
        for (float v : {minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight}) h.Add(v);
        h.Add(layoutPriority);
    }

protected:
    void OnCreate() override { RectTransform::Ensure(Owner()); }
};

} // namespace Velmora::Engine::UI
