#pragma once
#include <functional>
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora {
class Routine;
}

namespace Velmora::Data {

// What the daily and hourly rewards ask of the hub: a place in its settlement queue, which it begins in
// priority order on each visit. The hub implements it and registers it; with nothing registered the
// stand-in logs what is not there (and drops a routine, so it does not linger).
class IHubSettlementQueue {
public:
    using ViewHandle = Engine::Handle<Engine::SceneObject>;
    virtual ~IHubSettlementQueue() = default;

    // Queues the routine for this hub visit.
    virtual void Schedule(Routine* routine) = 0;
    // Leaves out the hub's level transition for this hub visit.
    virtual void DisableLevelTransition() = 0;
    // Queues the hourly reward's introduction; onCompleted is called when it reports its completion.
    virtual void ScheduleHourlyRewardIntroduction(std::function<void()> onCompleted) = 0;

    static IHubSettlementQueue& Current();
    static void SetCurrent(std::unique_ptr<IHubSettlementQueue> queue);

    // Raised each time a hub view is created, with its object. Subscribers keyed by owner remove themselves
    // before they add, so a repeated initialisation never doubles them.
    static inline Engine::Event<ViewHandle> OnHubViewCreated;
};

} // namespace Velmora::Data
