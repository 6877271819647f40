#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Animation/AnimationCurve.h"

namespace Velmora::Engine {

// One animated value of a clip: a child path under the animated object ("" is the object itself, "A/B" a
// grandchild by names) and a property. Built-in properties: "position.x|y|z" (local), "rotation.z" (local
// Euler degrees; also x, y), "scale.x|y|z" (local), "color.r|g|b|a" and "alpha" (through a colour binding,
// or the object's sprite renderer), "active" (≥ 0.5 is active). Any other name is a float field reached
// through a setter the owner registers (e.g. "m_DissolveAmount").
struct ClipCurve {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

// A named sprite switch at a time, for flip-book parts of a skeleton-like rig.
struct ClipSpriteKey {
    std::string path;
    float time = 0;
    std::string sprite;
};

// A call to a named method of the owner at a clip time.
struct AnimationEvent {
    float time = 0;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop) : m_name(std::move(name)), m_length(length), m_loop(loop) {}

    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }
    bool Loop() const { return m_loop; }
    void SetLength(float l) { m_length = l > 0 ? l : 0; }
    void SetLoop(bool loop) { m_loop = loop; }
    const std::vector<ClipCurve>& Curves() const { return m_curves; }
    const std::vector<AnimationEvent>& Events() const { return m_events; }
    const std::vector<ClipSpriteKey>& SpriteKeys() const { return m_spriteKeys; }

    // Builder: each call returns the clip for chaining; the length grows to cover every key.
    AnimationClip& Curve(std::string path, std::string property, AnimationCurve curve);
    AnimationClip& Event(float time, std::string function, std::string stringParameter = {}, float floatParameter = 0,
                         int intParameter = 0);
    AnimationClip& SpriteKey(std::string path, float time, std::string sprite);

    // {"name", "length" (defaults to the last key), "loop", "curves":[{"path","property","keys"}],
    //  "events":[{"time","function","string","float","int"}], "sprites":[{"path","time","sprite"}]}.
    // Null (and a "[Animation]" warning) when the shape is wrong.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json);

private:
    void Cover(float t) {
        if (t > m_length) m_length = t;
    }
    std::string m_name;
    float m_length = 0;
    bool m_loop = false;
    std::vector<ClipCurve> m_curves;
    std::vector<AnimationEvent> m_events;
    std::vector<ClipSpriteKey> m_spriteKeys;
};

} // namespace Velmora::Engine
