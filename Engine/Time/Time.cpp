#include "Engine/Time/Time.h"

#include <algorithm>

#include "Engine/Time/DueTimes.h"

namespace Velmora::Engine {

void Time::BeginFrame(float unscaledStep) {
    unscaledStep = std::clamp(unscaledStep, 0.0f, MAXIMUM_DELTA);
    ++s_frame;
    s_unscaledDelta = unscaledStep;
    s_delta = unscaledStep * s_timeScale;
    s_unscaledTime += unscaledStep;
    s_time += s_delta;
}

void Time::Reset() {
    s_delta = s_unscaledDelta = 0;
    s_timeScale = 1;
    s_time = s_unscaledTime = s_sceneLoadTime = 0;
    s_frame = 0;
    s_targetFrameRate = 60;
    DueTimes::Clear(); // moments of the frame time that just started again from 0
}

} // namespace Velmora::Engine
