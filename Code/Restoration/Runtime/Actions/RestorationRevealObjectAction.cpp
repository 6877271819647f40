/*
 * Brings a scene object into view with an optional particle burst and an animation, or sets its
 * hidden or shown state directly when nothing is to be played. OnInvoked resolves the target,
 * spawns the burst, activates the object and hands the scene a coroutine that later marks the
 * action complete. Each early exit completes the action with an error instead, so whatever waits
 * for it can go on.
 */
#include "Code/Restoration/Runtime/Actions/RestorationRevealObjectAction.h"

#include "Code/Restoration/Runtime/RestorationParticleBurst.h"
#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Restoration::Playback {

void RestorationRevealObjectAction::OnInvoked(RestorationScene& scene) {
    Engine::SceneObject* object = ResolveObject(scene, false);
    if (!object) {
        CompleteWithError("failed to resolve RestorationSceneTarget reference with expected guid: " + TargetGuidText());
        return;
    }
    if (!m_RevealParticlesTemplate.empty())
        RestorationParticleBurst::Spawn(scene, *object, m_RevealParticlesTemplate, m_RevealParticleDelay);
    // The object is revealed before the Animator checks, so a target without an Animator or a
    // "Reveal" state still ends up visible, just without the animation.
    RevealObject(*object);
    auto* animator = object->GetComponent<Engine::Animator>();
    if (!animator) {
        CompleteWithError("Failed to resolve expected Animator component on target " + object->Name());
        return;
    }
    animator->SetEnabled(true);
    const int hash = Engine::Animator::StringToHash(REVEAL_STATE);
    if (!animator->HasState(0, hash)) {
        CompleteWithError("Failed to animate reveal of target as no animation state with expected name 'Reveal' was found within the Animator");
        return;
    }
    scene.StartCoroutine(PlayAndComplete(shared_from_this(), animator, hash, false));
}

void RestorationRevealObjectAction::ApplyPre(RestorationScene& scene) {
    if (auto* object = ResolveObject(scene, true)) object->SetActive(false);
}

void RestorationRevealObjectAction::ApplyPost(RestorationScene& scene) {
    if (auto* object = ResolveObject(scene, true)) RevealObject(*object);
}

} // namespace Velmora::Restoration::Playback
