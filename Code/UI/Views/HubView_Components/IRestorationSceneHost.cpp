#include "Code/UI/Views/HubView_Components/IRestorationSceneHost.h"

#include <stdexcept>

#include "Code/Settlement/ISettlementHub.h"

namespace Velmora::UI {

// The hub registers itself once, as the settlement's hub: both ports name the same open hub.
IRestorationSceneHost* IRestorationSceneHost::Open() { return dynamic_cast<IRestorationSceneHost*>(Settlement::ISettlementHub::Open()); }

IRestorationSceneHost& IRestorationSceneHost::Current() {
    IRestorationSceneHost* host = Open();
    if (!host) throw std::runtime_error("failed to return RestorationScene as no HubView instance was found");
    return *host;
}

} // namespace Velmora::UI
