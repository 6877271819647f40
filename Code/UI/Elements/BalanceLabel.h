#pragma once
#include <vector>

#include "Code/Data/BalanceType.h"
#include "Code/UI/IUIParticleTarget.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI::Elements {

// The number on screen that shows one of the player's balances. It follows the balance's change events and
// swells briefly when the balance grows; as the particle target of its type it holds back the value still
// in flight and counts up as each particle lands, so it reaches the balance with the last one. The number
// shown is kept as an integer; the text (digit-grouped) is only ever rendered from it.
class BalanceLabel : public Engine::Component, public IUIParticleTarget {
public:
    Engine::Handle<Engine::UI::Label> m_LabelBalance;
    Engine::Handle<Engine::UI::RectTransform> m_ParticleTarget;
    float m_ParticleScale = 60;
    Engine::AnimationCurve m_ScaleXInterpolation{{{0, 1}, {0.5f, 0.965f}, {1, 1.02f}, {1.3f, 1}}};
    Engine::AnimationCurve m_ScaleYInterpolation{{{0, 1}, {0.5f, 0.95f}, {1, 1.04f}, {1.3f, 1}}};

    virtual Data::BalanceType BalanceType() const = 0;
    virtual Data::UIParticleType LabelParticleType() const = 0;

    int Balance() const;
    int RenderedBalance() const { return m_RenderedBalance; }
    void SetRenderedBalance(int value);

    Data::UIParticleType ParticleType() const override { return LabelParticleType(); }
    Engine::Vector3 ParticleDestination() const override;
    Engine::Vector2 ParticleSize() const override { return {m_ParticleScale, m_ParticleScale}; }
    void OnPrepare(const std::vector<UIParticle*>& particles) override;
    void OnParticleRecieved(UIParticle& particle) override;

    void BeginBalanceChangeAnimation();
    void StopBalanceChangeAnimation();
    IUIParticleTarget& AsParticleTarget() { return *this; }
    // The template's button handler.
    void UIEvent_OnPressed() { OnPressed(); }

    // The first active label of type T in the scene.
    template <class T>
    static bool TryFetchLabelInstance(T*& label) {
        label = Engine::SceneManager::FindComponent<T>();
        return label != nullptr;
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPressed() {}

private:
    void OnBalanceDataChanged(Data::BalanceType type);
    Engine::Coroutine BalanceDepositRoutine();

    Engine::Vector3 m_ScaleOrigin{1, 1, 1};
    Engine::Handle<Engine::Animator> m_Animator;
    int m_LastKnownBalance = 0;
    int m_RenderedBalance = 0;
    Engine::CoroutineHandle m_BalanceDepositRoutine;
    bool m_AnyPulseStarted = false;
};

} // namespace Velmora::UI::Elements
