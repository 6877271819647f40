/*
 * Turns a suit number into a closed outline that a painter can fill. The shapes are written for a
 * height of 1 and placed through a small mapping object that scales and moves each point to its
 * final pixel position. Clubs and spades share one stem, appended to the body in the same path.
 */
#include "Code/Graphics/SuitGlyphs.h"

namespace Velmora::Graphics {

using Engine::Path;
using Engine::Vector2;

namespace {
// Outlines are written in unit-height coordinates centred on the origin and built directly at their
// pixel size, so curves are flattened finely enough for the size they are drawn at.
struct Unit {
    Vector2 centre;
    float height;
    // Both axes scale by the height, which keeps the proportions; y grows downwards. With centre
    // (100, 100) and height 40, u(0, 0.5) is (100, 120).
    Vector2 operator()(float x, float y) const { return {centre.x + x * height, centre.y + y * height}; }
};

Path Stem(const Unit& u) {
    Path p;
    p.MoveTo(u(-0.035f, 0.16f)).LineTo(u(0.035f, 0.16f)).QuadTo(u(0.05f, 0.42f), u(0.2f, 0.5f)).LineTo(u(-0.2f, 0.5f))
        .QuadTo(u(-0.05f, 0.42f), u(-0.035f, 0.16f)).Close();
    return p;
}
} // namespace

// These follow the outlines and must change with them: the heart reaches 0.53 to either side,
// giving 1.06, and the diamond 0.39, giving 0.78.
float SuitGlyphs::Aspect(int suit) {
    switch (suit) {
    case 1: return 1.0f;
    case 2: return 0.78f;
    case 3: return 1.06f;
    case 4: return 1.0f;
    default: return 0.0f;
    }
}

Path SuitGlyphs::For(int suit, Vector2 centre, float height) {
    switch (suit) {
    case 1: return Club(centre, height);
    case 2: return Diamond(centre, height);
    case 3: return Heart(centre, height);
    case 4: return Spade(centre, height);
    default: return {};
    }
}

// The right half mirrors the left, so a control point moved on one side needs the same move, with
// x negated, on the other.
Path SuitGlyphs::Heart(Vector2 centre, float height) {
    const Unit u{centre, height};
    Path p;
    p.MoveTo(u(0, 0.5f))
        .CubicTo(u(-0.12f, 0.36f), u(-0.53f, 0.12f), u(-0.53f, -0.16f))
        .CubicTo(u(-0.53f, -0.38f), u(-0.38f, -0.5f), u(-0.25f, -0.5f))
        .CubicTo(u(-0.12f, -0.5f), u(-0.03f, -0.43f), u(0, -0.3f))
        .CubicTo(u(0.03f, -0.43f), u(0.12f, -0.5f), u(0.25f, -0.5f))
        .CubicTo(u(0.38f, -0.5f), u(0.53f, -0.38f), u(0.53f, -0.16f))
        .CubicTo(u(0.53f, 0.12f), u(0.12f, 0.36f), u(0, 0.5f))
        .Close();
    return p.Normalized();
}

Path SuitGlyphs::Diamond(Vector2 centre, float height) {
    const Unit u{centre, height};
    Path p;
    p.MoveTo(u(0, -0.5f))
        .QuadTo(u(0.16f, -0.2f), u(0.39f, 0))
        .QuadTo(u(0.16f, 0.2f), u(0, 0.5f))
        .QuadTo(u(-0.16f, 0.2f), u(-0.39f, 0))
        .QuadTo(u(-0.16f, -0.2f), u(0, -0.5f))
        .Close();
    return p.Normalized();
}

Path SuitGlyphs::Club(Vector2 centre, float height) {
    const Unit u{centre, height};
    Path p;
    p.AddCircle(u(0, -0.265f), 0.225f * height);
    p.AddCircle(u(-0.255f, 0.075f), 0.225f * height);
    p.AddCircle(u(0.255f, 0.075f), 0.225f * height);
    // Fills in the space between the three lobes. Radii are multiplied by the height by hand,
    // because the mapping object converts points only.
    p.AddCircle(u(0, 0.02f), 0.13f * height);
    p.Append(Stem(u));
    return p.Normalized();
}

Path SuitGlyphs::Spade(Vector2 centre, float height) {
    const Unit u{centre, height};
    Path p;
    p.MoveTo(u(0, -0.5f))
        .CubicTo(u(0.12f, -0.33f), u(0.5f, -0.14f), u(0.5f, 0.1f))
        .CubicTo(u(0.5f, 0.27f), u(0.38f, 0.37f), u(0.25f, 0.37f))
        .CubicTo(u(0.13f, 0.37f), u(0.05f, 0.31f), u(0, 0.2f))
        .CubicTo(u(-0.05f, 0.31f), u(-0.13f, 0.37f), u(-0.25f, 0.37f))
        .CubicTo(u(-0.38f, 0.37f), u(-0.5f, 0.27f), u(-0.5f, 0.1f))
        .CubicTo(u(-0.5f, -0.14f), u(-0.12f, -0.33f), u(0, -0.5f))
        .Close();
    // The stem's top at 0.16 lies above the notch at 0.2, so it overlaps the body and leaves no
    // gap.
    p.Append(Stem(u));
    return p.Normalized();
}

} // namespace Velmora::Graphics
