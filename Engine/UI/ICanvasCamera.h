#pragma once
#include "Engine/UI/UiTypes.h"

namespace Velmora::Engine::UI {

// The camera a world-space canvas is seen through: an orthographic projection of the world plane onto
// the screen (pixels, origin bottom left). The camera component of the rendering side implements it.
class ICanvasCamera {
public:
    virtual ~ICanvasCamera() = default;
    virtual Affine2 WorldToScreen() const = 0;
};

} // namespace Velmora::Engine::UI
