#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Velmora::Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A keyed curve: cubic Hermite segments between keys (sorted by time), each key with an in and an out
// tangent (slope per unit time; flat, 0, unless given). Before the first key and after the last the curve
// holds the end value (clamped). An empty curve reads 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: v0 + (v1 - v0)(3s² − 2s³) for s the normalised time.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    bool Empty() const { return m_keys.empty(); }
    // Time of the first and last key (0 when empty).
    float StartTime() const { return m_keys.empty() ? 0.0f : m_keys.front().time; }
    float EndTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

    // From a parsed asset: {"keys":[{"time":0,"value":0,"inTangent":0,"outTangent":0}, ...]} or a bare array
    // of keys; also [t, v] or [t, v, in, out] arrays per key. Returns false (curve left empty, a "[Curve]"
    // warning logged) when the shape is wrong.
    static bool FromJson(const nlohmann::json& json, AnimationCurve& out);

private:
    void SortKeys();
    std::vector<Keyframe> m_keys;
};

} // namespace Velmora::Engine
