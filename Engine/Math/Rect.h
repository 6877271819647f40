/*
 * Provides a 2D rectangle stored as corner and size, and a 3D box stored as centre and half size,
 * with tests and growth for each. Sizes are expected to be non-negative: a negative one puts the
 * maximum below the minimum, and Contains then rejects every point.
 */
#pragma once
#include "Engine/Math/Vector.h"

namespace Velmora::Engine {

// Axis-aligned rectangle: position is the lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 Size() const { return {width, height}; }
    // All four edges count as inside, unlike in Overlaps.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    // Strict comparisons, so rectangles that merely touch do not overlap: one spanning x 0..1 and
    // one spanning 1..2 give false.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    static constexpr Rect MinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
};

// Axis-aligned box by centre and extents.
struct Bounds {
    Vector3 center;
    // Half the size along each axis, not the full size.
    Vector3 extents;
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2.0f; }
    void SetMinMax(Vector3 mn, Vector3 mx) {
        center = (mn + mx) * 0.5f;
        extents = (mx - mn) * 0.5f;
    }
    // A default Bounds is a point at the origin, so growing one keeps the origin inside. To
    // enclose a set of points, start with the centre at the first of them.
    void Encapsulate(Vector3 p) {
        Vector3 mn = Min(), mx = Max();
        SetMinMax({std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)},
                  {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)});
    }
    // The two opposite corners are enough to cover the whole of b.
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.Min());
        Encapsulate(b.Max());
    }
    // The amount is the growth of the full size, so Expand(2) moves each face out by 1.
    void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    bool Contains(Vector3 p) const {
        Vector3 mn = Min(), mx = Max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
    }
};

} // namespace Velmora::Engine
