/*
 * Plays a controller's states on an object and drives all animators and skeletons once per frame.
 * For each layer, Update advances the time, lets RunState fire the crossed events and write the
 * clip's values, then asks TryTransitions for a new state, which Enter installs. All parameters
 * share one float map that conditions read and transitions reset. User callbacks run in the middle
 * of this and may destroy the animator or switch its state, so the code tests a handle to itself
 * after calling out and works on copies of the callbacks.
 */
#include "Engine/Animation/Animator.h"

#include <cmath>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"

namespace Velmora::Engine {

void Animator::OnCreate() { m_binder.SetRoot(&Owner()); }

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    m_controller = std::move(controller);
    m_binder.SetRoot(&Owner());
    // Each layer restarts at state -1, which makes the next Update enter its default state.
    // Parameter values set before this call are dropped in favour of the controller's defaults.
    m_layers.assign(m_controller ? m_controller->layers.size() : 0, LayerRun{});
    m_params.clear();
    if (m_controller)
        for (auto& p : m_controller->parameters) m_params[p.name] = p.defaultValue;
}

// Null means no controller, a layer out of range or a layer that has not entered a state yet.
const AnimatorStateDef* Animator::StateOf(int layer) const {
    if (!m_controller || layer < 0 || layer >= LayerCount()) return nullptr;
    int s = m_layers[static_cast<size_t>(layer)].state;
    auto& states = m_controller->layers[static_cast<size_t>(layer)].states;
    return s >= 0 && s < static_cast<int>(states.size()) ? &states[static_cast<size_t>(s)] : nullptr;
}

// Matches the hash of either "State" or "Layer.State" and returns the first matching index, or -1.
int Animator::FindState(int layer, std::int32_t hash) const {
    if (!m_controller || layer < 0 || layer >= static_cast<int>(m_controller->layers.size())) return -1;
    auto& def = m_controller->layers[static_cast<size_t>(layer)];
    for (size_t i = 0; i < def.states.size(); ++i)
        if (AnimatorStringToHash(def.states[i].name) == hash ||
            AnimatorStringToHash(def.name + "." + def.states[i].name) == hash)
            return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(int layer, std::int32_t hash) const { return FindState(layer, hash) >= 0; }
bool Animator::HasState(const std::string& name) const {
    for (int l = 0; l < LayerCount(); ++l)
        if (HasState(l, AnimatorStringToHash(name))) return true;
    return false;
}

bool Animator::Play(const std::string& name, int layer, float normalizedTime) {
    if (Play(AnimatorStringToHash(name), layer, normalizedTime)) return true;
    Log::Warning("[Animator] " + Owner().Name() + " has no state \"" + name + "\"");
    return false;
}

bool Animator::Play(std::int32_t hash, int layer, float normalizedTime) {
    // A negative layer tries all layers and stops at the first that has the state; otherwise only
    // the given layer is tried. A layer past the end makes the loop run zero times, so the call
    // returns false.
    for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? LayerCount() : std::min(layer + 1, LayerCount())); ++l) {
        int s = FindState(l, hash);
        if (s >= 0) {
            Enter(l, s, normalizedTime);
            return true;
        }
    }
    return false;
}

void Animator::Enter(int layer, int state, float normalizedTime) {
    LayerRun& run = m_layers[static_cast<size_t>(layer)];
    run.state = state;
    const AnimatorStateDef* def = StateOf(layer);
    float len = def && def->clip ? def->clip->Length() : 0.0f;
    run.time = normalizedTime * len;
    // FireEvents takes events strictly after the cursor, so -1 lets an event at time 0 fire.
    // Starting a 2 s clip at 0.5 puts time and cursor at 1, which skips events up to and including
    // 1 s.
    run.eventCursor = normalizedTime > 0 ? run.time : -1.0f;
    auto it = m_onEnter.find(def ? def->name : std::string());
    if (it != m_onEnter.end()) {
        auto info = GetCurrentAnimatorStateInfo(layer);
        // The list is copied because a callback may register another one for this state and so
        // grow the vector being walked.
        auto fns = it->second;
        for (auto& fn : fns) World::Guard("animator state enter", [&] { fn(info); });
    }
}

