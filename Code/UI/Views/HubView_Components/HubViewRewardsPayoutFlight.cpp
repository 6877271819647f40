/*
 * Hands the paid rewards and their starting point to a new payout animator and starts it without
 * waiting for the flights.
 */
#include "Code/UI/Views/HubView_Components/HubViewRewardsPayoutFlight.h"

#include "Code/UI/Views/HubView_Components/HubViewRewardsPayoutAnimator.h"

namespace Velmora::UI {

void HubViewRewardsPayoutFlight::Begin(const Items& paid, Engine::Vector3 origin) {
    HubViewRewardsPayoutAnimator::AnimationSettings settings;
    settings.Origin = origin;
    HubViewRewardsPayoutAnimator::Create(paid, settings)->Begin();
}

} // namespace Velmora::UI
