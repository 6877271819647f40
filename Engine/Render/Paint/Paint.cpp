/*
 * Turns a pixel position into a colour. At reduces the position to a single number t, by
 * projection on a line or by scaled distance from a centre, and Sample blends the two stops around
 * it. Sample's search depends on stops in ascending order.
 */
#include "Engine/Render/Paint/Paint.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

Paint Paint::Linear(Vector2 from, Vector2 to, std::vector<Stop> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.from = from;
    p.to = to;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::Radial(Vector2 centre, Vector2 radii, std::vector<Stop> stops) {
    Paint p;
    p.kind = Kind::Radial;
    p.from = centre;
    // Keeps the divisions in At finite when a radius is zero or negative.
    p.to = {std::max(radii.x, 1e-3f), std::max(radii.y, 1e-3f)};
    p.stops = std::move(stops);
    return p;
}

Color Paint::Sample(float t) const {
    if (stops.empty()) return color;
    if (t <= stops.front().position) return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].position) {
            float span = stops[i].position - stops[i - 1].position;
            // Stops at 0.2 and 0.6 with t = 0.3 give u = 0.25. Nearly coincident stops jump to the
            // later colour, avoiding a tiny divisor.
            float u = span > 1e-6f ? (t - stops[i - 1].position) / span : 1.0f;
            const Color& a = stops[i - 1].color;
            const Color& b = stops[i].color;
            return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
        }
    }
    return stops.back().color;
}

Color Paint::At(float x, float y) const {
    switch (kind) {
    case Kind::Solid: return color;
    case Kind::Linear: {
        Vector2 d = to - from;
        float len2 = d.SqrLength();
        float t = len2 > 1e-9f ? Vector2::Dot(Vector2{x, y} - from, d) / len2 : 0.0f;
        return Sample(t);
    }
    case Kind::Radial: {
        float dx = (x - from.x) / to.x, dy = (y - from.y) / to.y;
        return Sample(std::sqrt(dx * dx + dy * dy));
    }
    }
    return color;
}

} // namespace Velmora::Engine
