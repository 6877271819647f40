#pragma once

namespace Velmora::Engine::StillFrames {

// Unscaled seconds from now until the earliest timed wait (of game or of real seconds) ends; NO_WAIT when no
// coroutine waits on time, or only on game time while the time scale stands at 0.
double SecondsToNextTimedWait();
constexpr double NO_WAIT = 1e30;

// Whether a coroutine waits on the next frame, or began within the last `frames` frames a wait on a condition
// asked each frame: either may be moving something (a fade is a condition that eases a colour frame by frame)
// that has not shown yet, so the screen is not taken for still. A condition that has been asked longer than
// that without anything drawn waits on something else (a view to close) and is asked again after a sleep.
bool AnyFrameWaitWithin(long long frames);

// One frame of a still window's sleep has passed (the clock advanced by it): each wait on a condition is asked
// once, as that frame would have asked it, so a condition that counts frame time (an eased colour, a timer)
// keeps its pace. A condition found met is resumed in the next frame run.
void AskConditionsForPassedFrame();

// The frame about to run stands for `frames` frames more than itself (a window that slept on a still screen):
// its next-frame and end-of-frame waits are resumed once for each of them, as the frames passed would have
// resumed them. Cleared to 0 after the frame.
void SetFramesToCatchUp(long long frames);

} // namespace Velmora::Engine::StillFrames