// An undeclared name also returns Float, so only `found` tells it from a real float parameter.
AnimatorParameterType Animator::TypeOf(const std::string& name, bool& found) const {
    found = false;
    if (m_controller)
        for (auto& p : m_controller->parameters)
            if (p.name == name) {
                found = true;
                return p.type;
            }
    return AnimatorParameterType::Float;
}

// Booleans and triggers are stored as 0 or 1 in the float map, and setting a name the controller
// does not declare simply adds it.
void Animator::SetBool(const std::string& name, bool v) { m_params[name] = v ? 1.0f : 0.0f; }
bool Animator::GetBool(const std::string& name) const {
    auto it = m_params.find(name);
    return it != m_params.end() && it->second != 0.0f;
}
void Animator::SetTrigger(const std::string& name) { m_params[name] = 1.0f; }
void Animator::ResetTrigger(const std::string& name) { m_params[name] = 0.0f; }
void Animator::SetFloat(const std::string& name, float v) { m_params[name] = v; }
float Animator::GetFloat(const std::string& name) const {
    auto it = m_params.find(name);
    return it == m_params.end() ? 0.0f : it->second;
}

// A parameter that was never set reads 0, so IfNot holds for it. Greater and Less are strict: a
// value equal to the threshold passes neither.
bool Animator::Evaluate(const AnimatorCondition& c) const {
    float v = GetFloat(c.parameter);
    switch (c.mode) {
    case ConditionMode::If: return v != 0.0f;
    case ConditionMode::IfNot: return v == 0.0f;
    case ConditionMode::Greater: return v > c.threshold;
    case ConditionMode::Less: return v < c.threshold;
    }
    return false;
}

// Takes the first transition in list order that passes all tests, and at most one per call.
bool Animator::TryTransitions(int layer) {
    const AnimatorStateDef* current = StateOf(layer);
    if (!current) return false;
    auto& def = m_controller->layers[static_cast<size_t>(layer)];
    float len = current->clip ? current->clip->Length() : 0.0f;
    // The time is not wrapped for loops: 5 s into a 2 s clip gives 2.5. A state without a clip or
    // length counts as finished at 1, so exit times up to 1 pass at once.
    float norm = len > 0 ? m_layers[static_cast<size_t>(layer)].time / len : 1.0f;
    for (auto& t : def.transitions) {
        if (!t.from.empty() && t.from != current->name) continue;
        if (t.from.empty() && t.to == current->name) continue; // any-state transitions never restart their target
        // The small margin keeps float rounding from delaying an exit by a frame.
        if (t.hasExitTime && norm + 1e-5f < t.exitTime) continue;
        bool ok = true;
        for (auto& c : t.conditions) ok = ok && Evaluate(c);
        if (!ok) continue;
        int target = FindState(layer, AnimatorStringToHash(t.to));
        if (target < 0) continue;
        bool found;
        // Triggers are consumed only once the target is known to exist, so a transition that is
        // skipped leaves them set. Clearing them before Enter also means a trigger set by an enter
        // callback survives.
        for (auto& c : t.conditions)
            if (TypeOf(c.parameter, found) == AnimatorParameterType::Trigger && found) m_params[c.parameter] = 0.0f;
        Enter(layer, target, 0.0f);
        return true;
    }
    return false;
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    for (const AnimationEvent& e : clip.Events()) {
        // The window excludes its start and includes its end, so neighbouring steps never share an
        // event: one at 0.4 fires in (0.2, 0.4] and not in (0.4, 0.6].
        if (!(e.time > from && e.time <= to)) continue;
        auto it = m_events.find(e.function);
        if (it == m_events.end()) {
            // Each event name without a receiver is reported once per animator, not on every loop
            // of the clip.
            if (!m_warnedEvents[e.function]) {
                m_warnedEvents[e.function] = true;
                Log::Warning("[Animator] " + Owner().Name() + " has no receiver for event \"" + e.function + "\"");
            }
            continue;
        }
        // Calling a copy keeps the function alive if the handler registers a replacement under its
        // own name.
        auto fn = it->second;
        World::Guard("animation event", [&] { fn(e); });
    }
}

