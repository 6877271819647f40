#pragma once
#include "Code/Data/HubSettlementQueueStandIn.h"

namespace Velmora {

// The hub view's settlement queue. The hourly reward's introduction is not among the hub's routines yet,
// so that call keeps the stand-in's answer.
class HubViewSettlementQueue : public Data::HubSettlementQueueStandIn {
public:
    void Schedule(Routine* routine) override;
    void DisableLevelTransition() override;
};

} // namespace Velmora
