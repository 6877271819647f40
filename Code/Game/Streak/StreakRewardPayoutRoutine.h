#pragma once
#include <typeindex>

#include "Code/Data/Level/StreakReward.h"
#include "Engine/Core/Component.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game::Streak {

// Pays one kind of streak reward: one component per kind on the game mode's template. Undo is unavailable
// while any payout runs, so an undo cannot rewind the cycler during its own payout.
class StreakRewardPayoutRoutine : public Engine::Component {
public:
    // Whether this component pays rewards of exactly that type (a subclass of the kind is not handled).
    virtual bool IsHandlerForAwardType(std::type_index awardType) const = 0;
    // The payout at `multiplier` times the reward's count, inside an undo-unavailability scope that is
    // released also when the routine is stopped early.
    Engine::Coroutine StreakPayoutRoutine(int multiplier, const Data::StreakReward& reward);
    Engine::CoroutineHandle BeginPayout(int multiplier, const Data::StreakReward& reward);

protected:
    virtual Engine::Coroutine PayoutRoutine(int multiplier, const Data::StreakReward& reward) = 0;
};

} // namespace Velmora::Game::Streak
