#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/UI/UIParticle.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/WeakReference.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Effects/UITrail.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::UI::Animation {

// One burst of reward icons of one type from an origin to the type's registered target: every icon bursts
// out, then flies along a quadratic curve to the target's live position; the burst's total is split over
// the icons and each arrival is reported. Configured by chained setters, each of which re-applies the
// settings to the icons:
//   UIParticleStack::Create(type, parent, origin, count)->SetDuration(1.2f)->EnableTrail()
//       ->DistributeTotalValueAmongstParticles(total)->Begin();
// Distances (burst force, midpoint scatter) are in world units of the UI camera: WORLD_UNIT reference
// pixels each, scaled with the canvas.
class UIParticleStack : public Engine::Component {
public:
    using ParticleType = UIParticle::ParticleType;
    static constexpr float WORLD_UNIT = 200.0f;

    class Particle {
    public:
        virtual ~Particle() = default;
        virtual int Value() const { return m_Value; }
        virtual void SetValue(int value) { m_Value = value; }

    protected:
        int m_Value = 0;
    };
    class ParticleInternal : public Particle {
    public:
        void SetValue(int value) override {
            m_Value = value;
            if (UIParticle* r = Renderer.Get()) r->SetValue(value);
        }
        Engine::Handle<UIParticle> Renderer;
        Engine::Handle<Engine::UI::RectTransform> Transform;
        Engine::Handle<Engine::UI::UITrail> Trail;
        Engine::Vector3 ImpulsePosition{};
    };
    using UIParticleStackEvent = Engine::Event<UIParticleStack&>;
    using UIParticleStackParticleEvent = Engine::Event<UIParticleStack&, Particle&>;

    // Keeps a routine waiting until every particle of the stack has arrived (or the stack is gone).
    class WaitForCompletionYieldInstruction : public Engine::IWaitCondition {
    public:
        explicit WaitForCompletionYieldInstruction(UIParticleStack& stack) : m_ParticleStack(&stack) {}
        bool KeepWaiting() override {
            const UIParticleStack* s = m_ParticleStack.Get();
            return s && s->m_ParticleResolvedCount < s->m_ParticleCount;
        }

    private:
        Engine::Handle<UIParticleStack> m_ParticleStack;
    };

    UIParticleStackParticleEvent OnParticleReachedTarget;
    UIParticleStackEvent OnParticleStackComplete;

    static constexpr const char* MISSING_PARTICLES_ERROR = "missing particles collection";
    static constexpr const char* DISTRIBUTE_ERROR = "can't distribute total amongst particles as particles do not exist";

    // A burst of `count` icons under `parent`, aimed at the target registered last for `type`. Without one
    // an error is logged and the call throws; nothing is created then.
    static UIParticleStack* Create(ParticleType type, Engine::SceneObject& parent, Engine::Vector3 origin, int count);

    UIParticleStack* SetDuration(float duration);
    UIParticleStack* SetParticleSize(Engine::Vector2 size);
    UIParticleStack* SetParticleSize(float size) { return SetParticleSize(Engine::Vector2{size, size}); }
    UIParticleStack* SetStartingScale(float scale);
    UIParticleStack* EnableScaleOut();
    UIParticleStack* SetScaleInterpolation(Engine::AnimationCurve curve);
    UIParticleStack* SetPositionTarget(Engine::Vector3 target);
    // The live target becomes that element's world position, read every frame.
    UIParticleStack* SetPositionTarget(Engine::UI::RectTransform& target);
    UIParticleStack* SetPositionTargetProviderFunction(std::function<Engine::Vector3()> provider);
    UIParticleStack* SetPositionMidpoint(Engine::Vector3 position);
    UIParticleStack* SetImpuseAngle(float angle);
    UIParticleStack* SetImpuseForce(float force);
    UIParticleStack* SetImpulseAngleRandomRange(float min, float max);
    UIParticleStack* SetImpulseForceRandomRange(float min, float max);
    UIParticleStack* DisableImpulse();
    UIParticleStack* EnableTrail();
    // Trail widths at its head and tail, in particle widths.
    UIParticleStack* SetTrailScale(float start, float end);
    UIParticleStack* SetTrailLifeTime(float time);
    // The trail's texture; none draws the trail's own soft strip.
    UIParticleStack* SetTrailMaterial(std::shared_ptr<Engine::UI::UiSprite> material);
    UIParticleStack* SetSortingLayer(int layer, int order);
    UIParticleStack* SetSortingLayer(const std::string& layer, int order);
    UIParticleStack* DistributeTotalValueAmongstParticles(int total);
    UIParticleStack* Begin();

