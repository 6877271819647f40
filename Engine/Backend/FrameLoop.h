#pragma once
#include <functional>
#include <string>

namespace Velmora::Engine {

class RenderContext;

// Engine systems that advance with the frame (animation, tweens, particles, HTTP polling, audio) register
// here, and drawing systems register a draw callback. The frame's order is fixed in RunFrame.
enum class FramePhase {
    AfterInput, // step 1: after platform events reached the input module
    Late,       // step 4: after the LateUpdate hooks (animators, tweens, particles)
};

class FrameLoop {
public:
    using SystemId = int;
    static SystemId AddSystem(FramePhase phase, int order, std::function<void()> fn);
    // Draw callbacks run in ascending order.
    static SystemId AddDrawer(int order, std::function<void(RenderContext&)> fn);
    static void Remove(SystemId id);

    // One frame, in this order, on the main thread:
    //  1. platform events → input (already queued by the backend), main-thread work, AfterInput systems;
    //  2. OnStart of components enabled since the last frame, then OnUpdate of all active components;
    //  3. coroutines waiting for the next frame, seconds, a condition or another coroutine;
    //  4. OnLateUpdate, then the Late systems;
    //  5. drawing, when `draw` is given;
    //  6. coroutines waiting for the end of the frame;
    //  7. objects destroyed during the frame are freed.
    static void RunFrame(float unscaledStep, RenderContext* draw);
    static void Draw(RenderContext& target);
    static void ClearSystems();
};

} // namespace Velmora::Engine
