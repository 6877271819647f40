#pragma once
#include <vector>

#include "Engine/Math/Vector.h"

namespace Velmora::Game {

class CardEntity;

// The frame of a card that the obstruction test works with: its world position, the half-sizes of its
// face sprite (pixels / (pixels per unit / local scale) / 2) and its angle about the viewing axis.
struct CardDebugFrame {
    Engine::Vector3 Position;
    float HalfWidth = 0, HalfHeight = 0;
    float Angle = 0;

    // False when the card has no renderer or its face has no sprite.
    static bool Of(const CardEntity& card, CardDebugFrame& frame);
    // The point at offset (dx, dy) from the position, turned by the angle, at the position's z.
    Engine::Vector3 Corner(float dx, float dy) const;
    // The corners A (+, +), B (-, +), C (+, -), D (-, -) at `scale` of the half-sizes, then the points of
    // the edges A to B, B to D, D to C and C to A at 0, 1/4, 1/2 and 3/4 of each: 16 points.
    std::vector<Engine::Vector3> EdgePoints(float scale) const;
    // Points from start toward end at t = 0, 1/resolution, ... while t < 1.
    static std::vector<Engine::Vector3> GeneratePointsBetween(Engine::Vector3 start, Engine::Vector3 end, int resolution);
};

} // namespace Velmora::Game
