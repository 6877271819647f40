#include "Engine/Platform/Services/ServiceStandIns.h"

#include "Engine/Platform/Services/AnalyticsStandIn.h"
#include "Engine/Platform/Services/AttributionStandIn.h"
#include "Engine/Platform/Services/NotificationStandIn.h"

namespace Velmora::Engine {

void ServiceStandIns::SetDataFolder(const std::string& folder) {
    AnalyticsStandIn::Instance().SetFolder(folder);
    AttributionStandIn::Instance().SetFolder(folder);
    NotificationStandIn::Instance().SetFolder(folder);
}

} // namespace Velmora::Engine
