#pragma once
#include <vector>

namespace Velmora::Engine {

class IRenderable;
class RenderContext;

// The sorted world pass: every renderable of an active object is drawn in the order of (sorting layer's
// place in the shared order, sorting order, depth far to near, hierarchy order) after the main camera's
// background is cleared.
class RenderSystem {
public:
    // Registers the drawer on the frame loop (idempotent; call again after FrameLoop::ClearSystems).
    static void Install();
    // The renderables that would draw this frame, in draw order.
    static std::vector<IRenderable*> CollectSorted();
    static void DrawFrame(RenderContext& context);
    // Renderables drawn by the last DrawFrame.
    static int LastDrawCount();
};

} // namespace Velmora::Engine
