/*
 * Small stateless helpers for curves, rotation, ranges, colours, rectangles and vectors. They take
 * values and return new ones, leaving the caller's arguments unchanged.
 */
#pragma once
#include <cmath>
#include <stdexcept>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector.h"

namespace Velmora {

class MathUtility {
public:
    // Quadratic Bezier, t not clamped.
    static Engine::Vector3 PointOnBezier(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, float t) {
        // The three weights sum to 1 for any t; at t = 0.5 they are 0.25, 0.5 and 0.25.
        float u = 1 - t;
        return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
    }
    // `vector` turned counter-clockwise by `rotation` degrees about `pivot` in the x-y plane; z is the pivot's.
    static Engine::Vector3 RotateVector2(Engine::Vector3 vector, Engine::Vector3 pivot, float rotation) {
        // Converts degrees to radians, as std::cos and std::sin expect. Turning (1, 0) by 90
        // degrees about the origin gives about (0, 1).
        float theta = rotation * 0.017453292f;
        float dx = vector.x - pivot.x, dy = vector.y - pivot.y;
        float c = std::cos(theta), s = std::sin(theta);
        return {pivot.x + dx * c - dy * s, pivot.y + dy * c + dx * s, pivot.z};
    }
    static float Max(const std::vector<float>& inputs) {
        // The first element seeds the search below, so an empty list throws instead of being read.
        if (inputs.empty()) throw std::out_of_range("Index was outside the bounds of the array.");
        float m = inputs[0];
        for (float v : inputs) m = v > m ? v : m;
        return m;
    }
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        // Not clamped: from 0-10 to 100-200, 5 gives 150 and 15 gives 250. from1 and to1 must
        // differ, or this divides by zero.
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
};

struct ColorExtensions {
    static Engine::Color WithAlpha(Engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
};
struct RectExtensions {
    // Grows toward +x and +y only; the minimum corner stays.
    static Engine::Rect Expand(Engine::Rect r, float amount) { return {r.x, r.y, r.width + amount, r.height + amount}; }
};
struct Vector3Extensions {
    static Engine::Vector3 WithX(Engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static Engine::Vector3 WithY(Engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static Engine::Vector3 WithZ(Engine::Vector3 v, float z) { return {v.x, v.y, z}; }
};

} // namespace Velmora
