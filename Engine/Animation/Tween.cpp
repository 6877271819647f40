/*
 * Runs timed changes of values on engine objects. A factory in Tweens builds a Tween from a
 * capture function, which reads the start value, and an apply function, which writes the value for
 * a given progress; TweenSystem owns it and the caller gets a handle that only observes it. Once a
 * frame Update steps the tweens, which wait out their delay, capture, apply eased progress and
 * finish. Callbacks may add or kill tweens during that pass, so additions wait in a second list
 * and dead tweens are erased only after the loop.
 */
#include "Engine/Animation/Tween.h"

#include <cmath>
#include <vector>

#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Time/Time.h"

namespace Velmora::Engine {

// A negative duration becomes zero, which makes the tween jump to its end on the first step after
// the delay.
Tween::Tween(Handle<Object> target, float duration, Capture capture, Apply apply)
    : m_target(std::move(target)), m_duration(duration > 0 ? duration : 0), m_capture(std::move(capture)),
      m_apply(std::move(apply)) {}

// A non-empty curve wins over the ease. Progress is stretched over the curve's own time range:
// with keys from 1 to 3, progress 0.5 samples the curve at 2.
float Tween::EasedAt(float t) const {
    if (m_curve && !m_curve->Empty()) {
        float a = m_curve->StartTime(), b = m_curve->EndTime();
        return m_curve->Evaluate(a + (b - a) * Mathf::Clamp01(t));
    }
    return Easing::Evaluate(m_ease, t);
}

// Returns whether the tween has more steps to run.
bool Tween::Step(float dt) {
    if (!IsAlive()) return false;
    // The target was destroyed: the tween ends without a last apply and without its completion
    // callback.
    if (!m_target) {
        m_killed = true;
        return false;
    }
    m_elapsed += dt > 0 ? dt : 0;
    if (m_elapsed < m_delay) return true;
    if (!m_started) {
        m_started = true;
        // The start value is read here, after the delay, so the tween sets out from where the
        // target is now and not from where it was at creation.
        if (m_capture) m_capture();
        // The capture runs caller code, which may have destroyed the target or killed this tween.
        if (!m_target || m_killed) return false;
    }
    // Elapsed time includes the delay: with a delay of 0.5 and a duration of 2, an elapsed time of
    // 1.5 gives progress 0.5.
    float t = m_duration > 0 ? (m_elapsed - m_delay) / m_duration : 1.0f;
    if (t >= 1.0f) {
        Finish();
        return false;
    }
    if (m_apply) m_apply(EasedAt(t));
    // The apply function may have killed the tween, so its state is read again.
    return IsAlive();
}

void Tween::Finish() {
    // Writes the exact end value, since the last frame rarely lands on progress 1. A curve that
    // ends at a value other than 1 leaves the target there.
    if (m_apply && m_target) m_apply(EasedAt(1.0f));
    // Set before the callback, so code inside it finds the tween already complete.
    m_complete = true;
    // The target is tested again because the apply above may have destroyed it.
    if (m_onComplete && m_target) {
        // Moved to a local first, so the callback runs at most once and stays valid if it sets a
        // new OnComplete on its own tween.
        auto fn = std::move(m_onComplete);
        m_onComplete = nullptr;
        World::Guard("tween completion", fn);
    }
}

// With `complete` the tween jumps to its end value and runs its callback; without it the target
// stays as it is and no callback runs.
void Tween::Kill(bool complete) {
    if (!IsAlive()) return;
    if (complete && m_target) {
        // A tween still in its delay has no start value yet, and the apply functions interpolate
        // from it, so it is captured before finishing.
        if (!m_started) {
            m_started = true;
            if (m_capture) m_capture();
        }
        Finish();
        return;
    }
    m_killed = true;
}

// ---- handle ----

bool TweenHandle::IsActive() const {
    // The lock fails once the system has dropped the tween, so an old handle simply reports
    // inactive.
    auto t = m_tween.lock();
    return t && t->IsAlive() && t->m_target;
}
bool TweenHandle::IsComplete() const {
    auto t = m_tween.lock();
    return t && t->IsComplete();
}
TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto t = m_tween.lock()) {
        t->m_ease = ease;
        // EasedAt prefers a curve, so one left in place would hide the new ease.
        t->m_curve.reset();
    }
    return *this;
}
TweenHandle& TweenHandle::SetCurve(AnimationCurve curve) {
    if (auto t = m_tween.lock()) t->m_curve = std::make_shared<AnimationCurve>(std::move(curve));
    return *this;
}
// Ignored once the tween has started, since progress is measured from the end of the delay and
// would jump.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto t = m_tween.lock())
        if (!t->m_started) t->m_delay = seconds > 0 ? seconds : 0;
    return *this;
}
TweenHandle& TweenHandle::SetUpdateUnscaled(bool unscaled) {
    // Update reads this flag at each step, so the clock can be switched while the tween runs.
    if (auto t = m_tween.lock()) t->m_unscaled = unscaled;
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto t = m_tween.lock()) t->m_onComplete = std::move(fn);
    return *this;
}
void TweenHandle::Kill(bool complete) {
    if (auto t = m_tween.lock()) t->Kill(complete);
}

