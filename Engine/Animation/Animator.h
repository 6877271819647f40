#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/ClipBinder.h"
#include "Engine/Core/Component.h"

namespace Velmora::Engine {

struct AnimatorStateInfo {
    std::int32_t fullPathHash = 0;  // hash of "Layer.State"
    std::int32_t shortNameHash = 0; // hash of "State"
    std::string name;
    float normalizedTime = 0; // time / length; past 1 once a clip has played through (counts loops)
    float length = 0;
    bool loop = false;
    bool IsName(const std::string& n) const {
        return n == name || AnimatorStringToHash(n) == fullPathHash || AnimatorStringToHash(n) == shortNameHash;
    }
};

// Runs an AnimatorController on its object: one current state per layer, advanced by the animation system
// every frame (after the LateUpdate hooks) while enabled, or by hand through Update(dt). Each update: enter
// the default state if none, advance time, take the first transition whose conditions hold (triggers are
// consumed), fire the clip's events crossed in this step (each once), write the clip's values, run state
// update callbacks, then the after-apply hook.
class Animator : public Component {
public:
    static std::int32_t StringToHash(const std::string& s) { return AnimatorStringToHash(s); }

    void SetController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& Controller() const { return m_controller; }

    // Starts a state from its beginning (at a normalised time). `name` may be "State" or "Layer.State"; layer
    // -1 searches every layer. Unknown names log a warning and change nothing; returns whether it played.
    bool Play(const std::string& name, int layer = -1, float normalizedTime = 0.0f);
    bool Play(std::int32_t hash, int layer = -1, float normalizedTime = 0.0f);
    bool HasState(int layer, std::int32_t hash) const;
    bool HasState(const std::string& name) const;

    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int v) { SetFloat(name, static_cast<float>(v)); }

    void Update(float dt);
    int LayerCount() const { return static_cast<int>(m_layers.size()); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    float Speed() const { return m_speed; }
    void SetSpeed(float s) { m_speed = s; }
    bool UsesUnscaledTime() const { return m_unscaled; }
    void SetUsesUnscaledTime(bool u) { m_unscaled = u; }

    // Bindings for clip properties beyond the transform and sprite colour.
    ClipBinder& Binder() { return m_binder; }
    void BindFloat(const std::string& property, std::function<void(float)> setter, const std::string& path = {}) {
        m_binder.BindFloat(path, property, std::move(setter));
    }
    // Animation events call the method registered under the event's function name.
    void RegisterEvent(const std::string& function, std::function<void(const AnimationEvent&)> fn) {
        m_events[function] = std::move(fn);
    }
    // Per-state callbacks (by state name) on entering it and after each update in it.
    void OnStateEnter(const std::string& state, std::function<void(const AnimatorStateInfo&)> fn);
    void OnStateUpdate(const std::string& state, std::function<void(const AnimatorStateInfo&)> fn);
    // Runs after the values of an update are written (scripts adjust or read animated values here).
    void SetAfterApply(std::function<void()> fn) { m_afterApply = std::move(fn); }

    // How many are enabled on active objects: the animation system walks the scene for them only when some are.
    static int EnabledCount() { return s_enabled; }

protected:
    void OnCreate() override;
    // Final: the count must not depend on a subclass calling up.
    void OnEnable() final { ++s_enabled; }
    void OnDisable() final { --s_enabled; }

private:
    static inline int s_enabled = 0;
    struct LayerRun {
        int state = -1;
        float time = 0;
        float eventCursor = -1; // clip time up to which events have fired; <0 before the first step
    };
    const AnimatorStateDef* StateOf(int layer) const;
    int FindState(int layer, std::int32_t hash) const;
    void Enter(int layer, int state, float normalizedTime);
    bool Evaluate(const AnimatorCondition& c) const;
    bool TryTransitions(int layer);
    void RunState(int layer);
    void FireEvents(const AnimationClip& clip, float from, float to);
    AnimatorParameterType TypeOf(const std::string& name, bool& found) const;

    std::shared_ptr<AnimatorController> m_controller;
    std::vector<LayerRun> m_layers;
    std::map<std::string, float> m_params;
    ClipBinder m_binder;
    std::map<std::string, std::function<void(const AnimationEvent&)>> m_events;
    std::map<std::string, std::vector<std::function<void(const AnimatorStateInfo&)>>> m_onEnter, m_onUpdate;
    std::function<void()> m_afterApply;
    std::map<std::string, bool> m_warnedEvents;
    float m_speed = 1.0f;
    bool m_unscaled = false;
};

// Advances animators and skeleton animations every frame (Late phase, before tweens).
class AnimationSystem {
public:
    // Registers the animator and skeleton runners and the tween runner (idempotent).
    static void Install();
    static void Update(float scaledDt, float unscaledDt);
};

} // namespace Velmora::Engine
