#pragma once

namespace Velmora::Engine {

class AnimationCurve;

// Easing shapes for tweens. Pure functions of normalised time; `Default` is the one ease used wherever a
// caller does not choose (an out-quad: fast start, soft landing).
enum class Ease {
    Default,
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
};

namespace Easing {
// Eased progress for t in [0, 1] (t is clamped). Back eases overshoot outside [0, 1] in between.
float Evaluate(Ease ease, float t);
} // namespace Easing

} // namespace Velmora::Engine
