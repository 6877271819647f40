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

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    SceneObject& o = root.Owner();
    CalcInputs(o, false);
    SetLayout(o, false);
    CalcInputs(o, true);
    SetLayout(o, true);
}

} // namespace Velmora::Engine::UI
