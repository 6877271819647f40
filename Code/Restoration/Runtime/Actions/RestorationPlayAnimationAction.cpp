/*
 * Plays a named Animator state on the target and lets a coroutine on the scene complete the
 * action. A missing target, Animator or state completes it with an error instead.
 */
#include "Code/Restoration/Runtime/Actions/RestorationPlayAnimationAction.h"

#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Restoration::Playback {

void RestorationPlayAnimationAction::OnInvoked(RestorationScene& scene) {
    Engine::SceneObject* object = ResolveObject(scene, false);
    if (!object) {
        CompleteWithError("Failed to resolve target with id: " + TargetGuidText());
        return;
    }
    auto* animator = object->GetComponent<Engine::Animator>();
    if (!animator) {
        CompleteWithError("Failed to resolve expected Animator component on target " + object->Name());
        return;
    }
    const int hash = Engine::Animator::StringToHash(m_Animation);
    // Checked on layer 0 before the coroutine starts, so a misspelt name ends in an error that
    // quotes it.
    if (!animator->HasState(0, hash)) {
        CompleteWithError("Failed to animate reveal of target as no animation state with expected name '" + m_Animation +
                          "' was found within the Animator");
        return;
    }
    // The shared pointer keeps the action alive while the coroutine runs.
    scene.StartCoroutine(PlayAndComplete(shared_from_this(), animator, hash, false));
}

} // namespace Velmora::Restoration::Playback
