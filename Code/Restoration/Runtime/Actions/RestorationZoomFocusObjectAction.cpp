/*
 * Zooms the orthographic view in on the target object. OnInvoked works out the end size and a
 * limited end position, then starts Zoom on the scene. Zoom interpolates from the camera's size
 * and position at its own start, waits SETTLE_DELAY and completes the action. A missing target or
 * camera completes the action with an error and leaves the view as it was.
 */
#include "Code/Restoration/Runtime/Actions/RestorationZoomFocusObjectAction.h"

#include <algorithm>

#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Code/Restoration/Runtime/RestorationSceneCamera.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Restoration::Playback {

float RestorationZoomFocusObjectAction::ZoomAmount() const { return std::clamp(m_ZoomAmount, 0.0f, 1.0f); }
float RestorationZoomFocusObjectAction::ZoomDuration() const { return std::clamp(m_ZoomDuration, 0.0f, MAX_DURATION); }

void RestorationZoomFocusObjectAction::OnInvoked(RestorationScene& scene) {
    Engine::SceneObject* object = ResolveObject(scene, false);
    if (!object) {
        CompleteWithError("can't focus on target as target: " + TargetGuidText() + " reference could not be resolved..");
        return;
    }
    auto* camera = scene.Owner().GetComponentInChildren<RestorationSceneCamera>(true);
    if (!camera) {
        CompleteWithError("can't perform expected zoom focus behaviour as no GameCamera reference could be resolved");
        return;
    }
    const float startSize = camera->OrthographicSize();
    // The amount is the share of the size taken away: a start size of 10 and an amount of 0.6 give
    // an end size of 4.
    const float endSize = startSize - ZoomAmount() * startSize;
    Engine::Vector3 end = camera->PositionOf(*object);
    const Engine::Vector3 centre = camera->Position();
    // The view's half extents shrink by these differences, so its centre may move that far without
    // showing anything outside the starting view. Going from size 10 to 4 at aspect 0.5 allows 3
    // sideways and 6 up or down; a target further out ends up off centre.
    const float halfX = camera->Aspect() * (startSize - endSize);
    const float halfY = startSize - endSize;
    end.x = std::clamp(end.x, centre.x - halfX, centre.x + halfX);
    end.y = std::clamp(end.y, centre.y - halfY, centre.y + halfY);
    scene.StartCoroutine(Zoom(shared_from_this(), camera, endSize, end, ZoomDuration(), m_ZoomInterpolation));
}

Engine::Coroutine RestorationZoomFocusObjectAction::Zoom(std::shared_ptr<RestorationSceneAction> action,
                                                         RestorationSceneCamera* camera, float endSize,
                                                         Engine::Vector3 endPosition, float duration,
                                                         Engine::AnimationCurve curve) {
    // The coroutine can outlive the camera. Once the handle is empty, apply does nothing, but the
    // waits still run and the action still completes.
    Engine::Handle<RestorationSceneCamera> view(camera);
    const float startSize = camera->OrthographicSize();
    const Engine::Vector3 start = camera->Position();
    auto apply = [view, startSize, endSize, start, endPosition](float t) {
        auto* c = view.Get();
        if (!c) return;
        c->SetOrthographicSize(startSize + (endSize - startSize) * t);
        c->SetPosition({start.x + (endPosition.x - start.x) * t, start.y + (endPosition.y - start.y) * t, start.z});
    };
    // A duration of zero or less sets the end values at once, which also keeps elapsed / d below
    // from dividing by zero.
    if (duration <= 0) {
        apply(1);
    } else {
        co_await std::make_shared<WaitForDurationWithCallback>(duration, [apply, curve](float elapsed, float d) {
            // Clamping cuts off a curve that overshoots: a value of 1.1 is applied as 1, so the
            // view stays between its start and end.
            apply(std::clamp(curve.Evaluate(elapsed / d), 0.0f, 1.0f));
        });
    }
    co_await Engine::WaitSeconds(SETTLE_DELAY);
    action->SetCompleted(true);
}

} // namespace Velmora::Restoration::Playback
