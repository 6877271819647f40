/*
 * Builds a burst of icons, flies them to a target and reports their arrivals. Create makes the
 * icons and keeps weak links to them and to the target; the setters store a value and run
 * ApplySettings, which puts the icons back at the origin and picks new burst points. Begin tells
 * the target which icons are coming and starts one Flight routine per icon. Flight moves its icon
 * every frame and ends in OnArrival, which counts the icon, informs the target and the listeners,
 * and raises the completion event at the last one. Configuration and value sharing therefore
 * belong between Create and Begin.
 */
#include "Code/UI/Animation/UIParticleStack.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/SortingLayers.h"

namespace Velmora::UI::Animation {

using Engine::Vector3;
using Engine::UI::RectTransform;

UIParticleStack* UIParticleStack::Create(ParticleType type, Engine::SceneObject& parent, Vector3 origin, int count) {
    // The target is looked up before anything is made, so a burst without a target leaves nothing behind.
    IUIParticleTarget* target = nullptr;
    if (!UIParticle::TryFindTarget(type, target)) {
        const std::string message = "failed to resolve UIParticleTarget for type: " + UIParticle::TypeName(type);
        Engine::Log::Error(message);
        throw std::runtime_error(message);
    }
    auto* rt = RectTransform::Create("UIParticleStack");
    auto* stack = rt->Owner().AddComponent<UIParticleStack>();
    stack->m_ParticleTarget = Engine::WeakReference<IUIParticleTarget>(target);
    stack->m_ParticleType = type;
    stack->m_PositionOrigin = origin;
    // A snapshot of the destination: it helps to place the curve's midpoint and is where icons fly
    // when no provider supplies a live position.
    stack->m_PositionTarget = target->ParticleDestination();
    stack->m_ParticleCount = count;
    rt->Owner().SetParent(&parent, false);
    rt->GetTransform().SetLocalScale({1, 1, 1});
    stack->m_ParticleSize = target->ParticleSize();
    stack->ApplySettings();
    // A negative count would become a huge size in the cast. Clamped, it reserves nothing, the
    // loop makes no icon, and Begin later throws.
    stack->m_Particles.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        UIParticle* icon = UIParticle::Create(type);
        auto* iconRt = icon->Owner().GetComponent<RectTransform>();
        iconRt->SetSizeDelta(stack->m_ParticleSize);
        iconRt->GetTransform().SetPosition(origin);
        icon->Owner().SetParent(&rt->Owner(), true);
        iconRt->GetTransform().SetLocalScale(stack->m_ScaleOrigin);
        auto particle = std::make_unique<ParticleInternal>();
        particle->Renderer = icon;
        particle->Transform = iconRt;
        stack->m_Particles.push_back(std::move(particle));
    }
    stack->ApplySettings();
    return stack;
}

// The root canvas's scale is used, so a nested canvas such as the one ApplySettings may add does
// not change distances. With a scale factor of 0.5 one unit is 200 × 0.5 = 100; without a canvas
// the factor is 1.
float UIParticleStack::WorldUnit() const {
    auto* rt = Owner().GetComponent<RectTransform>();
    Engine::UI::Canvas* canvas = rt ? rt->GetCanvas() : nullptr;
    if (canvas) canvas = canvas->RootCanvas();
    return WORLD_UNIT * (canvas ? canvas->ScaleFactor() : 1.0f);
}

