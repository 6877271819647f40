/*
 * Sends an event without data of its own: user level, elapsed time and game context already say
 * who qualified and when. The base model is enough, and LogEvent passes the record straight to the
 * sink.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"

namespace Velmora::Services {

// "tournament_started": The player qualified for the streak tournament.
class StreakTournamentStartedEvent : public AnalyticsEvent<AnalyticsEventModel> {
public:
    using EventModel = AnalyticsEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::tournament_started); }
    void LogEvent(const EventModel& m) override {
        AnalyticsWire::Send(AnalyticsWire::WithCommon(EventName(), m));
    }
};

} // namespace Velmora::Services
