/*
 * Holds the steps shared by actions bound to one scene object: finding it by guid, switching it on
 * and playing an animator state on it. The lookup runs afresh on each call, so the action keeps no
 * pointer into the scene. PlayAndComplete runs as a coroutine and owns a share of the action,
 * which keeps the action alive until it is marked complete.
 */
#include "Code/Restoration/Runtime/Actions/RestorationTargetedAction.h"

#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Code/Restoration/Runtime/RestorationSceneTarget.h"
#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"

namespace Velmora::Restoration::Playback {

Engine::SceneObject* RestorationTargetedAction::ResolveObject(RestorationScene& scene, bool logMissing) const {
    RestorationSceneTarget* target = scene.ResolveTarget(m_Target);
    if (!target) {
        if (logMissing)
            Engine::Log::Error("failed to resolve RestorationSceneTarget reference with expected guid: " + TargetGuidText());
        return nullptr;
    }
    return &target->Owner();
}

void RestorationTargetedAction::RevealObject(Engine::SceneObject& object) {
    if (auto* parent = object.Parent(); parent && !parent->ActiveInHierarchy()) parent->SetActive(true);
    object.SetActive(true);
    if (!object.ActiveInHierarchy())
        Engine::Log::Info("<color=yellow>failed to enable target as some object up the hierarchy is disabled</color>");
}

Engine::Coroutine RestorationTargetedAction::PlayAndComplete(std::shared_ptr<RestorationSceneAction> action,
                                                            Engine::Animator* animator, int hash, bool deactivateAfter) {
    // The object may be destroyed while the animation plays; the handle then yields null, the
    // deactivation is skipped and the action still completes.
    Engine::Handle<Engine::SceneObject> object(&animator->Owner());
    animator->Play(hash, 0);
    co_await std::make_shared<UI::WaitForAnimation>(animator, 0);
    if (deactivateAfter)
        if (auto* o = object.Get()) o->SetActive(false);
    // Completion comes last, so a listener or waiting node finds the object already deactivated.
    action->SetCompleted(true);
}

} // namespace Velmora::Restoration::Playback
