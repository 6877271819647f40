/*
 * Moves, turns or scales an object over time. Each function reads the starting value when it is
 * called and hands Timed a step that blends from there to the goal through Ease. Timed runs on the
 * host and feeds the step a progress from 0 to 1.
 */
#include "Code/Game/Card/Animation/CardMotion.h"

#include <algorithm>
#include <memory>

#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Velmora::Game {

// Two parabolas meeting at the middle: 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875. Input
// outside 0..1 is clamped, so a move cannot overshoot.
float CardMotion::Ease(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

namespace {
Engine::Coroutine Timed(float duration, std::function<void(float)> apply, std::function<void()> done) {
    auto wait = std::make_shared<WaitForDurationWithCallback>(duration, [apply](float e, float d) { apply(d > 0 ? e / d : 1.0f); });
    co_await wait;
    // Lands exactly on the goal, whatever progress the last timed step had, before done is told.
    apply(1.0f);
    if (done) done();
}
} // namespace

Engine::CoroutineHandle CardMotion::MoveTo(Engine::Component& host, Engine::SceneObject& target, Engine::Vector3 position,
                                           float duration, std::function<void()> onComplete, bool local) {
    // The routine belongs to the host, so the target may be destroyed first. The steps then do
    // nothing, but onComplete still runs.
    Engine::Handle<Engine::SceneObject> h(&target);
    // The start is read in the same space the steps write to; mixing local and world would make a
    // parented object jump.
    Engine::Vector3 from = local ? target.GetTransform().LocalPosition() : target.GetTransform().Position();
    return host.StartCoroutine(Timed(duration, [h, from, position, local](float t) {
        auto* o = h.Get();
        if (!o) return;
        float k = Ease(t);
        Engine::Vector3 p = from + (position - from) * k;
        if (local) o->GetTransform().SetLocalPosition(p);
        else o->GetTransform().SetPosition(p);
    }, std::move(onComplete)));
}

Engine::CoroutineHandle CardMotion::RotateTo(Engine::Component& host, Engine::SceneObject& target, Engine::Quaternion rotation,
                                             float duration, bool local) {
    Engine::Handle<Engine::SceneObject> h(&target);
    // Taken once, so every step blends from the same start and the easing is not compounded.
    Engine::Quaternion from = local ? target.GetTransform().LocalRotation() : target.GetTransform().Rotation();
    return host.StartCoroutine(Timed(duration, [h, from, rotation, local](float t) {
        auto* o = h.Get();
        if (!o) return;
        Engine::Quaternion q = Engine::Quaternion::Slerp(from, rotation, Ease(t));
        if (local) o->GetTransform().SetLocalRotation(q);
        else o->GetTransform().SetRotation(q);
    }, {}));
}

Engine::CoroutineHandle CardMotion::ScaleTo(Engine::Component& host, Engine::SceneObject& target, Engine::Vector3 scale, float duration) {
    Engine::Handle<Engine::SceneObject> h(&target);
    Engine::Vector3 from = target.GetTransform().LocalScale();
    return host.StartCoroutine(Timed(duration, [h, from, scale](float t) {
        if (auto* o = h.Get()) o->GetTransform().SetLocalScale(from + (scale - from) * Ease(t));
    }, {}));
}

} // namespace Velmora::Game
