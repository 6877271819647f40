/*
 * Replays a collection's tasks on the current scene as overlapping coroutines. Replay resets the
 * scene through Prepare, then starts one ReplayGraph per task with a fixed pause between starts.
 * ReplayGraph sets off ReplayNode at the root, which invokes an action of a replayed kind, waits
 * for it and then starts a coroutine for each output. The scene is held by handle and looked up
 * again after waits, since it may go away meanwhile. The routine itself ends on its timers and
 * doesn't wait for the graphs.
 */
#include "Code/Restoration/Runtime/RestorationCompletionPlaybackRoutine.h"

#include <deque>
#include <typeinfo>

#include "Code/Restoration/Runtime/Actions/RestorationConcealObjectAction.h"
#include "Code/Restoration/Runtime/Actions/RestorationDisableObjectAction.h"
#include "Code/Restoration/Runtime/Actions/RestorationRevealObjectAction.h"
#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Code/Restoration/Runtime/RestorationSceneActionGraph.h"
#include "Engine/Log/Log.h"

namespace Velmora::Restoration {

using namespace Playback;

namespace {

// Only these three kinds are replayed; kinds derived from them are not.
bool Replayed(const std::shared_ptr<RestorationSceneAction>& action) {
    if (!action) return false;
    const RestorationSceneAction& a = *action;
    // Applied to the dereferenced object, typeid gives its run-time type, which the exact
    // comparisons below depend on.
    const std::type_info& t = typeid(a);
    return t == typeid(RestorationRevealObjectAction) || t == typeid(RestorationConcealObjectAction) ||
           t == typeid(RestorationDisableObjectAction);
}

Engine::Coroutine ReplayNode(Engine::Handle<RestorationScene> scene, RestorationSceneActionGraph::NodePtr node) {
    if (!node) co_return;
    // An action of another kind is passed over without a wait, so its outputs start straight away.
    if (Replayed(node->Action())) {
        if (auto* s = scene.Get()) node->Action()->Invoke(*s);
        co_await RestorationSceneAction::AwaitCompletion(node->Action());
    }
    // The wait above may have outlasted the scene, so its pointer is fetched anew.
    auto* s = scene.Get();
    if (!s) co_return;
    for (auto& output : node->Output()) s->StartCoroutine(ReplayNode(scene, output));
}

Engine::Coroutine ReplayGraph(Engine::Handle<RestorationScene> scene, std::shared_ptr<RestorationSceneActionGraph> graph) {
    if (auto* s = scene.Get()) s->StartCoroutine(ReplayNode(scene, graph->RootNode()));
    auto pending = graph->GetDependancies();
    std::deque<RestorationSceneActionGraph::NodePtr> list(pending.begin(), pending.end());
    // Waiting for the actions one after another is enough whatever order they finish in: those
    // already complete are skipped, and the loop ends once no replayed one is pending.
    while (!list.empty()) {
        auto action = list.front() ? list.front()->Action() : nullptr;
        if (Replayed(action) && !action->Completed()) co_await RestorationSceneAction::AwaitCompletion(action);
        list.pop_front();
    }
}

} // namespace

RestorationCompletionPlaybackRoutine* RestorationCompletionPlaybackRoutine::Create(
    std::shared_ptr<const Data::RestorationTaskCollection> target) {
    auto* routine = Routine::Create<RestorationCompletionPlaybackRoutine>();
    routine->m_TargetTasks = std::move(target);
    return routine;
}

void RestorationCompletionPlaybackRoutine::Begin() { StartCoroutine(Replay()); }

Engine::Coroutine RestorationCompletionPlaybackRoutine::Replay() {
    Engine::Handle<RestorationScene> scene;
    // On a throw the handle stays empty. The loop below then starts no graphs but still runs its
    // pauses, and the routine completes as usual.
    try {
        scene = Engine::Handle<RestorationScene>(RestorationScene::Current());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("can't replay the area without a hub scene: ") + e.what());
    }
    // Prepare has to run before the first graph starts, or it would undo states that the replay
    // has already set.
    if (auto* s = scene.Get(); s && m_TargetTasks) s->Prepare(*m_TargetTasks);
    if (m_TargetTasks) {
        for (auto& task : m_TargetTasks->FetchAll()) {
            Engine::Log::Info("invoking relevant action nodes from: " + task->Title());
            if (auto graph = task->ActionGraph(); graph && scene.Get()) StartCoroutine(ReplayGraph(scene, graph));
            co_await Engine::WaitSeconds(PER_REVEAL_DELAY);
        }
    }
    // The total time depends only on the number of tasks: four of them take about 4 x 0.5 + 0.65 =
    // 2.65 seconds, however long their animations last.
    co_await Engine::WaitSeconds(FINAL_DELAY);
    SetCompleted(true);
}

} // namespace Velmora::Restoration
