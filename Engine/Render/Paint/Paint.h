#pragma once
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Engine {

// What a shape is filled with: one colour, or a gradient through colour stops (positions 0..1,
// ascending) along a line or outward from a centre. Coordinates are pixels of the target image.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    struct Stop {
        float position;
        Color color;
    };

    Kind kind = Kind::Solid;
    Color color = Color::White();
    std::vector<Stop> stops;
    Vector2 from{}, to{};   // linear: the line; radial: centre (from) and radii (to.x, to.y)

    Paint() = default;
    Paint(Color c) : color(c) {} // NOLINT: a colour is a paint

    static Paint Solid(Color c) { return Paint(c); }
    static Paint Linear(Vector2 from, Vector2 to, std::vector<Stop> stops);
    static Paint Linear(Vector2 from, Vector2 to, Color a, Color b) { return Linear(from, to, {{0, a}, {1, b}}); }
    // Elliptical radial gradient; position 1 is reached at (centre ± radii).
    static Paint Radial(Vector2 centre, Vector2 radii, std::vector<Stop> stops);

    // The colour at a pixel centre.
    Color At(float x, float y) const;
    // The colour at a gradient position t (clamped), for any kind.
    Color Sample(float t) const;
};

} // namespace Velmora::Engine
