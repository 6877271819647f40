#pragma once
#include <cmath>
#include <vector>

#include "Code/Data/Card/CardModel.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Tools {

// Whether the record `upper`, laid over `lower`, hides part of it, as the table decides a covered card from
// the records' places: one of lower's 17 sample points (four per edge and the centre, pulled 7.5 % toward
// the centre) lies inside upper's face.
inline bool RecordHides(const Data::Card::CardModel& upper, const Data::Card::CardModel& lower) {
    const auto rotate = [](float angle, float x, float y) {
        const float r = angle * 3.14159265f / 180.0f;
        return Engine::Vector2{x * std::cos(r) - y * std::sin(r), x * std::sin(r) + y * std::cos(r)};
    };
    const Engine::Vector2 p = lower.Position();
    const Engine::Vector2 c[4] = {p + rotate(lower.Angle(), 0.5f, 0.775f), p + rotate(lower.Angle(), -0.5f, 0.775f),
                                  p + rotate(lower.Angle(), 0.5f, -0.775f), p + rotate(lower.Angle(), -0.5f, -0.775f)};
    const int edges[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
    std::vector<Engine::Vector2> samples;
    for (const auto& e : edges)
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f}) samples.push_back(c[e[0]] + (c[e[1]] - c[e[0]]) * t);
    samples.push_back(p);
    for (auto point : samples) {
        point = point + (p - point) * 0.075f;
        const Engine::Vector2 local = rotate(-upper.Angle(), point.x - upper.Position().x, point.y - upper.Position().y);
        if (std::abs(local.x) <= 0.5f && std::abs(local.y) <= 0.775f) return true;
    }
    return false;
}

} // namespace Velmora::Tools
