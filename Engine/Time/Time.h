#pragma once

namespace Velmora::Engine {

// Frame time. Advanced once a frame by the frame loop with the frame's unscaled step.
class Time {
public:
    static float DeltaTime() { return s_delta; }            // scaled
    static float UnscaledDeltaTime() { return s_unscaledDelta; }
    static double TimeSinceStart() { return s_time; }      // scaled, since start
    static double UnscaledTime() { return s_unscaledTime; }
    static double TimeSinceSceneLoad() { return s_time - s_sceneLoadTime; }
    static long long FrameCount() { return s_frame; }
    static float TimeScale() { return s_timeScale; }
    static void SetTimeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }
    // A target of 0 or less is treated as 60.
    static int TargetFrameRate() { return s_targetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_targetFrameRate = fps > 0 ? fps : 60; }
    static float TargetFrameTime() { return 1.0f / static_cast<float>(s_targetFrameRate); }
    // The longest step one frame may advance (a stall does not leap animations).
    static constexpr float MAXIMUM_DELTA = 1.0f / 3.0f;

    static void BeginFrame(float unscaledStep);
    static void MarkSceneLoaded() { s_sceneLoadTime = s_time; }
    static void Reset();

private:
    static inline float s_delta = 0, s_unscaledDelta = 0, s_timeScale = 1;
    static inline double s_time = 0, s_unscaledTime = 0, s_sceneLoadTime = 0;
    static inline long long s_frame = 0;
    static inline int s_targetFrameRate = 60;
};

} // namespace Velmora::Engine
