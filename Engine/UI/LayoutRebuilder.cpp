#include "Engine/UI/LayoutRebuilder.h"

#include <algorithm>

#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/UiComponentCache.h"

namespace Velmora::Engine::UI {
namespace {
bool Live(const SceneObject& o) { return o.IsAlive() && o.ActiveInHierarchy(); }

void CalcInputs(SceneObject& o, bool vertical) {
    if (!Live(o)) return;
    for (auto* c : o.Children())
        if (c) CalcInputs(*c, vertical);
    auto elements = UiComponentCache::Of(o).elements;
    for (auto* e : elements) {
        auto* comp = dynamic_cast<Component*>(e);
        if (comp && (!comp->IsAlive() || !comp->Enabled())) continue;
        if (vertical) e->CalculateLayoutInputVertical();
        else e->CalculateLayoutInputHorizontal();
    }
}

void SetLayout(SceneObject& o, bool vertical) {
    if (!Live(o)) return;
    auto controllers = UiComponentCache::Of(o).controllers;
    for (auto* c : controllers) {
        auto* comp = dynamic_cast<Component*>(c);
        if (comp && (!comp->IsAlive() || !comp->Enabled())) continue;
        if (vertical) c->SetLayoutVertical();
        else c->SetLayoutHorizontal();
    }
    for (size_t i = 0; i < o.Children().size(); ++i)
        if (auto* c = o.Children()[i]) SetLayout(*c, vertical);
}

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

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    SceneObject& o = root.Owner();
    CalcInputs(o, false);
    SetLayout(o, false);
    CalcInputs(o, true);
    SetLayout(o, true);
}

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) { return std::max(0.0f, Combined(rt, axis, 0)); }
float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
    return std::max({0.0f, Combined(rt, axis, 0), Combined(rt, axis, 1)});
}
float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) { return std::max(0.0f, Combined(rt, axis, 2)); }

} // namespace Velmora::Engine::UI
