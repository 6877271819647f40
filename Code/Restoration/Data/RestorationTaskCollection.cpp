/*
 * Answers questions about a forest of restoration tasks: what it holds, what hangs under a task,
 * what a task depends on and what can be done next. Queries walk the branches afresh and cache
 * nothing, so a changed tree shows at the next call. FetchAllBranches goes depth first and feeds
 * the lookups, task lists and total cost; FetchAllChildBranches goes level by level for child
 * trees and availability. Null branches are skipped, but a branch may carry a null task, which the
 * list queries pass on.
 */
#include "Code/Restoration/Data/RestorationTaskCollection.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>

#include "Engine/Log/Log.h"

namespace Velmora::Restoration::Data {

namespace {
// A null list counts as empty, so with no completed list every task is still remaining. Tasks
// match by pointer, not by identifier.
bool Contains(const RestorationTaskCollection::Tasks* list, const RestorationTaskPtr& task) {
    return list && std::find(list->begin(), list->end(), task) != list->end();
}
} // namespace

std::vector<RestorationTaskCollectionBranchPtr> RestorationTaskCollection::FetchAllBranches() const {
    std::vector<RestorationTaskCollectionBranchPtr> result;
    std::deque<RestorationTaskCollectionBranchPtr> work(m_Branches.begin(), m_Branches.end());
    while (!work.empty()) {
        auto branch = work.front();
        work.pop_front();
        if (!branch) continue;
        result.push_back(branch);
        // Children go in front of the waiting siblings, which makes the walk depth first: roots A
        // and B, with C and D under A, come out as A, C, D, B.
        work.insert(work.begin(), branch->m_Branches.begin(), branch->m_Branches.end());
    }
    return result;
}

RestorationTaskCollection::Tasks RestorationTaskCollection::FetchAll() const {
    Tasks tasks;
    for (auto& branch : FetchAllBranches()) tasks.push_back(branch->m_Task);
    return tasks;
}

// If a task sits on several branches, the first in depth-first order is returned.
RestorationTaskCollectionBranchPtr RestorationTaskCollection::GetBranch(const RestorationTaskPtr& task) const {
    for (auto& branch : FetchAllBranches())
        if (branch->m_Task == task) return branch;
    return nullptr;
}

// Lists (parent, child) pairs breadth first; the root appears only as a parent. With B and C under
// A, and D under B, the result is (A, B), (A, C), (B, D).
std::vector<RestorationTaskCollection::BranchPair>
RestorationTaskCollection::FetchAllChildBranches(const RestorationTaskCollectionBranchPtr& root) {
    std::vector<BranchPair> result;
    if (!root) return result;
    std::deque<RestorationTaskCollectionBranchPtr> queue{root};
    while (!queue.empty()) {
        auto first = queue.front();
        for (auto& child : first->m_Branches) {
            if (!child) continue;
            queue.push_back(child);
            result.emplace_back(first, child);
        }
        queue.pop_front();
    }
    return result;
}

// A task outside the forest has no branch, which leaves the result empty.
std::vector<RestorationTaskCollection::TaskPair> RestorationTaskCollection::FetchChildTree(const RestorationTaskPtr& root) const {
    std::vector<TaskPair> result;
    for (auto& [parent, child] : FetchAllChildBranches(GetBranch(root))) result.emplace_back(parent->m_Task, child->m_Task);
    return result;
}

RestorationTaskCollection::Tasks RestorationTaskCollection::FetchAllChildTasks(const RestorationTaskPtr& root) const {
    Tasks result;
    for (auto& pair : FetchChildTree(root)) result.push_back(pair.second);
    return result;
}

// False means that the task is on a root or was not found; parent is null in both cases.
bool RestorationTaskCollection::TryFetchParentBranch(const RestorationTaskPtr& task,
                                                     RestorationTaskCollectionBranchPtr& parent) const {
    parent = nullptr;
    std::deque<RestorationTaskCollectionBranchPtr> work(m_Branches.begin(), m_Branches.end());
    while (!work.empty()) {
        auto branch = work.front();
        work.pop_front();
        if (!branch) continue;
        // A child is matched through its parent before it is itself taken from the queue, so a
        // match here is a root and the search can stop.
        if (branch->m_Task == task) return false;
        for (auto& child : branch->m_Branches)
            if (child && child->m_Task == task) {
                parent = branch;
                return true;
            }
        work.insert(work.begin(), branch->m_Branches.begin(), branch->m_Branches.end());
    }
    return false;
}

bool RestorationTaskCollection::TryFetchParentBranch(const RestorationTaskCollectionBranchPtr& branch,
                                                     RestorationTaskCollectionBranchPtr& parent) const {
    return TryFetchParentBranch(branch ? branch->m_Task : nullptr, parent);
}

// Runs from the nearest parent up to the root and leaves out the task itself: for C under B under
// A it gives B, A.
RestorationTaskCollection::Tasks RestorationTaskCollection::FetchDependencies(const RestorationTaskPtr& task) const {
    Tasks result;
    RestorationTaskPtr current = task;
    RestorationTaskCollectionBranchPtr parent;
    // A forest is finite and acyclic, so the walk ends at a root.
    while (TryFetchParentBranch(current, parent)) {
        result.push_back(parent->m_Task);
        current = parent->m_Task;
    }
    return result;
}

RestorationTaskCollection::Tasks RestorationTaskCollection::FetchRemainingTasks(const Tasks* completed) const {
    Tasks result;
    for (auto& task : FetchAll())
        if (!Contains(completed, task)) result.push_back(task);
    return result;
}

// Roots open one after another. With B under A and a second root C, nothing completed offers A; A
// completed offers B and holds C back; A and B completed offer C; all three completed return
// false.
bool RestorationTaskCollection::TryFetchAvailableTasks(const Tasks* completed, Tasks& tasks) const {
    tasks.clear();
    for (auto& root : m_Branches) {
        if (!root) continue;
        if (Contains(completed, root->m_Task)) {
            for (auto& [parent, child] : FetchAllChildBranches(root))
                if (Contains(completed, parent->m_Task) && !Contains(completed, child->m_Task)) tasks.push_back(child->m_Task);
            continue;
        }
        // The first uncompleted root is offered only when the completed roots before it have no
        // open child left, and no root after it is looked at.
        if (tasks.empty()) tasks.push_back(root->m_Task);
        break;
    }
    return !tasks.empty();
}

bool RestorationTaskCollection::TryFetchByIdentifier(const std::string& identifier, RestorationTaskPtr& task) const {
    for (auto& t : FetchAll())
        if (t && t->m_UniqueIdentifier == identifier) {
            task = t;
            return true;
        }
    task = nullptr;
    return false;
}

// Titles must match exactly; when several tasks share one, the first in depth-first order is
// returned.
bool RestorationTaskCollection::TryFetchByTitle(const std::string& title, RestorationTaskPtr& task) const {
    for (auto& t : FetchAll())
        if (t && t->m_Title == title) {
            task = t;
            return true;
        }
    task = nullptr;
    return false;
}

// Unlike the Try form, this one logs a miss before returning null.
RestorationTaskPtr RestorationTaskCollection::FetchByIdentifier(const std::string& identifier) const {
    RestorationTaskPtr task;
    if (TryFetchByIdentifier(identifier, task)) return task;
    Engine::Log::Info("<color=yellow>no task with given identifier: " + identifier +
                      " found wihin this RestorationTaskCollection</color>");
    return nullptr;
}

RestorationTaskPtr RestorationTaskCollection::FetchByTitle(const std::string& title) const {
    RestorationTaskPtr task;
    if (TryFetchByTitle(title, task)) return task;
    Engine::Log::Info("<color=yellow>no task with given title: " + title + " found wihin this RestorationTaskCollection</color>");
    return nullptr;
}

int RestorationTaskCollection::TotalCost() const {
    // In 64 bits, held at the largest balance: packaged costs near the limit must not wrap.
    std::int64_t total = 0;
    // The cap is applied at each addition, so the running sum stays small enough for 64 bits:
    // 2147483647 plus 1 is held at 2147483647.
    for (auto& t : FetchAll())
        if (t) total = std::min<std::int64_t>(total + t->m_Cost, std::numeric_limits<std::int32_t>::max());
    return static_cast<int>(total);
}

} // namespace Velmora::Restoration::Data