// ---- system ----

namespace {
std::vector<std::shared_ptr<Tween>> g_tweens;
std::vector<std::shared_ptr<Tween>> g_added; // added while the runner iterates
bool g_updating = false;
FrameLoop::SystemId g_systemId = 0;
constexpr int TWEEN_ORDER = 200; // after animators (100), before particles (300)
} // namespace

void TweenSystem::Install() {
    // Removes the earlier registration, so installing twice does not step tweens twice a frame.
    if (g_systemId) FrameLoop::Remove(g_systemId);
    g_systemId = FrameLoop::AddSystem(FramePhase::Late, TWEEN_ORDER,
                                      [] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

TweenHandle TweenSystem::Add(std::shared_ptr<Tween> tween) {
    // Built before the move below, which leaves `tween` null. From then on the list is the owner.
    TweenHandle h(tween);
    (g_updating ? g_added : g_tweens).push_back(std::move(tween));
    return h;
}

void TweenSystem::Update(float scaledDt, float unscaledDt) {
    g_updating = true;
    // Tweens added by callbacks go to g_added, so this list does not grow during the loop.
    for (size_t i = 0; i < g_tweens.size(); ++i) {
        auto t = g_tweens[i]; // a callback may kill others; keep this one alive while it steps
        t->Step(t->m_unscaled ? unscaledDt : scaledDt);
    }
    g_updating = false;
    // Erased only now, as removing entries inside the loop would shift the indexes and skip
    // tweens.
    std::erase_if(g_tweens, [](const std::shared_ptr<Tween>& t) { return !t->IsAlive(); });
    // Tweens added during the pass join here and take their first step in the next Update.
    for (auto& t : g_added) g_tweens.push_back(std::move(t));
    g_added.clear();
}

// Returns how many live tweens were killed, including those still waiting in g_added.
int TweenSystem::KillTweensOf(const Object* target, bool complete) {
    int n = 0;
    auto killIn = [&](std::vector<std::shared_ptr<Tween>>& list) {
        // Killing with `complete` runs callbacks that may add tweens and reallocate the list, so a
        // copy is walked.
        auto snapshot = list;
        for (auto& t : snapshot)
            if (t->IsAlive() && t->Target().RawUnchecked() == target) {
                t->Kill(complete);
                ++n;
            }
    };
    killIn(g_tweens);
    killIn(g_added);
    return n;
}

void TweenSystem::KillAll() {
    for (auto& t : g_tweens) t->Kill(false);
    for (auto& t : g_added) t->Kill(false);
    // During an update the runner is still indexing this list; the killed tweens stay in it and
    // are erased at the end of that pass.
    if (!g_updating) g_tweens.clear();
    g_added.clear();
}

size_t TweenSystem::RunningCount() {
    size_t n = 0;
    for (auto& t : g_tweens) n += t->IsAlive() && t->Target() ? 1 : 0;
    for (auto& t : g_added) n += t->IsAlive() && t->Target() ? 1 : 0;
    return n;
}

// ---- factories ----

namespace Tweens {
namespace {
template <class V, class Lerp>
TweenHandle Generic(Object& target, std::function<V()> get, std::function<void(V)> set, V to, float duration,
                    Lerp lerp) {
    // Shared by both lambdas: the capture fills it when the tween starts and the apply reads it at
    // each step. The end value `to` is fixed at creation.
    auto from = std::make_shared<V>();
    return TweenSystem::Add(std::make_shared<Tween>(
        Handle<Object>(&target), duration, [from, get] { *from = get(); },
        [from, set, to, lerp](float e) { set(lerp(*from, to, e)); }));
}
// Unclamped so that back eases can overshoot: from 0 to 10, progress 1.1 gives 11.
Vector3 Lerp3(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
float Lerp1(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
// Transform tweens are registered on the transform's object, so that is the pointer to pass to
// KillTweensOf. Its handle is also what stops the raw Transform pointers in the lambdas from being
// used after the object is gone.
Object& OwnerOf(Transform& t) { return t.Object(); }
} // namespace

TweenHandle Move(Transform& t, Vector3 to, float duration) {
    Transform* p = &t;
    return Generic<Vector3>(OwnerOf(t), [p] { return p->Position(); }, [p](Vector3 v) { p->SetPosition(v); }, to,
                            duration, Lerp3);
}
TweenHandle MoveLocal(Transform& t, Vector3 to, float duration) {
    Transform* p = &t;
    return Generic<Vector3>(OwnerOf(t), [p] { return p->LocalPosition(); },
                            [p](Vector3 v) { p->SetLocalPosition(v); }, to, duration, Lerp3);
}
TweenHandle MoveX(Transform& t, float x, float duration) {
    Transform* p = &t;
    return Generic<float>(
        OwnerOf(t), [p] { return p->Position().x; },
        [p](float v) {
            // Position is read afresh at each step and only x replaced, so MoveX and MoveY can run
            // together on one transform.
            Vector3 q = p->Position();
            q.x = v;
            p->SetPosition(q);
        },
        x, duration, Lerp1);
}
TweenHandle MoveY(Transform& t, float y, float duration) {
    Transform* p = &t;
    return Generic<float>(
        OwnerOf(t), [p] { return p->Position().y; },
        [p](float v) {
            Vector3 q = p->Position();
            q.y = v;
            p->SetPosition(q);
        },
        y, duration, Lerp1);
}
TweenHandle MoveLocalX(Transform& t, float x, float duration) {
    Transform* p = &t;
    return Generic<float>(
        OwnerOf(t), [p] { return p->LocalPosition().x; },
        [p](float v) {
            // As in MoveX, the other two axes keep whatever they hold at this step.
            Vector3 q = p->LocalPosition();
            q.x = v;
            p->SetLocalPosition(q);
        },
        x, duration, Lerp1);
}

namespace {
// Start angles are read signed so a tween to 0 from 350° turns 10°, not 350°; the target is taken as given.
Vector3 SignedEuler(Quaternion q) {
    Vector3 e = q.EulerAngles();
    // 270 becomes -90, while exactly 180 stays 180.
    auto s = [](float a) { return a > 180.0f ? a - 360.0f : a; };
    return {s(e.x), s(e.y), s(e.z)};
}
} // namespace

// Each angle is interpolated as a plain number, so a target beyond 360 makes full turns: from 0 to
// 720 about one axis spins twice.
TweenHandle Rotate(Transform& t, Vector3 eulerTo, float duration) {
    Transform* p = &t;
    return Generic<Vector3>(OwnerOf(t), [p] { return SignedEuler(p->Rotation()); },
                            [p](Vector3 e) { p->SetRotation(Quaternion::Euler(e.x, e.y, e.z)); }, eulerTo, duration,
                            Lerp3);
}
TweenHandle RotateLocal(Transform& t, Vector3 eulerTo, float duration) {
    Transform* p = &t;
    return Generic<Vector3>(OwnerOf(t), [p] { return SignedEuler(p->LocalRotation()); },
                            [p](Vector3 e) { p->SetLocalRotation(Quaternion::Euler(e.x, e.y, e.z)); }, eulerTo,
                            duration, Lerp3);
}
TweenHandle Scale(Transform& t, Vector3 to, float duration) {
    Transform* p = &t;
    return Generic<Vector3>(OwnerOf(t), [p] { return p->LocalScale(); }, [p](Vector3 v) { p->SetLocalScale(v); },
                            to, duration, Lerp3);
}
TweenHandle Scale(Transform& t, float uniform, float duration) {
    return Scale(t, Vector3{uniform, uniform, uniform}, duration);
}

namespace {
// Offset of a punch at progress e: `vibrato` half-swings, amplitude falling linearly to 0 at the end;
// swings against the punch direction are scaled by the elasticity.
float PunchOffset(float e, int vibrato, float elasticity) {
    if (e <= 0.0f || e >= 1.0f) return 0.0f;
    // With vibrato 4, e = 0.125 is the first peak: the sine is 1 and the offset 0.875. At e =
    // 0.375 the sine is -1, so an elasticity of 0.5 gives -0.5 * 0.625 = -0.3125. A vibrato below
    // 1 counts as a single swing.
    float wave = std::sin(e * static_cast<float>(vibrato < 1 ? 1 : vibrato) * Mathf::PI);
    if (wave < 0) wave *= Mathf::Clamp01(elasticity);
    return wave * (1.0f - e);
}
TweenHandle Punch(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity, bool scale) {
    Transform* p = &t;
    auto start = std::make_shared<Vector3>();
    auto h = TweenSystem::Add(std::make_shared<Tween>(
        Handle<Object>(&t.Object()), duration,
        [p, start, scale] { *start = scale ? p->LocalScale() : p->LocalPosition(); },
        [p, start, punch, vibrato, elasticity, scale](float e) {
            // Offsets are added to the captured start and not to the current value, so they do not
            // pile up from step to step.
            Vector3 v = *start + punch * PunchOffset(e, vibrato, elasticity);
            if (e >= 1.0f) v = *start;
            if (scale) p->SetLocalScale(v);
            else p->SetLocalPosition(v);
        }));
    // PunchOffset already shapes the motion; the default out-quad would crowd the swings into the
    // early part.
    h.SetEase(Ease::Linear);
    return h;
}
} // namespace

TweenHandle PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, punch, duration, vibrato, elasticity, true);
}
TweenHandle PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, punch, duration, vibrato, elasticity, false);
}

TweenHandle Float(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration) {
    return Generic<float>(target, std::move(get), std::move(set), to, duration, Lerp1);
}
TweenHandle FloatFromTo(Object& target, float from, float to, float duration, std::function<void(float)> set) {
    // The getter returns the given start, so nothing is read from the target.
    return Generic<float>(target, [from] { return from; }, std::move(set), to, duration, Lerp1);
}
TweenHandle Vector2To(Object& target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                      float duration) {
    // Progress is not clamped here either, so back eases overshoot as in the other factories.
    return Generic<Vector2>(target, std::move(get), std::move(set), to, duration,
                            [](Vector2 a, Vector2 b, float e) { return a + (b - a) * e; });
}
TweenHandle Vector3To(Object& target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                      float duration) {
    return Generic<Vector3>(target, std::move(get), std::move(set), to, duration, Lerp3);
}
TweenHandle ColorTo(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                    float duration) {
    return Generic<Color>(target, std::move(get), std::move(set), to, duration, [](Color a, Color b, float e) {
        return Color{Mathf::LerpUnclamped(a.r, b.r, e), Mathf::LerpUnclamped(a.g, b.g, e),
                     Mathf::LerpUnclamped(a.b, b.b, e), Mathf::LerpUnclamped(a.a, b.a, e)};
    });
}
TweenHandle Alpha(Object& target, std::function<Color()> get, std::function<void(Color)> set, float to,
                  float duration) {
    auto from = std::make_shared<float>();
    return TweenSystem::Add(std::make_shared<Tween>(
        Handle<Object>(&target), duration, [from, get] { *from = get().a; },
        [from, get, set, to](float e) { set(get().WithAlpha(Mathf::LerpUnclamped(*from, to, e))); }));
}
TweenHandle CameraSize(Camera& camera, float to, float duration) {
    Camera* c = &camera;
    // The camera component itself is the target, so KillTweensOf finds this tween by the camera
    // and not by its scene object.
    return Generic<float>(camera, [c] { return c->OrthographicSize(); },
                          [c](float v) { c->SetOrthographicSize(v); }, to, duration, Lerp1);
}
TweenHandle SpriteColor(SpriteRenderer& renderer, Color to, float duration) {
    SpriteRenderer* r = &renderer;
    return ColorTo(renderer, [r] { return r->GetColor(); }, [r](Color c) { r->SetColor(c); }, to, duration);
}
TweenHandle SpriteAlpha(SpriteRenderer& renderer, float to, float duration) {
    SpriteRenderer* r = &renderer;
    return Alpha(renderer, [r] { return r->GetColor(); }, [r](Color c) { r->SetColor(c); }, to, duration);
}
TweenHandle Delay(Object& target, float duration, std::function<void()> onComplete) {
    // With no capture or apply, the tween only counts time; if the target is destroyed first, the
    // callback does not run.
    auto h = TweenSystem::Add(std::make_shared<Tween>(Handle<Object>(&target), duration, nullptr, nullptr));
    h.OnComplete(std::move(onComplete));
    return h;
}
} // namespace Tweens

} // namespace Velmora::Engine