// Brings a layer's output up to its current time: first the events between the cursor and that
// time, then the clip's values. It does not advance the time itself, so Update can call it again
// right after a transition.
void Animator::RunState(int l) {
    Handle<Animator> self(this);
    const AnimatorStateDef* state = StateOf(l);
    if (!state) return;
    LayerRun& r = m_layers[static_cast<size_t>(l)];
    const AnimationClip* clip = state->clip.get();
    if (!clip) {
        r.eventCursor = r.time;
        return;
    }
    float len = clip->Length();
    float clipTime;
    float from = r.eventCursor, to = r.time;
    if (clip->Loop() && len > 0) {
        // Every occurrence k·len + event time crossed in (cursor, time], pass by pass in order.
        long long first = static_cast<long long>(std::floor(std::max(from, 0.0f) / len));
        long long last = static_cast<long long>(std::floor(to / len));
        if (last - first > 1000) first = last - 1000; // a huge step over a tiny clip
        for (long long k = first; k <= last && self; ++k) {
            float base = static_cast<float>(k) * len;
            FireEvents(*clip, from - base, to - base);
        }
        // Exactly at the end of a pass this gives 0, so a looping clip shows its first frame
        // there.
        clipTime = std::fmod(to, len);
    } else {
        // Time keeps growing past the end while the window stops at the length. Once the cursor is
        // beyond the length the window is empty, and the end events do not repeat.
        FireEvents(*clip, from, std::min(to, len));
        clipTime = std::min(to, len);
    }
    if (!self || StateOf(l) != state) return; // an event handler replaced the state
    m_layers[static_cast<size_t>(l)].eventCursor = to;
    m_binder.Apply(*clip, clipTime);
}

void Animator::Update(float dt) {
    if (!m_controller || !IsAlive()) return;
    Handle<Animator> self(this);
    for (int l = 0; l < LayerCount() && self; ++l) {
        LayerRun& run = m_layers[static_cast<size_t>(l)];
        // The first update enters the default state, or state 0 when no default is given or its
        // name is not found.
        if (run.state < 0) {
            auto& def = m_controller->layers[static_cast<size_t>(l)];
            if (def.states.empty()) continue;
            int s = def.defaultState.empty() ? 0 : FindState(l, AnimatorStringToHash(def.defaultState));
            Enter(l, s < 0 ? 0 : s, 0.0f);
        }
        const AnimatorStateDef* state = StateOf(l);
        if (!state) continue;
        float step = dt * m_speed * state->speed;
        // Time only moves forward; a zero or negative step leaves the state where it is, though
        // its values are still written.
        if (step > 0) run.time += step;
        // The state plays up to the new time (its end values and end events included) before a transition
        // replaces it; the new state then shows its first frame in the same update.
        RunState(l);
        if (!self) return;
        bool moved = TryTransitions(l);
        if (!self) return;
        if (moved) {
            // The new state stands at time 0 with the cursor at -1, so this writes its first frame
            // and fires its events at 0. It starts to advance in the next update.
            RunState(l);
            if (!self) return;
        }
        state = StateOf(l);
        auto it = m_onUpdate.find(state->name);
        if (it != m_onUpdate.end()) {
            auto info = GetCurrentAnimatorStateInfo(l);
            auto fns = it->second;
            for (auto& fn : fns) World::Guard("animator state update", [&] { fn(info); });
        }
    }
    // Runs once per update, after all layers have written their values.
    if (self && m_afterApply) World::Guard("animator after apply", m_afterApply);
}