// Brings the canvas, icons and trails in line with the current fields. It may run any number of
// times, since the canvas and trails are made once and then reused, but every run moves the icons
// back to the origin and draws new random burst points, so calling a setter during a flight
// disturbs it until the next frame's placement.
void UIParticleStack::ApplySettings() {
    if (m_SortingLayer) {
        Engine::UI::Canvas* canvas = m_Canvas.Get();
        // The remembered canvas comes first, then one already on the object; a new one is added
        // only when both are missing.
        if (!canvas) canvas = Owner().GetComponent<Engine::UI::Canvas>();
        if (!canvas) canvas = Owner().AddComponent<Engine::UI::Canvas>();
        m_Canvas = canvas;
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerId(*m_SortingLayer);
        canvas->SetSortingOrder(m_SortingOrder);
    }
    if (m_Particles.empty()) return;
    const float unit = WorldUnit();
    for (auto& p : m_Particles) {
        RectTransform* rt = p->Transform.Get();
        // An icon destroyed from outside leaves its entry in the list, so indices held by running
        // flights stay valid.
        if (!rt) continue;
        rt->SetSizeDelta(m_ParticleSize);
        rt->GetTransform().SetPosition(m_PositionOrigin);
        rt->GetTransform().SetLocalScale(m_ScaleOrigin);
        if (m_TrailEnabled) {
            Engine::UI::UITrail* trail = p->Trail.Get();
            if (!trail) {
                // Drawn just below its icon, following it.
                auto* trailRt = RectTransform::Create("Trail", &Owner());
                trailRt->Owner().SetSiblingIndex(rt->Owner().SiblingIndex());
                trail = trailRt->Owner().AddComponent<Engine::UI::UITrail>();
                trail->SetTarget(rt);
                trail->SetColors(Engine::Color{1, 0.96f, 0.82f, 0.85f}, Engine::Color{1, 0.8f, 0.35f, 0});
                p->Trail = trail;
            }
            // Widths follow the icon's width: with the default curve from 1 to 0 and a size of 20,
            // the trail is 20 wide at one end and 0 at the other.
            trail->SetWidths(m_TrailScaleInterpolation.Evaluate(0) * m_ParticleSize.x,
                             m_TrailScaleInterpolation.Evaluate(1) * m_ParticleSize.x);
            trail->SetTime(m_TrailLifetime);
            trail->SetTexture(m_TrailMaterial);
        }
        if (m_ImpulseEnabled) {
            // The random parts are added to the base angle and force. With the defaults the angle
            // lies between -30 and 30 degrees and the force between 0.6 and 1.0 units; an angle of
            // 30 and a random force of 0.5 give a distance of 0.8 × 200 = 160 at scale 1, an
            // offset of about (139, 80).
            const float a = Engine::Random::Range(m_ImpuseAngleRangeMin, m_ImpuseAngleRangeMax);
            const float f = Engine::Random::Range(m_ImpuseForceRangeMin, m_ImpuseForceRangeMax);
            const float direction = (m_ImpuseAngle + a) * std::numbers::pi_v<float> / 180.0f;
            p->ImpulsePosition =
                m_PositionOrigin + Vector3{std::cos(direction), std::sin(direction), 0} * ((m_ImpuseForce + f) * unit);
        } else {
            // With the burst point on the origin, the flight's curve starts there.
            p->ImpulsePosition = m_PositionOrigin;
        }
    }
}

// The pointers are borrowed: the stack owns the particles, so they must not be kept beyond its
// life.
std::vector<UIParticleStack::Particle*> UIParticleStack::Particles() const {
    std::vector<Particle*> out;
    out.reserve(m_Particles.size());
    for (auto& p : m_Particles) out.push_back(p.get());
    return out;
}

// A provider takes precedence over the stored position, which is then used only for the midpoint
// and as a fallback.
Vector3 UIParticleStack::LiveTarget() const { return m_PositionTargetProvider ? m_PositionTargetProvider() : m_PositionTarget; }

// The target is told before any icon moves, and it may read the icons' values at that point, as
// BalanceLabel does, so the total has to be distributed before this call. A stack without icons
// throws.
UIParticleStack* UIParticleStack::Begin() {
    if (m_Particles.empty()) throw std::runtime_error(MISSING_PARTICLES_ERROR);
    if (IUIParticleTarget* target = m_ParticleTarget.Get()) {
        std::vector<UIParticle*> icons;
        icons.reserve(m_Particles.size());
        for (auto& p : m_Particles)
            if (UIParticle* r = p->Renderer.Get()) icons.push_back(r);
        target->OnPrepare(icons);
    }
    for (size_t i = 0; i < m_Particles.size(); ++i) StartCoroutine(Flight(i));
    ApplySettings();
    return this;
}

