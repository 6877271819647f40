/*
 * Starts a payout as a coroutine on the component and keeps undo unavailable until the awaited
 * payout has finished.
 */
#include "Code/Game/Streak/StreakRewardPayoutRoutine.h"

#include "Code/Game/Events/Undo/UndoHandler.h"

namespace Velmora::Game::Streak {

Engine::Coroutine StreakRewardPayoutRoutine::StreakPayoutRoutine(int multiplier, const Data::StreakReward& reward) {
    Undo::UndoHandler::UndoUnavailabilityScope scope;
    co_await PayoutRoutine(multiplier, reward);
    scope.Dispose();
}

// The reward is held by reference, so it must outlive the routine.
Engine::CoroutineHandle StreakRewardPayoutRoutine::BeginPayout(int multiplier, const Data::StreakReward& reward) {
    return StartCoroutine(StreakPayoutRoutine(multiplier, reward));
}

} // namespace Velmora::Game::Streak
