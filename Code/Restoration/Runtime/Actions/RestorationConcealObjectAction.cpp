/*
 * Plays the target's conceal animation, with optional particles, and leaves completion to the
 * coroutine it starts. Each failed check completes the action with an error instead, so the graph
 * is not left waiting. When a scene is rebuilt nothing is played: the object is just switched on
 * for the state before the task and off for the state after it.
 */
#include "Code/Restoration/Runtime/Actions/RestorationConcealObjectAction.h"

#include "Code/Restoration/Runtime/RestorationParticleBurst.h"
#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Restoration::Playback {

void RestorationConcealObjectAction::OnInvoked(RestorationScene& scene) {
    Engine::SceneObject* object = ResolveObject(scene, false);
    if (!object) {
        CompleteWithError("failed to resolve RestorationSceneTarget reference with expected guid: " + TargetGuidText());
        return;
    }
    // Spawned before the animator checks, so the particles do not depend on the animation being
    // found.
    if (!m_ConcealParticlesTemplate.empty())
        RestorationParticleBurst::Spawn(scene, *object, m_ConcealParticlesTemplate, m_ConcealParticleDelay);
    // An inactive object would not animate, so it is switched on before its Animator is used.
    if (!object->ActiveInHierarchy()) object->SetActive(true);
    auto* animator = object->GetComponent<Engine::Animator>();
    if (!animator) {
        CompleteWithError("Failed to resolve expected Animator component on target " + object->Name());
        return;
    }
    animator->SetEnabled(true);
    const int hash = Engine::Animator::StringToHash(CONCEAL_STATE);
    if (!animator->HasState(0, hash)) {
        CompleteWithError("Failed to animate concealing of target as no animation state with expected name 'Conceal' was found within the Animator");
        return;
    }
    // Passing shared_from_this() lets the coroutine keep the action alive while the animation
    // plays.
    scene.StartCoroutine(PlayAndComplete(shared_from_this(), animator, hash, true));
}

void RestorationConcealObjectAction::ApplyPre(RestorationScene& scene) {
    if (auto* object = ResolveObject(scene, true)) object->SetActive(true);
}

void RestorationConcealObjectAction::ApplyPost(RestorationScene& scene) {
    if (auto* object = ResolveObject(scene, true)) object->SetActive(false);
}

} // namespace Velmora::Restoration::Playback
