/*
 * Sets up the scene around one task and then plays that task's graph. Run does it all in one
 * coroutine, which ends quietly if the task, the collection or a scene among the children is
 * missing.
 */
#include "Code/Restoration/Testbed/RestorationSceneTestbed.h"

#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Restoration {

void RestorationSceneTestbed::OnStart() { StartCoroutine(Run()); }

Engine::Coroutine RestorationSceneTestbed::Run() {
    auto* scene = Owner().GetComponentInChildren<Playback::RestorationScene>(true);
    if (!m_TaskTarget || !scene || !m_TaskCollection) co_return;
    for (auto& task : m_TaskCollection->FetchAll())
        if (task && task->ActionGraph()) task->ActionGraph()->Prepare(*scene);
    // Has to follow the Prepare pass, which covers the finished tasks too and would put them back
    // to their state before playback.
    for (auto& task : m_TaskCollection->FetchDependencies(m_TaskTarget))
        if (task && task->ActionGraph()) task->ActionGraph()->Apply(*scene);
    for (int i = 0; i < 3; ++i) co_await Engine::EndOfFrame{};
    if (!m_TaskTarget->ActionGraph()) throw std::runtime_error("can't invoke graph as no root node reference is specified");
    m_TaskTarget->ActionGraph()->InvokePlayback(*scene);
}

} // namespace Velmora::Restoration
