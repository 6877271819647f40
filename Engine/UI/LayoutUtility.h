/*
 * Entry point for asking an object how much room it wants, with axis 0 for width and 1 for height.
 */
#pragma once
#include "Engine/UI/RectTransform.h"

namespace Velmora::Engine::UI {

// Reads the combined layout sizes of an object's layout elements.
class LayoutUtility {
public:
    // Zero when no element supplies a value, so callers never see the negative "unset" marker.
    static float GetMinSize(const RectTransform& rt, int axis);
    static float GetPreferredSize(const RectTransform& rt, int axis);
    static float GetFlexibleSize(const RectTransform& rt, int axis);
    static float GetMinWidth(const RectTransform& rt) { return GetMinSize(rt, 0); }
    static float GetPreferredWidth(const RectTransform& rt) { return GetPreferredSize(rt, 0); }
    static float GetMinHeight(const RectTransform& rt) { return GetMinSize(rt, 1); }
    static float GetPreferredHeight(const RectTransform& rt) { return GetPreferredSize(rt, 1); }
};

} // namespace Velmora::Engine::UI
