/*
 * Resolves where particles land and ties the target's place in UIParticle's registry to the enable
 * and disable callbacks.
 */
#include "Code/UI/UIParticleTarget.h"

#include "Code/UI/UIParticle.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

Engine::Vector3 UIParticleTarget::ParticleDestination() const {
    // UI objects go through the RectTransform helper; an object without that component falls back
    // to its plain transform position.
    if (auto* rt = Owner().GetComponent<Engine::UI::RectTransform>()) return RectTransformExtensions::WorldPosition(*rt);
    return GetTransform().Position();
}

void UIParticleTarget::OnEnable() { UIParticle::RegisterTarget(*this); }
void UIParticleTarget::OnDisable() { UIParticle::RemoveTarget(*this); }

} // namespace Velmora::UI
