#pragma once
#include "Code/Data/IHubSettlementQueue.h"

namespace Velmora::Data {

// The settlement queue while no hub is registered: logs at information level what is not there; a
// scheduled routine's object is destroyed so an unscheduled routine does not linger.
class HubSettlementQueueStandIn : public IHubSettlementQueue {
public:
    void Schedule(Routine* routine) override;
    void DisableLevelTransition() override;
    void ScheduleHourlyRewardIntroduction(std::function<void()> onCompleted) override;
};

} // namespace Velmora::Data
