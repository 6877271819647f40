#pragma once
#include <vector>

#include "Engine/Math/Vector.h"

namespace Velmora::Engine {

// A 2D outline in pixel coordinates (x right, y down), made of closed or open contours. Curves are
// flattened as they are added, so a path is always a set of polylines; the flattening tolerance is
// a quarter pixel at the scale the curve was given in.
class Path {
public:
    using Contour = std::vector<Vector2>;

    Path& MoveTo(Vector2 p);
    Path& LineTo(Vector2 p);
    Path& QuadTo(Vector2 control, Vector2 end);
    Path& CubicTo(Vector2 c1, Vector2 c2, Vector2 end);
    // Arc of a circle about centre from angle a0 to a1 (radians, measured from +x toward +y).
    Path& ArcTo(Vector2 centre, float radius, float a0, float a1);
    // Marks the current contour closed; a later LineTo starts a new contour at its first point.
    Path& Close();

    // Closed contours of common shapes, wound clockwise on screen.
    Path& AddRect(float x, float y, float w, float h);
    Path& AddRoundedRect(float x, float y, float w, float h, float radius);
    Path& AddCircle(Vector2 centre, float radius);
    Path& AddEllipse(Vector2 centre, float rx, float ry);
    Path& AddPolygon(const std::vector<Vector2>& points);
    Path& Append(const Path& other);

    // Affine copies.
    Path Translated(Vector2 offset) const;
    Path Scaled(Vector2 factors, Vector2 about = {}) const;
    Path Rotated(float radians, Vector2 about) const;
    // A copy with every contour wound the same way, so overlapping pieces unite under the non-zero rule.
    Path Normalized() const;

    // Every contour's points; Closed(i) tells whether contour i is closed (fills treat all as closed).
    const std::vector<Contour>& Contours() const { return m_Contours; }
    bool Closed(std::size_t index) const { return index < m_Closed.size() && m_Closed[index]; }
    bool Empty() const;
    // Axis-aligned bounds of all points: min and max corners (zero when empty).
    void Bounds(Vector2& min, Vector2& max) const;

private:
    Contour& Current();
    std::vector<Contour> m_Contours;
    std::vector<bool> m_Closed;
    bool m_Open = false; // a contour is being built
};

} // namespace Velmora::Engine
