#pragma once
#include "Code/Data/HubSettlementQueueStandIn.h"

namespace Velmora {

// The hub view's settlement queue, with the hourly reward's introduction among its routines.
class HubViewSettlementQueue : public Data::HubSettlementQueueStandIn {
public:
    void Schedule(Routine* routine) override;
    void DisableLevelTransition() override;
    void ScheduleHourlyRewardIntroduction(std::function<void()> onCompleted) override;
};

} // namespace Velmora
