/*
 * Gives access to the scene the hub holds, puts the graphs of a task collection into their
 * starting state and finds targets by guid. Lookups aren't cached: each one searches the hierarchy
 * again, so it sees targets added since the last call but costs a full walk when nothing matches.
 */
#include "Code/Restoration/Runtime/RestorationScene.h"

#include "Code/Restoration/Data/RestorationTaskCollection.h"
#include "Code/Restoration/Runtime/RestorationSceneTarget.h"
#include "Code/UI/Views/HubView_Components/IRestorationSceneHost.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"

namespace Velmora::Restoration::Playback {

RestorationScene* RestorationScene::Current() {
    // The result is null when the host holds no object or the object lacks this component, so
    // callers have to check it.
    Engine::SceneObject* object = UI::IRestorationSceneHost::Current().HeldRestorationScene();
    return object ? object->GetComponent<RestorationScene>() : nullptr;
}

void RestorationScene::Prepare(const Data::RestorationTaskCollection& tasks) {
    for (const auto& task : tasks.FetchAll()) {
        if (!task || !task->ActionGraph()) {
            Engine::Log::Error("null action within task collection .. ");
            // A bad entry is logged and skipped, so the remaining tasks still get prepared.
            continue;
        }
        task->ActionGraph()->Prepare(*this);
    }
}

RestorationSceneTarget* RestorationScene::ResolveTarget(const RestorationSceneTargetReference& reference) {
    return ResolveTarget(reference.GUID());
}

RestorationSceneTarget* RestorationScene::ResolveTarget(const Engine::Guid& guid) {
    // If two targets share a guid, the first one found wins.
    for (auto* target : Owner().GetComponentsInChildren<RestorationSceneTarget>(true))
        if (target->GetGuid() == guid) return target;
    return nullptr;
}

} // namespace Velmora::Restoration::Playback
