/*
 * Switches the target on and completes in the same call; on a rebuilt scene the object is off
 * before the task and on after it.
 */
#include "Code/Restoration/Runtime/Actions/RestorationEnableObjectAction.h"

#include "Engine/Core/SceneObject.h"

namespace Velmora::Restoration::Playback {

void RestorationEnableObjectAction::OnInvoked(RestorationScene& scene) {
    if (auto* object = ResolveObject(scene, true)) object->SetActive(true);
    // Completion does not depend on the target being found, so the graph moves on.
    SetCompleted(true);
}

void RestorationEnableObjectAction::ApplyPre(RestorationScene& scene) {
    if (auto* object = ResolveObject(scene, true)) object->SetActive(false);
}

void RestorationEnableObjectAction::ApplyPost(RestorationScene& scene) {
    if (auto* object = ResolveObject(scene, true)) object->SetActive(true);
}

} // namespace Velmora::Restoration::Playback
