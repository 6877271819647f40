#pragma once
#include <memory>
#include <vector>

#include "Code/Data/Rewards/RewardableItem.h"
#include "Engine/Math/Vector.h"

namespace Velmora::UI {

// What flies already-paid rewards from a screen into the hub's counters (the hub's rewards payout
// animator). Screens that pay inside a silent deposit scope call it so the counters catch up as the icons
// land; while none is registered they pay with the change events on, so the counters follow at once.
class IRewardsPayoutFlight {
public:
    using Items = std::vector<std::shared_ptr<Data::Rewards::RewardableItem>>;
    virtual ~IRewardsPayoutFlight() = default;
    // Starts the flight of `paid` from the world position `origin`.
    virtual void Begin(const Items& paid, Engine::Vector3 origin) = 0;

    static void Register(IRewardsPayoutFlight* flight) { s_Flight = flight; }
    static void Unregister(IRewardsPayoutFlight* flight) {
        if (s_Flight == flight) s_Flight = nullptr;
    }
    static IRewardsPayoutFlight* Registered() { return s_Flight; }

private:
    static inline IRewardsPayoutFlight* s_Flight = nullptr;
};

} // namespace Velmora::UI
