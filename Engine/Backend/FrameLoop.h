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
    //
    // With FrameDraw::WhenChanged the drawing is recorded first and reaches `draw` only when it differs from
    // the frame last drawn there, or the frame had input, or a redraw was asked for; returns whether it did.
    // Everything else in the frame runs alike, so waits and timers keep their pace on a still screen.
    enum class FrameDraw { Always, WhenChanged };
    static bool RunFrame(float unscaledStep, RenderContext* draw, FrameDraw mode = FrameDraw::Always);
    // The next frame drawn WhenChanged draws even if it looks like the last (the window was exposed, resized,
    // or its surface otherwise lost what was shown).
    static void RequestRedraw();
    // Frames that reached their surface, counted over the process.
    static long long DrawnFrames();

    // Whether the screen stands still: the last frames run WhenChanged (enough of them that at least one
    // recorded the drawing and found it unchanged) drew nothing, had no input and ran no tween, and no
    // coroutine steps frame by frame (Engine/Routines/StillFrames.h). Such a window may sleep until something
    // is due, and then run one frame for all it slept through (RunCatchUpFrame).
    static bool Still();
    // The frame that ends a sleep of `seconds` of unscaled time in which `frames` frames were due (at least 1):
    // time and the frame count advance by all of it, waits counted in frames are resumed for each frame passed,
    // and the drawing is recorded anew, so a change nothing announced shows in this frame. Returns whether it
    // drew.
    static bool RunCatchUpFrame(double seconds, long long frames, RenderContext* draw);
    // Unscaled seconds the current frame stands for: its step, or all a catch-up frame caught up.
    static double FrameSeconds();
    // How long a still screen may sleep from the start of the frame just run: to the next timed wait or due
    // time (Engine/Time/DueTimes.h), at most LONGEST_STILL_SLEEP; 0 when the screen is not still. What no wait
    // announces (a condition polled each frame) is seen at least that often.
    static double StillSleepSeconds();
    static constexpr double LONGEST_STILL_SLEEP = 5.0;

    // While one is open (the start-up's loading), a window frame that drew nothing new is not held to the
    // frame cap: the next frame starts at once. Frames still count one by one, so waits for the next or the
    // end of a frame keep their meaning.
    class UnpacedScope {
    public:
        UnpacedScope();
        ~UnpacedScope();
        UnpacedScope(const UnpacedScope&) = delete;
        UnpacedScope& operator=(const UnpacedScope&) = delete;
    };
    static bool Unpaced();
    static void Draw(RenderContext& target);
    static void ClearSystems();
};

} // namespace Velmora::Engine
