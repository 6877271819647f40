#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"

namespace Velmora::Services {

// "application_install": The first launch.
class ApplicationInstallEvent : public AnalyticsEvent<AnalyticsEventModel> {
public:
    using EventModel = AnalyticsEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::application_install); }
    void LogEvent(const EventModel& m) override {
        // Nothing goes to analytics: only the attribution login event.
        (void)m;
        Engine::AttributionRecord login;
        login.name = "af_login";
        AnalyticsWire::SendAttribution(login);
    }
};

} // namespace Velmora::Services
