/*
 * Blends two colours channel by channel, alpha included, after clamping t to 0..1.
 */
#include "Engine/Math/Color.h"

#include "Engine/Math/Mathf.h"

namespace Velmora::Engine {
Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace Velmora::Engine
