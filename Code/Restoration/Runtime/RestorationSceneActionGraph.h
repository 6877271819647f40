#pragma once
#include <memory>
#include <vector>

#include "Code/Restoration/Runtime/RestorationSceneActionGraphNode.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Restoration::Playback {

class RestorationScene;

// What a task plays on its area's scene, and the scene states before and after it. Acyclic; a node that is
// the output of several nodes is listed, given its states and started once per incoming edge.
class RestorationSceneActionGraph : public std::enable_shared_from_this<RestorationSceneActionGraph> {
public:
    using NodePtr = std::shared_ptr<RestorationSceneActionGraphNode>;

    NodePtr m_RootNode;
    std::vector<NodePtr> m_Nodes; // every node, for authoring; playback walks from the root
    bool m_Complete = false;

    const NodePtr& RootNode() const { return m_RootNode; }
    bool Complete() const { return m_Complete; }

    // Breadth first from the root, without a visited set.
    std::vector<NodePtr> GetDependancies() const;
    void Prepare(RestorationScene& scene) const;
    void Apply(RestorationScene& scene) const;
    // Starts the graph routine on the scene object; throws without a root node.
    void InvokePlayback(RestorationScene& scene);
    std::shared_ptr<Engine::IWaitCondition> AwaitCompletion();
    void LogNodes() const;

    void OnAfterDeserialize() { m_Complete = false; }

private:
    Engine::Coroutine GraphRoutine(RestorationScene* scene);
    static Engine::Coroutine NodeRoutine(RestorationScene* scene, NodePtr node);
};

} // namespace Velmora::Restoration::Playback
