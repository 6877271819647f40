/*
 * Maps normalised time to eased progress with one closed formula per shape. It keeps no state, so
 * the same input gives the same result.
 */
#include "Engine/Animation/Ease.h"

#include <cmath>

#include "Engine/Math/Mathf.h"

namespace Velmora::Engine::Easing {
namespace {
constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;
} // namespace

float Evaluate(Ease ease, float t) {
    // The formulas hold for 0 to 1 only; a late frame passing 1.2 gets the end value.
    t = Mathf::Clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::Default:
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
        float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
        // The two halves meet at t = 0.5: 4 * 0.125 is 0.5, and with u = 1 the other branch also
        // gives 0.5.
        if (t < 0.5f) return 4.0f * t * t * t;
        float u = -2.0f * t + 2.0f;
        return 1.0f - u * u * u / 2.0f;
    }
    case Ease::InSine: return 1.0f - std::cos(t * Mathf::PI / 2.0f);
    case Ease::OutSine: return std::sin(t * Mathf::PI / 2.0f);
    case Ease::InOutSine: return -(std::cos(Mathf::PI * t) - 1.0f) / 2.0f;
    // Dips below zero before rising, to about -0.1 near t = 0.42, so callers must accept values
    // outside 0 to 1.
    case Ease::InBack: return (BACK + 1.0f) * t * t * t - BACK * t * t;
    case Ease::OutBack: {
        float u = t - 1.0f;
        return 1.0f + (BACK + 1.0f) * u * u * u + BACK * u * u;
    }
    case Ease::InOutBack: {
        if (t < 0.5f) {
            float u = 2.0f * t;
            return u * u * ((BACK_IN_OUT + 1.0f) * u - BACK_IN_OUT) / 2.0f;
        }
        float u = 2.0f * t - 2.0f;
        return (u * u * ((BACK_IN_OUT + 1.0f) * u + BACK_IN_OUT) + 2.0f) / 2.0f;
    }
    }
    return t;
}

} // namespace Velmora::Engine::Easing
