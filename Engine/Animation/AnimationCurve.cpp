/*
 * Builds keyed curves from code or parsed JSON and samples them as cubic Hermite segments.
 * Whatever route the keys take into a curve, they pass through SortKeys, and Evaluate relies on
 * that time order for its end clamps and its binary search. FromJson collects keys in a local list
 * through ReadKey and hands them over only once all of them were accepted, so a failure leaves the
 * output empty.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Assets/BoundedJson.h"
#include "Engine/Log/Log.h"

namespace Velmora::Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time get slope 0 instead of a division by zero. Keys (0, 1) and (2, 5)
    // give slope 2 on both facing tangents, which makes the cubic a straight line: at time 1 it
    // reads 3.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    m_keys.push_back(key);
    SortKeys();
}

void AnimationCurve::SortKeys() {
    // The sort is stable, so keys sharing a time keep the order they were added in; inside the
    // curve the last of them starts the next segment.
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    // NaN must be caught here: it fails both range tests, and the search below would then return
    // the end iterator.
    if (std::isnan(time) || time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // Time now lies strictly between the first and last key, so the search finds neither begin nor
    // end and the key before it exists.
    auto it = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    // A key with an infinite tangent steps (holds its value until the next key).
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    // The basis works on s from 0 to 1 while tangents are slopes per unit time, hence the factor
    // dt on both tangent terms below.
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

namespace {
bool ReadKey(const nlohmann::json& k, Keyframe& out) {
    if (k.is_array()) {
        if (k.size() < 2) return false;
        for (auto& v : k)
            if (!v.is_number()) return false;
        out.time = k[0].get<float>();
        out.value = k[1].get<float>();
        // A third number alone serves both tangents: [1, 5, 2] arrives and leaves with slope 2.
        out.inTangent = k.size() > 2 ? k[2].get<float>() : 0.0f;
        out.outTangent = k.size() > 3 ? k[3].get<float>() : out.inTangent;
        return true;
    }
    if (!k.is_object()) return false;
    auto num = [&](const char* name, float fallback, bool required, bool& ok) {
        auto it = k.find(name);
        if (it == k.end()) {
            if (required) ok = false;
            return fallback;
        }
        // An optional field may be absent, but one that is present with a non-number still rejects
        // the key.
        if (!it->is_number()) {
            ok = false;
            return fallback;
        }
        return it->get<float>();
    };
    bool ok = true;
    out.time = num("time", 0, true, ok);
    out.value = num("value", 0, true, ok);
    out.inTangent = num("inTangent", 0, false, ok);
    out.outTangent = num("outTangent", 0, false, ok);
    return ok;
}
} // namespace

bool AnimationCurve::FromJson(const nlohmann::json& json, AnimationCurve& out) {
    out = AnimationCurve();
    const nlohmann::json* keys = &json;
    if (json.is_object()) {
        auto it = json.find("keys");
        if (it == json.end()) {
            Log::Warning("[Curve] asset has no \"keys\"");
            return false;
        }
        keys = &*it;
    }
    if (!keys->is_array()) {
        Log::Warning("[Curve] keys are not an array");
        return false;
    }
    std::vector<Keyframe> parsed;
    for (auto& k : *keys) {
        Keyframe key;
        if (!ReadKey(k, key)) {
            Log::Warning("[Curve] malformed key: " + BoundedJson::Excerpt(k));
            return false;
        }
        parsed.push_back(key);
    }
    out = AnimationCurve(std::move(parsed));
    return true;
}

} // namespace Velmora::Engine
