#pragma once
#include "Engine/Core/Component.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Engine::UI {

// Clips the drawing and the raycasts of the object's descendants to its rect (the axis-aligned screen
// bounds of the rect, which is exact for unrotated UI). Graphics that are not maskable are not clipped.
class RectMask : public Component {
public:
    // Extra softness/padding in canvas units: x left, y bottom, z right, w top (positive shrinks).
    Vector4 padding{};

protected:
    void OnCreate() override { RectTransform::Ensure(Owner()); }
};

} // namespace Velmora::Engine::UI
