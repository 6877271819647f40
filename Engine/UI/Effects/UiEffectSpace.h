#pragma once
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/UiTypes.h"

namespace Velmora::Engine::UI {

// Canvas space for effects that leave geometry behind a moving element (trails, particles that stay where
// they were emitted): the local space of the root canvas, in canvas units. Points kept there stay put when
// the element moves and follow the canvas when the window is resized.
class UiEffectSpace {
public:
    // Maps `object`'s local space to its root canvas's local space (identity for the canvas object itself;
    // the whole chain to the top when there is no canvas above).
    static Affine2 CanvasFromLocal(const SceneObject& object);
};

} // namespace Velmora::Engine::UI
