/*
 * Keeps a process-wide list of hubs in registration order, from which the settlement asks for the
 * open one; handles whose hub is gone are dropped during that lookup.
 */
#include "Code/Settlement/ISettlementHub.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Object.h"

namespace Velmora::Settlement {
namespace {

std::vector<Engine::Handle<ISettlementHub>>& Registered() {
    static std::vector<Engine::Handle<ISettlementHub>> hubs;
    return hubs;
}

} // namespace

ISettlementHub* ISettlementHub::Open() {
    auto& hubs = Registered();
    hubs.erase(std::remove_if(hubs.begin(), hubs.end(), [](const Engine::Handle<ISettlementHub>& h) { return !h.Get(); }), hubs.end());
    // An inactive hub is passed over but stays listed, so it can be found again once its object is
    // active.
    for (const auto& handle : hubs)
        if (ISettlementHub* hub = handle.Get(); hub && hub->HubObject().ActiveInHierarchy()) return hub;
    return nullptr;
}

void ISettlementHub::Register(ISettlementHub& hub) {
    auto& hubs = Registered();
    for (const auto& handle : hubs)
        if (handle.Get() == &hub) return;
    hubs.emplace_back(&hub);
}

void ISettlementHub::ResetForTests() { Registered().clear(); }

} // namespace Velmora::Settlement
