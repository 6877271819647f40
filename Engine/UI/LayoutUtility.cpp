/*
 * Reduces the sizes reported by all layout elements on one object to a single number per axis and
 * kind. Disabled components and negative values drop out before priorities are compared.
 */
#include "Engine/UI/LayoutUtility.h"

#include <algorithm>

#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/UiComponentCache.h"

namespace Velmora::Engine::UI {
namespace {
float Combined(const RectTransform& rt, int axis, int which) {
    float best = -1;
    int bestPriority = -1000000;
    for (auto* e : UiComponentCache::Of(rt.Owner()).elements) {
        auto* comp = dynamic_cast<Component*>(e);
        if (comp && !comp->Enabled()) continue;
        float v = which == 0   ? (axis == 0 ? e->MinWidth() : e->MinHeight())
                  : which == 1 ? (axis == 0 ? e->PreferredWidth() : e->PreferredHeight())
                               : (axis == 0 ? e->FlexibleWidth() : e->FlexibleHeight());
        if (v < 0) continue;
        int p = e->LayoutPriority();
        // A value of 50 at priority 1 beats 80 at priority 0; at equal priority the larger, 80,
        // wins.
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) { return std::max(0.0f, Combined(rt, axis, 0)); }
float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
    // Preferred never falls below the minimum: minimum 120 with preferred 80 gives 120.
    return std::max({0.0f, Combined(rt, axis, 0), Combined(rt, axis, 1)});
}
float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) { return std::max(0.0f, Combined(rt, axis, 2)); }

} // namespace Velmora::Engine::UI
