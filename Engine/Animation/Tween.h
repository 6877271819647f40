#pragma once
#include <functional>
#include <memory>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Engine {

class Transform;
class Camera;
class SpriteRenderer;

// One running interpolation. Time is kept apart from value: the tween tracks elapsed time (carrying a
// frame's leftover past the delay into the same step) and hands an eased progress to its apply function.
// The start value is read when the delay ends. A tween belongs to a target object (scene object or
// component) through a handle and ends silently when the target dies.
class Tween {
public:
    using Apply = std::function<void(float eased)>;
    using Capture = std::function<void()>;

    Tween(Handle<Object> target, float duration, Capture capture, Apply apply);

    bool IsAlive() const { return !m_killed && !m_complete; }
    bool IsComplete() const { return m_complete; }
    bool IsKilled() const { return m_killed; }
    float Elapsed() const { return m_elapsed; }
    float Duration() const { return m_duration; }
    float Delay() const { return m_delay; }
    const Handle<Object>& Target() const { return m_target; }

    // Advances by dt seconds; returns whether the tween is still running afterwards.
    bool Step(float dt);
    // Ends at once; with `complete` the end value is applied and the completion callback runs.
    void Kill(bool complete);

private:
    friend class TweenHandle;
    friend class TweenSystem;
    Handle<Object> m_target;
    float m_duration;
    float m_delay = 0;
    float m_elapsed = 0;
    Ease m_ease = Ease::Default;
    std::shared_ptr<AnimationCurve> m_curve; // replaces the ease when set
    bool m_unscaled = false;
    bool m_started = false;
    bool m_complete = false;
    bool m_killed = false;
    Capture m_capture;
    Apply m_apply;
    std::function<void()> m_onComplete;

    float EasedAt(float t) const;
    void Finish();
};

// A plain reference to a tween (it does not keep it running, and reads as finished once the tween ends).
// Setters return the handle for chaining: `Tweens::Move(t, p, 0.3f).SetEase(Ease::OutBack).OnComplete(fn)`.
// Awaiting: `co_await handle.WaitForCompletion();` resumes when the tween completes or is killed.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> t) : m_tween(std::move(t)) {}

    bool IsActive() const;
    bool IsComplete() const;
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetCurve(AnimationCurve curve);
    TweenHandle& SetDelay(float seconds);
    // Runs on unscaled time (menus while the game is paused).
    TweenHandle& SetUpdateUnscaled(bool unscaled = true);
    TweenHandle& OnComplete(std::function<void()> fn);
    void Kill(bool complete = false);

    struct Wait : IWaitCondition {
        std::weak_ptr<Tween> tween;
        bool KeepWaiting() override {
            auto t = tween.lock();
            return t && t->IsAlive() && t->Target();
        }
    };
    Wait WaitForCompletion() const {
        Wait w;
        w.tween = m_tween;
        return w;
    }

private:
    std::weak_ptr<Tween> m_tween;
};

// Owns the right to a tween: kills it (without completing) when destroyed or reassigned.
class TweenKillHandle {
public:
    TweenKillHandle() = default;
    TweenKillHandle(TweenHandle h) : m_handle(h) {}
    ~TweenKillHandle() { m_handle.Kill(false); }
    TweenKillHandle(const TweenKillHandle&) = delete;
    TweenKillHandle& operator=(const TweenKillHandle&) = delete;
    TweenKillHandle(TweenKillHandle&& o) noexcept : m_handle(o.m_handle) { o.m_handle = {}; }
    TweenKillHandle& operator=(TweenKillHandle&& o) noexcept {
        if (this != &o) {
            m_handle.Kill(false);
            m_handle = o.m_handle;
            o.m_handle = {};
        }
        return *this;
    }
    TweenKillHandle& operator=(TweenHandle h) {
        m_handle.Kill(false);
        m_handle = h;
        return *this;
    }
    TweenHandle& Get() { return m_handle; }
    TweenHandle* operator->() { return &m_handle; }
    bool IsActive() const { return m_handle.IsActive(); }
    void Kill(bool complete = false) { m_handle.Kill(complete); }
    // Gives up ownership: the tween keeps running.
    TweenHandle Release() {
        TweenHandle h = m_handle;
        m_handle = {};
        return h;
    }

private:
    TweenHandle m_handle;
};

// The frame's tween runner (Late phase, after the animators).
class TweenSystem {
public:
    // Registers the runner on the frame loop (idempotent; call again after FrameLoop::ClearSystems).
    static void Install();
    static TweenHandle Add(std::shared_ptr<Tween> tween);
    static void Update(float scaledDt, float unscaledDt);
    // Kills every tween whose target is `target` (optionally completing them); returns how many.
    static int KillTweensOf(const Object* target, bool complete = false);
    static void KillAll();
    static size_t RunningCount();
};

// Tween factories. Targets are taken by reference and kept by handle.
namespace Tweens {
TweenHandle Move(Transform& t, Vector3 to, float duration);
TweenHandle MoveLocal(Transform& t, Vector3 to, float duration);
TweenHandle MoveX(Transform& t, float x, float duration);
TweenHandle MoveLocalX(Transform& t, float x, float duration);
TweenHandle MoveY(Transform& t, float y, float duration);
// Euler angles in degrees, interpolated per axis (so 0 → 360 turns once).
TweenHandle Rotate(Transform& t, Vector3 eulerTo, float duration);
TweenHandle RotateLocal(Transform& t, Vector3 eulerTo, float duration);
TweenHandle Scale(Transform& t, Vector3 to, float duration);
TweenHandle Scale(Transform& t, float uniform, float duration);
// Shakes the scale by up to `punch` around its current value, `vibrato` oscillations over the duration,
// each swing shrinking with `elasticity` (0: no swing back past the start, 1: full). Ends exactly at the start.
TweenHandle PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
TweenHandle PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
// Any value through a getter and setter; the target bounds the tween's life.
TweenHandle Float(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration);
TweenHandle FloatFromTo(Object& target, float from, float to, float duration, std::function<void(float)> set);
TweenHandle Vector2To(Object& target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                      float duration);
TweenHandle Vector3To(Object& target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                      float duration);
TweenHandle ColorTo(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                    float duration);
// Alpha only (the colour's rgb stays whatever it is at each step).
TweenHandle Alpha(Object& target, std::function<Color()> get, std::function<void(Color)> set, float to,
                  float duration);
TweenHandle CameraSize(Camera& camera, float to, float duration);
TweenHandle SpriteColor(SpriteRenderer& renderer, Color to, float duration);
TweenHandle SpriteAlpha(SpriteRenderer& renderer, float to, float duration);
// A timer: nothing applied, completion after `duration`.
TweenHandle Delay(Object& target, float duration, std::function<void()> onComplete);
} // namespace Tweens

} // namespace Velmora::Engine