    float Duration() const { return m_Duration; }
    ParticleType Type() const { return m_ParticleType; }
    int ParticleCount() const { return m_ParticleCount; }
    Engine::Vector3 PositionOrigin() const { return m_PositionOrigin; }
    Engine::Vector3 PositionTarget() const { return m_PositionTarget; }
    std::vector<Particle*> Particles() const;
    const ParticleInternal& ParticleAt(int i) const { return *m_Particles[static_cast<size_t>(i)]; }
    bool Completed() const { return m_ParticleResolvedCount >= m_ParticleCount; }
    WaitForCompletionYieldInstruction WaitForCompletion() { return WaitForCompletionYieldInstruction(*this); }
    // Reference pixels per world unit at the stack's canvas scale.
    float WorldUnit() const;

private:
    void ApplySettings();
    Engine::Vector3 LiveTarget() const;
    Engine::Coroutine Flight(size_t index);
    void OnArrival(size_t index);

    float m_Duration = 1;
    int m_ParticleCount = 10;
    ParticleType m_ParticleType = ParticleType::Coin;
    Engine::WeakReference<IUIParticleTarget> m_ParticleTarget;
    Engine::Vector2 m_ParticleSize{20, 20};
    Engine::Vector3 m_PositionOrigin{};
    Engine::Vector3 m_PositionTarget{};
    std::function<Engine::Vector3()> m_PositionTargetProvider;
    Engine::Vector3 m_ScaleOrigin{1, 1, 1};
    Engine::Vector3 m_ScaleTarget{1, 1, 1};
    float m_ImpuseForceRangeMin = 0.3f, m_ImpuseForceRangeMax = 0.7f;
    float m_ImpuseAngleRangeMin = -30, m_ImpuseAngleRangeMax = 30;
    float m_ImpuseAngle = 0;
    float m_ImpuseForce = 0.3f;
    std::optional<Engine::Vector3> m_Midpoint;
    bool m_ScaleOut = false;
    bool m_TrailEnabled = false;
    Engine::AnimationCurve m_TrailScaleInterpolation = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    float m_TrailLifetime = 0.2f;
    std::shared_ptr<Engine::UI::UiSprite> m_TrailMaterial;
    std::optional<int> m_SortingLayer;
    int m_SortingOrder = 0;
    bool m_ImpulseEnabled = true;
    std::vector<std::unique_ptr<ParticleInternal>> m_Particles;
    Engine::AnimationCurve m_ImpulseInterpolation{{{0, 0}, {0.1f, 0}, {0.35f, 1.7f}, {0.65f, 0.3f}, {1, 1}}};
    Engine::AnimationCurve m_TargetInterpolation{{{0.3f, 0}, {1, 1}}};
    Engine::AnimationCurve m_ScaleInterpolation{{{0, 0}, {0.1f, 1.35f}, {0.15f, 1}}};
    Engine::AnimationCurve m_ScaleInterpolationInOut{{{0, 0}, {0.1f, 1.35f}, {0.15f, 1}, {0.95f, 1}, {1, 0}}};
    int m_ParticleResolvedCount = 0;
    Engine::Handle<Engine::UI::Canvas> m_Canvas;
};

} // namespace Velmora::UI::Animation
