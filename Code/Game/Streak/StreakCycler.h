#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Code/Data/Level/StreakReward.h"
#include "Code/Game/Events/StreakAwarded.h"
#include "Code/Game/Events/Undo/IUndoableOf.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game::Streak {

class StreakRewardPayoutRoutine;

// Walks a level's streak rewards: the primary rewards once each in order, then the cycled ones for the
// rest of the level (with no cycled rewards the whole list cycles). It says which reward the streak works
// towards and which comes next, and on a reached streak hands the current reward to the payout component
// of its kind, at single or double value, and moves on. Every payout is undone with the clear that caused
// it; the quantities paid per kind are not rewound.
class StreakCycler : public Engine::Component, public Undo::IUndoableOf<Events::StreakAwarded> {
public:
    using Reward = std::shared_ptr<const Data::StreakReward>;
    using StreakCyclerRewardEvent = Engine::Event<>;
    struct StreakCyclerUndoSnapshot {
        int RewardIndex = 0;
        int StreakCount = 0;
    };

    // After every payout and every undone payout.
    StreakCyclerRewardEvent OnRewardCycled;
    // Declared for listeners; nothing raises it.
    StreakCyclerRewardEvent OnRewardChanged;

    // The payout components, one per reward kind (the game mode's template sets them).
    std::vector<Engine::Handle<StreakRewardPayoutRoutine>> m_RewardHandlers;

    void RegisterPrimaryRewards(const std::vector<Reward>& rewards);
    void RegisterCycledRewards(const std::vector<Reward>& rewards);

    const std::vector<Reward>& Rewards() const { return m_Rewards; }
    int RewardIndexCurrent() const { return m_RewardIndexCurrent; }
    void SetRewardIndexCurrent(int index) { m_RewardIndexCurrent = index; }
    int StreakCount() const { return m_StreakCount; }
    int CycleIndex() const { return m_CycleIndex; }
    // Null while no rewards are registered.
    Reward RewardCurrent() const;
    Reward RewardNext() const;

    // Pays the current reward and advances; `rewarded` is the reward paid (null with no rewards). Throws
    // when no handler pays the reward's kind.
    void Payout(bool payoutDouble, Reward& rewarded);

    template <class T>
    int FetchRewardQuantityForStreakType() const {
        auto it = m_StreakQuantityLookup.find(std::type_index(typeid(T)));
        return it == m_StreakQuantityLookup.end() ? 0 : it->second;
    }

    void RecordUndo(const Events::StreakAwarded& evnt) override;
    void PerformUndo(const Events::StreakAwarded& evnt) override;

protected:
    void OnStart() override;

private:
    std::vector<Reward> m_Rewards;
    int m_RewardIndexCurrent = 0;
    int m_CycleIndex = 0;
    int m_StreakCount = 0;
    std::map<std::type_index, int> m_StreakQuantityLookup;
    std::vector<StreakCyclerUndoSnapshot> m_UndoSnapshots;
};

} // namespace Velmora::Game::Streak
