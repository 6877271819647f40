#pragma once
#include "Code/Data/LivesData.h"
#include "Code/UI/IUIParticleTarget.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/Time/DateTime.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Engine {
class Animator;
}

namespace Velmora::UI {

// The hub's lives counter: the count ("∞" during unlimited lives) with a status line (the time to the next
// life, the unlimited time left, or "Full"); the landing point of heart icons, which it counts up as they
// land; and a button that opens the lives popup that fits the count.
class LivesLabel : public Engine::Component, public IUIParticleTarget {
public:
    static constexpr const char* FULL_TEXT = "Full";

    Engine::Handle<Engine::UI::Label> m_LabelCount;
    Engine::Handle<Engine::UI::Label> m_LabelStatus;
    Engine::Handle<Engine::UI::RectTransform> m_HeartParticleTarget;
    float m_HeartParticleScale = 60;
    Engine::AnimationCurve m_ScaleXInterpolation{{{0, 1}, {0.5f, 0.965f}, {1, 1.02f}, {1.3f, 1}}};
    Engine::AnimationCurve m_ScaleYInterpolation{{{0, 1}, {0.5f, 0.95f}, {1, 1.04f}, {1.3f, 1}}};

    // The press: full (or unlimited) opens the full view, none the out-of-lives popup, else the status view.
    void UIEvent_OnClick();

    Data::UIParticleType ParticleType() const override { return Data::UIParticleType::Heart; }
    Engine::Vector3 ParticleDestination() const override;
    Engine::Vector2 ParticleSize() const override { return {m_HeartParticleScale, m_HeartParticleScale}; }
    void OnPrepare(const std::vector<UIParticle*>& particles) override;
    void OnParticleRecieved(UIParticle& particle) override;

    void OnLivesChanged(Data::LivesData& data);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int ShownCount() const;
    void WriteCount(const std::string& text);
    void RestartSquash();
    Engine::Coroutine SquashRoutine();
    Engine::Coroutine CountdownRoutine(Engine::DateTime target);

    Engine::Vector3 m_ScaleOrigin{1, 1, 1};
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::CoroutineHandle m_CountdownRoutine;
    Engine::CoroutineHandle m_LivesDepositRoutine;
};

} // namespace Velmora::UI
