/*
 * Builds animation clips from curves, timed events and sprite keys, either through chained calls
 * or from JSON. FromJson uses the same three adding methods, so loaded and hand-built clips follow
 * the same rules: each addition passes its time to Cover, and events and sprite keys stay sorted
 * by time.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Log/Log.h"

namespace Velmora::Engine {

AnimationClip& AnimationClip::Curve(std::string path, std::string property, AnimationCurve curve) {
    // The end time must be read before the curve is moved into the list on the next line.
    Cover(curve.EndTime());
    m_curves.push_back({std::move(path), std::move(property), std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string function, std::string s, float f, int i) {
    Cover(time);
    m_events.push_back({time, std::move(function), std::move(s), f, i});
    // Sorting after each addition lets callers add events in any order. It is stable, so events at
    // equal times keep the order they were added in: A at 0.5, B at 0.2 and C at 0.5 become B, A,
    // C.
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return *this;
}

AnimationClip& AnimationClip::SpriteKey(std::string path, float time, std::string sprite) {
    Cover(time);
    m_spriteKeys.push_back({std::move(path), time, std::move(sprite)});
    std::stable_sort(m_spriteKeys.begin(), m_spriteKeys.end(),
                     [](const ClipSpriteKey& a, const ClipSpriteKey& b) { return a.time < b.time; });
    return *this;
}

// Returns null for malformed input after logging a warning; no exception derived from
// std::exception gets out of the parsing block. One bad entry rejects the whole clip, so a caller
// never receives a partly filled one.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) {
        Log::Warning("[Animation] clip is not an object");
        return nullptr;
    }
    try {
        auto clip = std::make_shared<AnimationClip>(j.value("name", std::string()), 0.0f, j.value("loop", false));
        if (auto it = j.find("curves"); it != j.end()) {
            if (!it->is_array()) throw std::runtime_error("\"curves\" is not an array");
            for (auto& c : *it) {
                AnimationCurve curve;
                if (!c.is_object() || !AnimationCurve::FromJson(c.value("keys", nlohmann::json::array()), curve))
                    throw std::runtime_error("bad curve");
                // The path may be left out and is then empty, but the property is required: at()
                // throws when it is missing.
                clip->Curve(c.value("path", std::string()), c.at("property").get<std::string>(), std::move(curve));
            }
        }
        if (auto it = j.find("events"); it != j.end()) {
            if (!it->is_array()) throw std::runtime_error("\"events\" is not an array");
            for (auto& e : *it)
                clip->Event(e.at("time").get<float>(), e.at("function").get<std::string>(),
                            e.value("string", std::string()), e.value("float", 0.0f), e.value("int", 0));
        }
        if (auto it = j.find("sprites"); it != j.end()) {
            if (!it->is_array()) throw std::runtime_error("\"sprites\" is not an array");
            for (auto& s : *it)
                clip->SpriteKey(s.value("path", std::string()), s.at("time").get<float>(),
                                s.at("sprite").get<std::string>());
        }
        // An explicit length is set last, after all the keys have been through Cover.
        if (auto it = j.find("length"); it != j.end()) clip->SetLength(it->get<float>());
        return clip;
    } catch (const std::exception& e) {
        // The name is read again with a type check, because a name that is not a string makes
        // value() throw and may be the very reason for being here.
        auto n = j.find("name");
        std::string name = n != j.end() && n->is_string() ? n->get<std::string>() : std::string();
        Log::Warning("[Animation] malformed clip \"" + name + "\": " + e.what());
        return nullptr;
    }
}

} // namespace Velmora::Engine
