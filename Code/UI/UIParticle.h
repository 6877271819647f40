#pragma once
#include <string>

#include "Code/Data/Dictionaries/UIParticleType.h"
#include "Code/UI/IUIParticleTarget.h"
#include "Engine/Core/Component.h"

namespace Velmora::UI {

// One flying reward icon, and the process-wide registry of particle targets by type: the target registered
// last for a type receives that type's particles.
class UIParticle : public Engine::Component {
public:
    using ParticleType = Data::UIParticleType;

    int Value() const { return m_Value; }
    void SetValue(int value) { m_Value = value; }

    static void RegisterTarget(IUIParticleTarget& target);
    static void RemoveTarget(IUIParticleTarget& target);
    // The target registered last for `type`; false (and an information line) when there is none.
    static bool TryFindTarget(ParticleType type, IUIParticleTarget*& target);

    // A new icon object "UIParticle<Type>" showing the type's sprite from the particle icon dictionary.
    static UIParticle* Create(ParticleType type, int value = 0);

    static std::string TypeName(ParticleType type) { return Data::UIParticleTypeName(type); }
    static void ResetTargetsForTests();

private:
    int m_Value = 0;
};

} // namespace Velmora::UI
