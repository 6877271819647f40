#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Code/Restoration/Data/RestorationTaskCollectionBranch.h"

namespace Velmora::Restoration::Data {

// An area's tasks: a forest whose roots become available one after another. Membership in a list of
// completed tasks is object identity.
class RestorationTaskCollection {
public:
    using Tasks = std::vector<RestorationTaskPtr>;
    using BranchPair = std::pair<RestorationTaskCollectionBranchPtr, RestorationTaskCollectionBranchPtr>;
    using TaskPair = std::pair<RestorationTaskPtr, RestorationTaskPtr>;

    std::vector<RestorationTaskCollectionBranchPtr> m_Branches;

    int TaskCount() const { return static_cast<int>(FetchAll().size()); }
    // Pre-order: each root followed by its whole subtree.
    std::vector<RestorationTaskCollectionBranchPtr> FetchAllBranches() const;
    Tasks FetchAll() const;
    RestorationTaskCollectionBranchPtr GetBranch(const RestorationTaskPtr& task) const;
    // Every descendant of `root` with its parent, breadth first.
    static std::vector<BranchPair> FetchAllChildBranches(const RestorationTaskCollectionBranchPtr& root);
    std::vector<TaskPair> FetchChildTree(const RestorationTaskPtr& root) const;
    Tasks FetchAllChildTasks(const RestorationTaskPtr& root) const;
    bool TryFetchParentBranch(const RestorationTaskPtr& task, RestorationTaskCollectionBranchPtr& parent) const;
    bool TryFetchParentBranch(const RestorationTaskCollectionBranchPtr& branch,
                              RestorationTaskCollectionBranchPtr& parent) const;
    // The parent, grandparent and so on up to the root, nearest first.
    Tasks FetchDependencies(const RestorationTaskPtr& task) const;
    Tasks FetchRemainingTasks(const Tasks* completed) const;
    // The availability rule: inside a started tree every child of a completed task; the next root only
    // once the earlier trees offer nothing.
    bool TryFetchAvailableTasks(const Tasks* completed, Tasks& tasks) const;
    bool TryFetchByIdentifier(const std::string& identifier, RestorationTaskPtr& task) const;
    bool TryFetchByTitle(const std::string& title, RestorationTaskPtr& task) const;
    RestorationTaskPtr FetchByIdentifier(const std::string& identifier) const;
    RestorationTaskPtr FetchByTitle(const std::string& title) const;
    int TotalCost() const;
};

} // namespace Velmora::Restoration::Data
