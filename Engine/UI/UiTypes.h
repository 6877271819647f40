#pragma once
#include <cmath>

#include "Engine/Core/Transform.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Engine::UI {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. UI world space equals screen pixels with the
// origin at the bottom left, so a canvas element's world matrix maps its local rect straight to the screen.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
                b * o.tx + d * o.ty + ty};
    }
    Affine2 Inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The local pose of a transform (rotation, scale, position) in its parent's space, flattened to 2D.
    static Affine2 FromLocal(const Transform& t) {
        Vector3 s = t.LocalScale();
        Quaternion q = t.LocalRotation();
        Vector3 ex = q * Vector3{s.x, 0, 0}, ey = q * Vector3{0, s.y, 0};
        Vector3 p = t.LocalPosition();
        return {ex.x, ex.y, ey.x, ey.y, p.x, p.y};
    }
};

// Intersection of two rectangles; empty (zero size) when they do not overlap.
inline Rect Intersect(const Rect& r1, const Rect& r2) {
    float x0 = std::fmax(r1.x, r2.x), y0 = std::fmax(r1.y, r2.y);
    float x1 = std::fmin(r1.xMax(), r2.xMax()), y1 = std::fmin(r1.yMax(), r2.yMax());
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    return Rect::MinMax(x0, y0, x1, y1);
}

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Layout padding in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

} // namespace Velmora::Engine::UI
