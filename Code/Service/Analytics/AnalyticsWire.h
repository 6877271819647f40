#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEventModel.h"
#include "Engine/Platform/Services/AnalyticsRecord.h"
#include "Engine/Platform/Services/IAnalyticsSink.h"
#include "Engine/Platform/Services/IAttributionSink.h"

namespace Velmora::Services {

// Where the event classes hand their events: the analytics sink and the attribution sink. Both default to
// the platform stand-ins; tests or another SDK can take their place.
class AnalyticsWire {
public:
    static Engine::IAnalyticsSink& Analytics();
    static Engine::IAttributionSink& Attribution();
    // Null restores the stand-in.
    static void SetAnalyticsSink(Engine::IAnalyticsSink* sink);
    static void SetAttributionSink(Engine::IAttributionSink* sink);

    // A record named `name` that begins with "user_level", "time_elapsed" and "context".
    static Engine::AnalyticsRecord WithCommon(const std::string& name, const AnalyticsEventModel& model);
    static void Send(const Engine::AnalyticsRecord& record) { Analytics().Send(record); }
    static void SendAttribution(const Engine::AttributionRecord& record) { Attribution().SendEvent(record); }
};

} // namespace Velmora::Services
