/*
 * Lets a scene object act as a particle destination by configuration alone: type and size are
 * plain fields, and both particle callbacks do nothing.
 */
#pragma once
#include "Code/UI/IUIParticleTarget.h"
#include "Engine/Core/Component.h"

namespace Velmora::UI {

// A plain particle destination at its own world position; registered while enabled.
class UIParticleTarget : public Engine::Component, public IUIParticleTarget {
public:
    Data::UIParticleType m_ParticleType = Data::UIParticleType::Coin;
    float m_TargetSize = 60;

    Data::UIParticleType ParticleType() const override { return m_ParticleType; }
    Engine::Vector3 ParticleDestination() const override;
    // One number serves both axes, so the default of 60 gives {60, 60}.
    Engine::Vector2 ParticleSize() const override { return {m_TargetSize, m_TargetSize}; }
    void OnPrepare(const std::vector<UIParticle*>&) override {}
    void OnParticleRecieved(UIParticle&) override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velmora::UI
