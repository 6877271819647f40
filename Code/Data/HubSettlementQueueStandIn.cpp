#include "Code/Data/HubSettlementQueueStandIn.h"

#include <string>

#include "Code/Routine/Routine.h"
#include "Engine/Log/Log.h"

namespace Velmora::Data {
namespace {

void Missing(const std::string& what) { Engine::Log::Info("[Hub] " + what); }

std::unique_ptr<IHubSettlementQueue>& Registered() {
    static std::unique_ptr<IHubSettlementQueue> queue;
    return queue;
}

} // namespace

IHubSettlementQueue& IHubSettlementQueue::Current() {
    static HubSettlementQueueStandIn standIn;
    return Registered() ? *Registered() : standIn;
}

void IHubSettlementQueue::SetCurrent(std::unique_ptr<IHubSettlementQueue> queue) { Registered() = std::move(queue); }

void HubSettlementQueueStandIn::Schedule(Routine* routine) {
    Missing("no hub settlement queue yet; the routine is dropped");
    // The whole owning object goes, not just the routine, so the caller must not use the routine
    // afterwards.
    if (routine) Engine::SceneObject::Destroy(&routine->Owner());
}

void HubSettlementQueueStandIn::DisableLevelTransition() { Missing("no hub level transition to disable yet"); }

void HubSettlementQueueStandIn::ScheduleHourlyRewardIntroduction(std::function<void()>) {
    Missing("no hourly reward introduction yet");
}

} // namespace Velmora::Data
