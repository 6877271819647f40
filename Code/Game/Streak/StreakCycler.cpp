/*
 * Keeps all rewards in one list with an index to the current one and a second index to which the
 * sequence returns after the last. Payout picks the current reward, advances the index, then
 * starts the handler for the reward's type. Undo restores the index and streak count from a stack
 * of snapshots. Primary rewards must be registered before cycled ones, since the return index is
 * taken from the list's length at that moment.
 */
#include "Code/Game/Streak/StreakCycler.h"

#include <stdexcept>

#include "Code/Extensions/TypeExtensions.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/Streak/StreakRewardPayoutRoutine.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game::Streak {

void StreakCycler::OnStart() {
    Undo::UndoHandler::Subscribe<Events::StreakAwarded>(static_cast<Undo::IUndoableOf<Events::StreakAwarded>*>(this));
}

void StreakCycler::RegisterPrimaryRewards(const std::vector<Reward>& rewards) {
    for (const auto& r : rewards)
        if (r) m_Rewards.push_back(r);
}

void StreakCycler::RegisterCycledRewards(const std::vector<Reward>& rewards) {
    std::vector<Reward> present;
    for (const auto& r : rewards)
        if (r) present.push_back(r);
    // Two primary and three cycled rewards give 2, so the entries run 0, 1, 2, 3, 4, 2, 3, 4.
    // Without the check for present rewards, an empty cycled list would put the index past the
    // end.
    if (!m_Rewards.empty() && !present.empty()) m_CycleIndex = static_cast<int>(m_Rewards.size());
    m_Rewards.insert(m_Rewards.end(), present.begin(), present.end());
}

StreakCycler::Reward StreakCycler::RewardCurrent() const {
    if (m_RewardIndexCurrent < 0 || m_RewardIndexCurrent >= static_cast<int>(m_Rewards.size())) return nullptr;
    return m_Rewards[static_cast<std::size_t>(m_RewardIndexCurrent)];
}

StreakCycler::Reward StreakCycler::RewardNext() const {
    if (m_Rewards.empty()) return nullptr;
    int next = m_RewardIndexCurrent + 1;
    if (next >= static_cast<int>(m_Rewards.size())) next = m_CycleIndex;
    if (next < 0 || next >= static_cast<int>(m_Rewards.size())) return nullptr;
    return m_Rewards[static_cast<std::size_t>(next)];
}

void StreakCycler::Payout(bool payoutDouble, Reward& rewarded) {
    rewarded = nullptr;
    if (m_Rewards.empty()) return;
    rewarded = RewardCurrent();
    if (!rewarded) {
        // An index set out of range from outside: start the sequence over rather than pay nothing forever.
        m_RewardIndexCurrent = 0;
        rewarded = RewardCurrent();
    }
    const int count = static_cast<int>(m_Rewards.size());
    // Moves on before the handler starts, so RewardCurrent already names the following reward
    // while this one is being paid.
    m_RewardIndexCurrent = m_RewardIndexCurrent >= count - 1 ? m_CycleIndex : m_RewardIndexCurrent + 1;
    const Data::StreakReward& paid = *rewarded;
    const std::type_index type(typeid(paid));
    m_StreakQuantityLookup[type] += rewarded->Count();
    StreakRewardPayoutRoutine* handler = nullptr;
    // Handles whose component is gone are skipped, and if several handlers accept the type the
    // last one wins.
    for (const auto& h : m_RewardHandlers)
        if (StreakRewardPayoutRoutine* candidate = h.Get(); candidate && candidate->IsHandlerForAwardType(type))
            handler = candidate;
    if (!handler)
        throw std::runtime_error(std::string("could not find StreakRewardHandler instance for reward type: ") +
                                 TypeExtensions::ToPrettyType(typeid(paid)));
    // The routine keeps only a reference to the reward; the shared pointer in m_Rewards keeps it
    // alive while the payout runs.
    handler->BeginPayout(payoutDouble ? 2 : 1, *rewarded);
    OnRewardCycled.Raise();
    ++m_StreakCount;
}

void StreakCycler::RecordUndo(const Events::StreakAwarded&) {
    // Stores the index as it stands now, so this has to run before Payout advances it for the same
    // streak.
    m_UndoSnapshots.push_back({m_RewardIndexCurrent, m_StreakCount});
    Engine::Log::Info("[StreakCycler] RecordUndo(index: " + std::to_string(m_RewardIndexCurrent) +
                      ", count: " + std::to_string(m_StreakCount) + ")");
}

void StreakCycler::PerformUndo(const Events::StreakAwarded&) {
    if (m_UndoSnapshots.empty()) return;
    const StreakCyclerUndoSnapshot snapshot = m_UndoSnapshots.back();
    m_RewardIndexCurrent = snapshot.RewardIndex;
    m_StreakCount = snapshot.StreakCount;
    OnRewardCycled.Raise();
    m_UndoSnapshots.pop_back();
}

} // namespace Velmora::Game::Streak
