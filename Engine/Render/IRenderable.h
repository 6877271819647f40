#pragma once

namespace Velmora::Engine {

class RenderContext;
class Camera;

// Anything the render system draws in the sorted pass: sprite, mesh, trail and particle renderers, and UI
// canvases or labels from other modules. Sorting: sorting layer (by the shared order), then sorting order,
// then depth far to near (a larger world z is farther from the camera), then hierarchy order.
class IRenderable {
public:
    virtual ~IRenderable() = default;
    // Enabled, on an active object, and with something to draw.
    virtual bool WantsDraw() const = 0;
    virtual int SortingLayerId() const = 0;
    virtual int SortingOrder() const = 0;
    virtual float SortDepth() const = 0;
    // `camera` is the main camera, or null when there is none (world renderers then draw nothing).
    virtual void Draw(RenderContext& context, const Camera* camera) = 0;
};

} // namespace Velmora::Engine
