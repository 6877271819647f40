/*
 * Sends an event that carries only the common fields. It needs no model of its own, so callers can
 * use AnalyticsManager::LogEvent without an argument, which creates the base model and fills it.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"

namespace Velmora::Services {

// "out_of_lives": A level was lost with no life left.
class OutOfLivesEvent : public AnalyticsEvent<AnalyticsEventModel> {
public:
    using EventModel = AnalyticsEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::out_of_lives); }
    void LogEvent(const EventModel& m) override {
        AnalyticsWire::Send(AnalyticsWire::WithCommon(EventName(), m));
    }
};

} // namespace Velmora::Services
