/*
 * Walks a subtree four times, twice per axis: once from the leaves up to gather sizes, once from
 * the root down to apply them. Both walks stop at an object that is dead or inactive, which leaves
 * its whole subtree untouched.
 */
#include "Engine/UI/LayoutRebuilder.h"

#include <algorithm>

#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/UiComponentCache.h"

namespace Velmora::Engine::UI {
namespace {
bool Live(const SceneObject& o) { return o.IsAlive() && o.ActiveInHierarchy(); }

void CalcInputs(SceneObject& o, bool vertical) {
    if (!Live(o)) return;
    // Children go first because a parent's totals may be built from the sizes they report.
    for (auto* c : o.Children())
        if (c) CalcInputs(*c, vertical);
    const UiRoles& roles = UiComponentCache::Of(o);
    if (roles.elements.empty()) return;
    // Copied: an element's calculation may change this object's components.
    auto elements = roles.elements;
    auto components = roles.elementComponents;
    for (size_t i = 0; i < elements.size(); ++i) {
        // Checked inside the loop, as an earlier element may have disabled or destroyed a later
        // one.
        if (!components[i]->IsAlive() || !components[i]->Enabled()) continue;
        if (vertical) elements[i]->CalculateLayoutInputVertical();
        else elements[i]->CalculateLayoutInputHorizontal();
    }
}

void SetLayout(SceneObject& o, bool vertical) {
    if (!Live(o)) return;
    if (const UiRoles& roles = UiComponentCache::Of(o); !roles.controllers.empty()) {
        auto controllers = roles.controllers;
        auto components = roles.controllerComponents;
        for (size_t i = 0; i < controllers.size(); ++i) {
            if (!components[i]->IsAlive() || !components[i]->Enabled()) continue;
            if (vertical) controllers[i]->SetLayoutVertical();
            else controllers[i]->SetLayoutHorizontal();
        }
    }
    // Indexed, with the size read anew each time, so a controller that adds or removes children
    // does not invalidate the loop.
    for (size_t i = 0; i < o.Children().size(); ++i)
        if (auto* c = o.Children()[i]) SetLayout(*c, vertical);
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    SceneObject& o = root.Owner();
    CalcInputs(o, false);
    SetLayout(o, false);
    CalcInputs(o, true);
    SetLayout(o, true);
}

} // namespace Velmora::Engine::UI
