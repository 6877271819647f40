#pragma once
#include <memory>
#include <vector>

#include "Code/Restoration/Runtime/RestorationSceneAction.h"

namespace Velmora::Restoration::Playback {

// One node of a task's action graph: an action and the nodes started once it has completed.
class RestorationSceneActionGraphNode {
public:
    std::shared_ptr<RestorationSceneAction> m_Action;
    std::vector<std::shared_ptr<RestorationSceneActionGraphNode>> m_Output;

    const std::shared_ptr<RestorationSceneAction>& Action() const { return m_Action; }
    const std::vector<std::shared_ptr<RestorationSceneActionGraphNode>>& Output() const { return m_Output; }
};

} // namespace Velmora::Restoration::Playback
