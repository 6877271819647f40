#pragma once
#include <memory>
#include <string>

#include "Code/Restoration/Runtime/RestorationSceneActionGraph.h"

namespace Velmora::Restoration::Data {

// One task of an area: what it is called, what it costs in restoration tokens and what it plays.
// Its identifier is the saved form of a completed task and never changes.
class RestorationTask {
public:
    std::string m_UniqueIdentifier;
    std::string m_Title = "Task Title";
    std::string m_Icon; // the icon's art key
    std::shared_ptr<Playback::RestorationSceneActionGraph> m_ActionGraph;
    int m_Cost = 1;

    const std::string& Identifier() const { return m_UniqueIdentifier; }
    const std::string& Title() const { return m_Title; }
    const std::string& Icon() const { return m_Icon; }
    const std::shared_ptr<Playback::RestorationSceneActionGraph>& ActionGraph() const { return m_ActionGraph; }
    int Cost() const { return m_Cost; }
};

using RestorationTaskPtr = std::shared_ptr<RestorationTask>;

} // namespace Velmora::Restoration::Data
