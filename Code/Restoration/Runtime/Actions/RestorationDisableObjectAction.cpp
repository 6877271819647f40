/*
 * Switches the target off and completes in the same call; on a rebuilt scene the two apply methods
 * set the states before and after the task.
 */
#include "Code/Restoration/Runtime/Actions/RestorationDisableObjectAction.h"

#include "Engine/Core/SceneObject.h"

namespace Velmora::Restoration::Playback {

void RestorationDisableObjectAction::OnInvoked(RestorationScene& scene) {
    if (auto* object = ResolveObject(scene, true)) object->SetActive(false);
    // Reached with or without a target, so a missing object does not hold up the graph.
    SetCompleted(true);
}

void RestorationDisableObjectAction::ApplyPre(RestorationScene& scene) {
    if (auto* object = ResolveObject(scene, true)) object->SetActive(true);
}

void RestorationDisableObjectAction::ApplyPost(RestorationScene& scene) {
    if (auto* object = ResolveObject(scene, true)) object->SetActive(false);
}

} // namespace Velmora::Restoration::Playback
