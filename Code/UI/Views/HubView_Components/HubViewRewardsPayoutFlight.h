#pragma once
#include "Code/UI/Helpers/IRewardsPayoutFlight.h"

namespace Velmora::UI {

// The screens' way to fly paid rewards into the hub: the hub's rewards payout animator.
class HubViewRewardsPayoutFlight : public IRewardsPayoutFlight {
public:
    void Begin(const Items& paid, Engine::Vector3 origin) override;
};

} // namespace Velmora::UI
