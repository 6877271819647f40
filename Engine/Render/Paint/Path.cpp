/*
 * Builds shapes as lists of points, flattening curves into short straight segments as they are
 * added. m_Contours and m_Closed run in parallel, one flag per contour, and have to grow together.
 * m_Open tells whether the last contour still accepts points; the Add calls clear it first so that
 * each shape gets its own contour. Transforms return changed copies whose contours no longer
 * accept points.
 */
#include "Engine/Render/Paint/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Engine {

namespace {
constexpr float TOLERANCE = 0.25f;

// Segment count grows with the square root of the length, so long curves get finer steps without a
// huge point count: length 100 gives sqrt(400) = 20.
int SegmentsFor(float length) { return std::clamp(static_cast<int>(std::ceil(std::sqrt(length / TOLERANCE))), 2, 128); }
} // namespace

// Drawing after Close begins a new contour at the first point of the previous one, or at the
// origin when there is none.
Path::Contour& Path::Current() {
    if (!m_Open) {
        Vector2 start = m_Contours.empty() || m_Contours.back().empty() ? Vector2{} : m_Contours.back().front();
        m_Contours.push_back({start});
        m_Closed.push_back(false);
        m_Open = true;
    }
    return m_Contours.back();
}

Path& Path::MoveTo(Vector2 p) {
    m_Contours.push_back({p});
    m_Closed.push_back(false);
    m_Open = true;
    return *this;
}

Path& Path::LineTo(Vector2 p) {
    Current().push_back(p);
    return *this;
}

Path& Path::QuadTo(Vector2 c, Vector2 e) {
    Contour& contour = Current();
    // Copied by value, since the push_back calls below may reallocate the contour.
    Vector2 s = contour.back();
    int n = SegmentsFor(Vector2::Distance(s, c) + Vector2::Distance(c, e));
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / n, u = 1 - t;
        contour.push_back(s * (u * u) + c * (2 * u * t) + e * (t * t));
    }
    return *this;
}

Path& Path::CubicTo(Vector2 c1, Vector2 c2, Vector2 e) {
    Contour& contour = Current();
    Vector2 s = contour.back();
    int n = SegmentsFor(Vector2::Distance(s, c1) + Vector2::Distance(c1, c2) + Vector2::Distance(c2, e));
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / n, u = 1 - t;
        contour.push_back(s * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + e * (t * t * t));
    }
    return *this;
}

// Angles are in radians and run clockwise on screen when increasing, as y points down. On an open
// contour the arc's first point is joined to the current one by a straight line.
Path& Path::ArcTo(Vector2 centre, float radius, float a0, float a1) {
    Vector2 first{centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)};
    if (!m_Open) MoveTo(first);
    else Current().push_back(first);
    float sweep = a1 - a0;
    // Steps depend on sweep and radius: a quarter turn at radius 16 gives 1.571 * 8 * 0.5 = 6.28,
    // rounded up to 7.
    int n = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) * std::sqrt(std::max(radius, 0.5f) / TOLERANCE) * 0.5f)), 2, 256);
    Contour& contour = m_Contours.back();
    for (int i = 1; i <= n; ++i) {
        float a = a0 + sweep * i / n;
        contour.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return *this;
}

// Only sets the flag; the start point is not repeated, so readers of the contour must add the
// closing side themselves.
Path& Path::Close() {
    if (m_Open) m_Closed.back() = true;
    m_Open = false;
    return *this;
}

Path& Path::AddRect(float x, float y, float w, float h) {
    return MoveTo({x, y}).LineTo({x + w, y}).LineTo({x + w, y + h}).LineTo({x, y + h}).Close();
}