Engine::Coroutine UIParticleStack::Flight(size_t index) {
    const Vector3 origin = m_PositionOrigin;
    Vector3 p1;
    if (m_Midpoint) {
        p1 = *m_Midpoint;
    } else {
        // The random midpoint lies within two world units of the halfway point, which gives every
        // icon its own arc. It is based on the stored target position, not on the provider's.
        const Vector3 half = (origin + m_PositionTarget) * 0.5f;
        const Engine::Vector2 scatter = Engine::Random::InsideUnitCircle() * (2 * WorldUnit());
        p1 = {half.x + scatter.x, half.y + scatter.y, half.z};
    }
    const Vector3 p0 = m_Particles[index]->ImpulsePosition;
    // The first flight installs this default for the whole stack. It reads the field on every
    // call, so a target position changed later is followed.
    if (!m_PositionTargetProvider) {
        Engine::Handle<UIParticleStack> self(this);
        m_PositionTargetProvider = [self] {
            const UIParticleStack* s = self.Get();
            return s ? s->m_PositionTarget : Vector3{};
        };
    }
    // Up to 0.1 s is added or taken away so that the icons do not land together; a duration of 1
    // becomes 0.9 to 1.1.
    const float duration = m_Duration + Engine::Random::Range(-0.1f, 0.1f);
    co_await WaitForDurationWithCallback(duration, [this, index, origin, p0, p1](float elapsed, float d) {
        ParticleInternal& particle = *m_Particles[index];
        RectTransform* rt = particle.Transform.Get();
        if (!rt) return;
        // A zero duration counts as finished, which avoids dividing by zero.
        const float t = d > 0 ? elapsed / d : 1.0f;
        const Vector3 target = LiveTarget();
        const float u = m_TargetInterpolation.Evaluate(t);
        // Quadratic Bézier with weights that sum to 1: at u = 0.5 the point is a quarter p0, half
        // p1 and a quarter target. Since the target is read anew each frame, the curve bends
        // towards a moving one and still ends on it.
        const Vector3 b = p0 * ((1 - u) * (1 - u)) + p1 * (2 * u * (1 - u)) + target * (u * u);
        Vector3 position = b;
        if (m_ImpulseEnabled) {
            // Point a runs along the line from the origin through the burst point, and the result
            // shifts from a to the curve as t grows. At t = 0.35 the curve's key of 1.7 puts a
            // well past the burst point, and the position is 65% a and 35% b. At t = 1 only b is
            // left, so the icon ends on the target.
            const float c = m_ImpulseInterpolation.Evaluate(t);
            const Vector3 a = origin + (particle.ImpulsePosition - origin) * c;
            position = a + (b - a) * std::clamp(t, 0.0f, 1.0f);
        }
        rt->GetTransform().SetPosition({position.x, position.y, 0});
        // The clamp keeps the scale between its origin and its target, so the curves' key of 1.35
        // counts as 1. Both scales start as 1, so nothing changes size until a starting scale is
        // set.
        const float s = std::clamp((m_ScaleOut ? m_ScaleInterpolationInOut : m_ScaleInterpolation).Evaluate(t), 0.0f, 1.0f);
        rt->GetTransform().SetLocalScale(m_ScaleOrigin + (m_ScaleTarget - m_ScaleOrigin) * s);
    });
    OnArrival(index);
}

void UIParticleStack::OnArrival(size_t index) {
    ParticleInternal& particle = *m_Particles[index];
    // The arrival is counted before anyone is told, so a handler that fails (which ends this particle's
    // routine with an error line) still lets the burst complete and its waits end.
    ++m_ParticleResolvedCount;
    UIParticle* icon = particle.Renderer.Get();
    if (Engine::UI::UITrail* trail = particle.Trail.Get()) trail->SetEmitting(false);
    // A target destroyed during the flight is not called.
    if (IUIParticleTarget* target = m_ParticleTarget.Get(); icon && target) target->OnParticleRecieved(*icon);
    // Listeners are told after the target and while the icon is still active; it is hidden only
    // afterwards.
    OnParticleReachedTarget.Raise(*this, particle);
    if (icon) icon->Owner().SetActive(false);
    // Equality, not "at least", makes this fire on the last arrival only.
    if (m_ParticleResolvedCount == m_ParticleCount) OnParticleStackComplete.Raise(*this);
}

// ---- chained setters --------------------------------------------------------------------------------