// A layer that does not exist yields the default-built info, with empty name and zero hashes.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorStateDef* s = StateOf(layer);
    if (!s) {
        if (m_controller && layer >= 0 && layer < LayerCount()) {
            // Before the first update: report the default state at its start.
            auto& def = m_controller->layers[static_cast<size_t>(layer)];
            if (!def.states.empty()) {
                int i = def.defaultState.empty() ? 0 : FindState(layer, AnimatorStringToHash(def.defaultState));
                s = &def.states[static_cast<size_t>(i < 0 ? 0 : i)];
                info.name = s->name;
                info.fullPathHash = AnimatorStringToHash(def.name + "." + s->name);
                info.shortNameHash = AnimatorStringToHash(s->name);
                info.length = s->clip ? s->clip->Length() : 0.0f;
                info.loop = s->clip && s->clip->Loop();
            }
        }
        return info;
    }
    auto& def = m_controller->layers[static_cast<size_t>(layer)];
    info.name = s->name;
    info.fullPathHash = AnimatorStringToHash(def.name + "." + s->name);
    info.shortNameHash = AnimatorStringToHash(s->name);
    info.length = s->clip ? s->clip->Length() : 0.0f;
    info.loop = s->clip && s->clip->Loop();
    float t = m_layers[static_cast<size_t>(layer)].time;
    // Whole loops stay in the number: 3 s into a 2 s loop reads 1.5. Zero length reads 1, matching
    // how TryTransitions treats it.
    info.normalizedTime = info.length > 0 ? t / info.length : 1.0f;
    return info;
}

void Animator::OnStateEnter(const std::string& state, std::function<void(const AnimatorStateInfo&)> fn) {
    m_onEnter[state].push_back(std::move(fn));
}
void Animator::OnStateUpdate(const std::string& state, std::function<void(const AnimatorStateInfo&)> fn) {
    m_onUpdate[state].push_back(std::move(fn));
}

// ---- system ----

namespace {
FrameLoop::SystemId g_animId = 0;
constexpr int ANIMATION_ORDER = 100;
} // namespace

void AnimationSystem::Install() {
    // Removing the earlier registration keeps a repeated Install from advancing animators twice
    // per frame.
    if (g_animId) FrameLoop::Remove(g_animId);
    g_animId = FrameLoop::AddSystem(FramePhase::Late, ANIMATION_ORDER,
                                    [] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    TweenSystem::Install();
}

void AnimationSystem::Update(float scaledDt, float unscaledDt) {
    // Still screens usually have no animator or skeleton at all: then the scene is not walked for them.
    // Otherwise the animators found are kept until an object tree changes.
    static std::vector<Handle<Animator>> found;
    static std::uint64_t foundAt = 0;
    static bool foundValid = false;
    // The scene is searched again only on first use or when the tree change counter has moved
    // since the last search.
    if (Animator::EnabledCount() > 0 && (!foundValid || foundAt != SceneObject::TreeChanges())) {
        found.clear();
        for (auto* a : SceneManager::FindComponents<Animator>()) found.emplace_back(a);
        foundAt = SceneObject::TreeChanges();
        foundValid = true;
    }
    std::vector<Handle<Animator>> animators;
    if (Animator::EnabledCount() > 0) animators = found;
    // An update may run callbacks that destroy or disable a later animator, so each handle is
    // resolved and checked just before its turn.
    for (auto& h : animators)
        if (Animator* a = h.Get(); a && a->IsActiveAndEnabled())
            a->Update(a->UsesUnscaledTime() ? unscaledDt : scaledDt);
    // Skeletons are looked up after the animators have run, afresh on each call, and always
    // advance by scaled time.
    std::vector<Handle<SkeletonAnimation>> skeletons;
    if (SkeletonAnimation::EnabledCount() > 0)
        for (auto* s : SceneManager::FindComponents<SkeletonAnimation>()) skeletons.emplace_back(s);
    for (auto& h : skeletons)
        if (SkeletonAnimation* s = h.Get(); s && s->IsActiveAndEnabled()) s->Update(scaledDt);
}

} // namespace Velmora::Engine