Path& Path::AddRoundedRect(float x, float y, float w, float h, float radius) {
    float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    if (r <= 0.01f) return AddRect(x, y, w, h);
    constexpr float PI = std::numbers::pi_v<float>;
    // Makes the first arc start a fresh contour. The later arcs join it, and those joining lines
    // form the straight sides.
    m_Open = false;
    ArcTo({x + w - r, y + r}, r, -PI / 2, 0);
    ArcTo({x + w - r, y + h - r}, r, 0, PI / 2);
    ArcTo({x + r, y + h - r}, r, PI / 2, PI);
    ArcTo({x + r, y + r}, r, PI, 1.5f * PI);
    return Close();
}

Path& Path::AddCircle(Vector2 centre, float radius) { return AddEllipse(centre, radius, radius); }

Path& Path::AddEllipse(Vector2 centre, float rx, float ry) {
    constexpr float PI = std::numbers::pi_v<float>;
    int n = std::clamp(static_cast<int>(std::ceil(2 * PI * std::sqrt(std::max({rx, ry, 0.5f}) / TOLERANCE) * 0.5f)), 8, 512);
    m_Open = false;
    MoveTo({centre.x + rx, centre.y});
    // Stops before the full turn, because Close supplies the side back to the first point.
    for (int i = 1; i < n; ++i) {
        float a = 2 * PI * i / n;
        LineTo({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return Close();
}

Path& Path::AddPolygon(const std::vector<Vector2>& points) {
    if (points.empty()) return *this;
    m_Open = false;
    MoveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i]);
    return Close();
}

Path& Path::Append(const Path& other) {
    m_Open = false;
    m_Contours.insert(m_Contours.end(), other.m_Contours.begin(), other.m_Contours.end());
    m_Closed.insert(m_Closed.end(), other.m_Closed.begin(), other.m_Closed.end());
    return *this;
}

Path Path::Translated(Vector2 offset) const {
    Path out = *this;
    out.m_Open = false;
    for (auto& c : out.m_Contours)
        for (auto& p : c) p += offset;
    return out;
}

Path Path::Scaled(Vector2 f, Vector2 about) const {
    Path out = *this;
    out.m_Open = false;
    for (auto& c : out.m_Contours)
        for (auto& p : c) p = about + Vector2::Scale(p - about, f);
    return out;
}

Path Path::Rotated(float radians, Vector2 about) const {
    Path out = *this;
    out.m_Open = false;
    float cs = std::cos(radians), sn = std::sin(radians);
    for (auto& c : out.m_Contours)
        for (auto& p : c) {
            Vector2 d = p - about;
            // Positive angles turn x towards y: (1, 0) rotated by a quarter turn becomes (0, 1),
            // which is clockwise on screen.
            p = about + Vector2{d.x * cs - d.y * sn, d.x * sn + d.y * cs};
        }
    return out;
}

// Reverses contours of negative area so that all wind alike and overlaps merge under the non-zero
// rule. A hole made by opposite winding gets filled as a result.
Path Path::Normalized() const {
    Path out = *this;
    out.m_Open = false;
    for (auto& c : out.m_Contours) {
        float area = 0;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const Vector2 p = c[i], q = c[(i + 1) % c.size()];
            area += p.x * q.y - q.x * p.y;
        }
        if (area < 0) std::reverse(c.begin(), c.end());
    }
    return out;
}

// A contour needs two points to count, so a path with only a MoveTo is empty even though Bounds
// includes its point.
bool Path::Empty() const {
    return std::all_of(m_Contours.begin(), m_Contours.end(), [](const Contour& c) { return c.size() < 2; });
}

void Path::Bounds(Vector2& min, Vector2& max) const {
    bool any = false;
    min = max = {};
    for (const auto& c : m_Contours)
        for (const auto& p : c) {
            // The first point replaces the zero defaults; otherwise the origin would always be
            // part of the box. Without points both corners stay at zero.
            if (!any) { min = max = p; any = true; continue; }
            min.x = std::min(min.x, p.x); min.y = std::min(min.y, p.y);
            max.x = std::max(max.x, p.x); max.y = std::max(max.y, p.y);
        }
}

} // namespace Velmora::Engine
