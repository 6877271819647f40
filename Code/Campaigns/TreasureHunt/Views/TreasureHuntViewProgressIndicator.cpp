/*
 * Places a pointer beside a level stone and moves it with coroutines. Pointing and hopping write
 * the same position, so a hop first stops the pointing loop and starts it again through SetTarget
 * once it has landed. Distances are kept in world units and converted through the parent's scale
 * when used.
 */
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntViewProgressIndicator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI {

// With a parent scale of 0.01 a world unit comes to 200 * 0.01 = 2; without a parent the scale
// counts as 1.
float TreasureHuntViewProgressIndicator::WorldUnit() const {
    const Engine::SceneObject* parent = Owner().Parent();
    const float scale = parent ? parent->GetTransform().LossyScale().x : 1.0f;
    return CANVAS_UNITS_PER_WORLD_UNIT * scale;
}

Engine::Vector3 TreasureHuntViewProgressIndicator::ArcPoint(Engine::Vector3 from, Engine::Vector3 to, float t) const {
    const Engine::Vector3 mid{(from.x + to.x) / 2, (from.y + to.y) / 2 + ARC_RAISE * WorldUnit(), (from.z + to.z) / 2};
    const float u = 1 - t;
    return from * (u * u) + mid * (2 * u * t) + to * (t * t);
}

void TreasureHuntViewProgressIndicator::SetPositionTarget(Engine::Vector3 world) {
    GetTransform().SetPosition({world.x + DISTANCE * WorldUnit(), world.y, world.z});
}

void TreasureHuntViewProgressIndicator::SetTarget(TreasureHuntViewLevelButton* target) {
    m_Target = target;
    if (target) SetPositionTarget(target->GetTransform().Position());
    BeginPointingRoutine();
}

void TreasureHuntViewProgressIndicator::BeginPointingRoutine() {
    // One motion at a time: a new target's motion replaces the old one rather than adding to it.
    m_PointingRoutine.Stop();
    if (!Owner().ActiveInHierarchy()) return;
    m_PointingRoutine = StartCoroutine(PointingRoutine(1.5f, 0.0f));
}

void TreasureHuntViewProgressIndicator::BeginPositionBounce() {
    if (auto* animator = Owner().GetComponent<Engine::Animator>()) animator->Play("OnPosition");
}

Engine::Coroutine TreasureHuntViewProgressIndicator::PointingRoutine(float duration, float delay) {
    if (delay > 0) co_await Engine::WaitSeconds(delay);
    co_await Engine::WaitSeconds(1.0f);
    // Each frame is computed from this fixed start, so offsets never add up; a pointer moved
    // elsewhere while the loop runs would be pulled back here.
    const Engine::Vector3 src = GetTransform().Position();
    const Engine::Vector3 dst = src + GetTransform().Right() * (0.1f * WorldUnit());
    float elapsed = 0;
    while (true) {
        // With a duration of 1.5 the clamp holds a at 1 for the last 0.5 seconds of a cycle, a
        // rest at src. At elapsed 0.5, s is 0.5 and d is 1, the full nudge.
        const float a = std::clamp(std::fmod(elapsed, duration), 0.0f, 1.0f);
        const float s = 3 * a * a - 2 * a * a * a;
        const float d = std::clamp(std::sin(3.14159265f * s), 0.0f, 1.0f);
        GetTransform().SetPosition(src + (dst - src) * d);
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
}

Engine::Coroutine TreasureHuntViewProgressIndicator::AnimateToTarget(TreasureHuntViewLevelButton* source, TreasureHuntViewLevelButton* target) {
    // Handles, because a stone may be destroyed during the waits below; the hop is then skipped.
    Engine::Handle<TreasureHuntViewLevelButton> from(source), to(target);
    co_await Engine::EndOfFrame{};
    m_PointingRoutine.Stop();
    BeginPositionBounce();
    co_await Engine::WaitSeconds(1.0f / 12.0f);
    if (from && to) {
        const Engine::Vector3 a = from->GetTransform().Position(), b = to->GetTransform().Position();
        float elapsed = 0;
        while (elapsed < ARC_DURATION) {
            SetPositionTarget(ArcPoint(a, b, elapsed / ARC_DURATION));
            co_await Engine::NextFrame{};
            elapsed += Engine::Time::DeltaTime();
        }
        // The loop ends without drawing t = 1, so the landing is set exactly.
        SetPositionTarget(b);
    }
    co_await Engine::WaitSeconds(0.05f);
    SetTarget(to.Get());
}

} // namespace Velmora::UI
