#pragma once
#include <string>

#include "Engine/Backend/Input.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Tests {

// A tap on a control by its centre: press in one frame, release in the next (`step` runs one frame).
template <class StepFrame>
void TapControl(Engine::SceneObject& control, StepFrame step) {
    auto* rt = control.GetComponent<Engine::UI::RectTransform>();
    Engine::Rect r = rt->GetRect();
    Engine::Vector3 centre = rt->GetTransform().TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
    Engine::Input::QueuePointer(Engine::PointerPhase::Began, {centre.x, centre.y});
    step();
    Engine::Input::QueuePointer(Engine::PointerPhase::Ended, {centre.x, centre.y});
    step();
}

// The first object named `name` in the tree under `root` (root included), depth first.
inline Engine::SceneObject* FindByName(Engine::SceneObject& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (auto* c : root.Children())
        if (auto* f = FindByName(*c, name)) return f;
    return nullptr;
}

} // namespace Velmora::Tests
