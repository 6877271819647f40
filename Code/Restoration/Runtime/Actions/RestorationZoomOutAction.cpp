/*
 * Returns the view to x 0 and y 0 at the camera's ScaledSize by running the focus action's Zoom
 * coroutine, which also completes this action after its settle delay. Without a camera it logs an
 * error and completes at once.
 */
#include "Code/Restoration/Runtime/Actions/RestorationZoomOutAction.h"

#include "Code/Restoration/Runtime/Actions/RestorationZoomFocusObjectAction.h"
#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Code/Restoration/Runtime/RestorationSceneCamera.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Restoration::Playback {

void RestorationZoomOutAction::OnInvoked(RestorationScene& scene) {
    auto* camera = scene.Owner().GetComponentInChildren<RestorationSceneCamera>(true);
    if (!camera) {
        CompleteWithError("can't perform expected zoom focus behaviour as no GameCamera reference could be resolved");
        return;
    }
    const Engine::Vector3 start = camera->Position();
    // Zoom jumps straight to the end values when the duration is zero or less.
    scene.StartCoroutine(RestorationZoomFocusObjectAction::Zoom(shared_from_this(), camera, camera->ScaledSize(),
                                                                {0, 0, start.z}, m_ZoomDuration, m_ZoomInterpolation));
}

} // namespace Velmora::Restoration::Playback
