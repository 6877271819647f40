/*
 * Flattens a graph of scene actions to set scene states or log them, and plays it with coroutines
 * run by the scene. GetDependancies gives the list the other methods loop over. During playback
 * NodeRoutine invokes one action, waits for it and then starts a routine per output, so branches
 * run side by side. GraphRoutine watches the same actions and sets m_Complete, which the wait from
 * AwaitCompletion polls.
 */
#include "Code/Restoration/Runtime/RestorationSceneActionGraph.h"

#include <deque>
#include <stdexcept>
#include <typeinfo>

#include "Code/Extensions/TypeExtensions.h"
#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Engine/Core/WeakReference.h"
#include "Engine/Log/Log.h"

namespace Velmora::Restoration::Playback {

std::vector<RestorationSceneActionGraph::NodePtr> RestorationSceneActionGraph::GetDependancies() const {
    std::vector<NodePtr> result;
    if (!m_RootNode) return result;
    std::deque<NodePtr> queue{m_RootNode};
    // With A feeding B and C, and both feeding D, the result is A, B, C, D, D. A cycle would keep
    // this loop running for good.
    while (!queue.empty()) {
        NodePtr node = queue.front();
        for (auto& output : node->m_Output)
            if (output) queue.push_back(output);
        result.push_back(node);
        queue.pop_front();
    }
    return result;
}

void RestorationSceneActionGraph::Prepare(RestorationScene& scene) const {
    for (auto& node : GetDependancies())
        if (node->m_Action) node->m_Action->ApplyPreInvokationState(scene);
}

void RestorationSceneActionGraph::Apply(RestorationScene& scene) const {
    for (auto& node : GetDependancies())
        if (node->m_Action) node->m_Action->ApplyPostInvokationState(scene);
}

void RestorationSceneActionGraph::InvokePlayback(RestorationScene& scene) {
    if (!m_RootNode) throw std::runtime_error("can't invoke graph as no root node reference is specified");
    scene.StartCoroutine(GraphRoutine(&scene));
}

std::shared_ptr<Engine::IWaitCondition> RestorationSceneActionGraph::AwaitCompletion() {
    struct Wait : Engine::IWaitCondition {
        std::shared_ptr<RestorationSceneActionGraph> graph;
        bool KeepWaiting() override { return graph && !graph->m_Complete; }
    };
    auto wait = std::make_shared<Wait>();
    // The wait shares ownership, so the graph stays alive while something waits on it.
    wait->graph = shared_from_this();
    return wait;
}

void RestorationSceneActionGraph::LogNodes() const {
    for (auto& node : GetDependancies())
        if (const RestorationSceneAction* action = node->m_Action.get()) Engine::Log::Info(TypeExtensions::ToPrettyType(typeid(*action)));
}

Engine::Coroutine RestorationSceneActionGraph::GraphRoutine(RestorationScene* scene) {
    // Keeps the graph alive for as long as it plays.
    auto self = shared_from_this();
    scene->StartCoroutine(NodeRoutine(scene, m_RootNode));
    std::deque<std::shared_ptr<RestorationSceneAction>> working;
    for (auto& node : GetDependancies()) working.push_back(node->m_Action);
    // Waiting in list order is enough: an action that finished meanwhile is passed over, so the
    // loop ends with the slowest one. A null action counts as done.
    while (!working.empty()) {
        auto action = working.front();
        if (action && !action->Completed()) co_await RestorationSceneAction::AwaitCompletion(action);
        working.pop_front();
    }
    self->m_Complete = true;
}

// The node is taken by value, so the coroutine's frame keeps it alive across the wait. Without an
// action the outputs start at once.
Engine::Coroutine RestorationSceneActionGraph::NodeRoutine(RestorationScene* scene, NodePtr node) {
    if (node->m_Action) {
        node->m_Action->Invoke(*scene);
        co_await RestorationSceneAction::AwaitCompletion(node->m_Action);
    }
    for (auto& output : node->m_Output)
        if (output) scene->StartCoroutine(NodeRoutine(scene, output));
}

} // namespace Velmora::Restoration::Playback
