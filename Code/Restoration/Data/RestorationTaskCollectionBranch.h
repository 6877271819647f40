#pragma once
#include <memory>
#include <vector>

#include "Code/Restoration/Data/RestorationTask.h"

namespace Velmora::Restoration::Data {

// One node of a task tree: a child task can be bought only after its parent.
class RestorationTaskCollectionBranch {
public:
    RestorationTaskPtr m_Task;
    std::vector<std::shared_ptr<RestorationTaskCollectionBranch>> m_Branches;

    const RestorationTaskPtr& Task() const { return m_Task; }
    const std::vector<std::shared_ptr<RestorationTaskCollectionBranch>>& SubBranches() const { return m_Branches; }
};

using RestorationTaskCollectionBranchPtr = std::shared_ptr<RestorationTaskCollectionBranch>;

} // namespace Velmora::Restoration::Data