UIParticleStack* UIParticleStack::SetDuration(float duration) {
    m_Duration = duration;
    ApplySettings();
    return this;
}
UIParticleStack* UIParticleStack::SetParticleSize(Engine::Vector2 size) {
    m_ParticleSize = size;
    ApplySettings();
    return this;
}
UIParticleStack* UIParticleStack::SetStartingScale(float scale) {
    m_ScaleOrigin = {scale, scale, scale};
    ApplySettings();
    return this;
}
// Switches to the curve that falls back to 0 at the end, which returns the icon to its starting
// scale.
UIParticleStack* UIParticleStack::EnableScaleOut() {
    m_ScaleOut = true;
    ApplySettings();
    return this;
}
// Has no effect on a stack with scale-out enabled, as that uses a separate curve.
UIParticleStack* UIParticleStack::SetScaleInterpolation(Engine::AnimationCurve curve) {
    m_ScaleInterpolation = std::move(curve);
    ApplySettings();
    return this;
}
UIParticleStack* UIParticleStack::SetPositionTarget(Vector3 target) {
    m_PositionTarget = target;
    ApplySettings();
    return this;
}
UIParticleStack* UIParticleStack::SetPositionTarget(RectTransform& target) {
    Engine::Handle<RectTransform> live(&target);
    Engine::Handle<UIParticleStack> self(this);
    // The lambda holds handles instead of references: if the element is destroyed in flight, the
    // icons head for the stored position.
    m_PositionTargetProvider = [live, self] {
        if (RectTransform* rt = live.Get()) return UI::RectTransformExtensions::WorldPosition(*rt);
        const UIParticleStack* s = self.Get();
        return s ? s->m_PositionTarget : Vector3{};
    };
    ApplySettings();
    return this;
}
// An empty function is allowed; Flight then installs its default provider.
UIParticleStack* UIParticleStack::SetPositionTargetProviderFunction(std::function<Vector3()> provider) {
    m_PositionTargetProvider = std::move(provider);
    ApplySettings();
    return this;
}
UIParticleStack* UIParticleStack::SetPositionMidpoint(Vector3 position) {
    m_Midpoint = position;
    ApplySettings();
    return this;
}
// In degrees, from the positive x axis towards positive y: 0 bursts to the right, 90 straight up.
UIParticleStack* UIParticleStack::SetImpuseAngle(float angle) {
    m_ImpuseAngle = angle;
    ApplySettings();
    return this;
}
UIParticleStack* UIParticleStack::SetImpuseForce(float force) {
    m_ImpuseForce = force;
    ApplySettings();
    return this;
}
UIParticleStack* UIParticleStack::SetImpulseAngleRandomRange(float min, float max) {
    m_ImpuseAngleRangeMin = min;
    m_ImpuseAngleRangeMax = max;
    ApplySettings();
    return this;
}
UIParticleStack* UIParticleStack::SetImpulseForceRandomRange(float min, float max) {
    m_ImpuseForceRangeMin = min;
    m_ImpuseForceRangeMax = max;
    ApplySettings();
    return this;
}
// The flight then follows the plain Bézier curve from the origin, without the outward swing.
UIParticleStack* UIParticleStack::DisableImpulse() {
    m_ImpulseEnabled = false;
    ApplySettings();
    return this;
}
UIParticleStack* UIParticleStack::EnableTrail() {
    m_TrailEnabled = true;
    ApplySettings();
    return this;
}
// Only shapes the trail; unlike the lifetime and material setters, it does not switch it on.
UIParticleStack* UIParticleStack::SetTrailScale(float start, float end) {
    m_TrailScaleInterpolation = Engine::AnimationCurve::Linear(0, start, 1, end);
    ApplySettings();
    return this;
}
UIParticleStack* UIParticleStack::SetTrailLifeTime(float time) {
    m_TrailLifetime = time;
    m_TrailEnabled = true;
    ApplySettings();
    return this;
}
UIParticleStack* UIParticleStack::SetTrailMaterial(std::shared_ptr<Engine::UI::UiSprite> material) {
    m_TrailMaterial = std::move(material);
    m_TrailEnabled = true;
    ApplySettings();
    return this;
}
UIParticleStack* UIParticleStack::SetSortingLayer(int layer, int order) {
    m_SortingLayer = layer;
    m_SortingOrder = order;
    ApplySettings();
    return this;
}
UIParticleStack* UIParticleStack::SetSortingLayer(const std::string& layer, int order) {
    return SetSortingLayer(Engine::SortingLayers::IdOf(layer), order);
}

UIParticleStack* UIParticleStack::DistributeTotalValueAmongstParticles(int total) {
    if (m_Particles.empty()) throw std::runtime_error(DISTRIBUTE_ERROR);
    // Integer division drops the remainder, which the last icon receives so that the shares add up
    // to the total: 10 over 3 icons gives 3, 3 and 4. With a total of 2 over 5 icons, the first
    // four carry 0 and the last 2.
    const int share = total / m_ParticleCount;
    for (auto& p : m_Particles) p->SetValue(share);
    m_Particles.back()->SetValue(share + (total - m_ParticleCount * share));
    return this;
}

} // namespace Velmora::UI::Animation
