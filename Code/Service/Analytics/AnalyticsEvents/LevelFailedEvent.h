/*
 * Sends the record for a lost level, with the same parameters as an abandoned one; the event name
 * tells the two apart. The results are copied into the model when it is built, so later play does
 * not change what LogEvent writes.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/ExtendedLevelEventModel.h"

namespace Velmora::Services {

class LevelFailedEventModel : public ExtendedLevelEventModel {
public:
    using ExtendedLevelEventModel::ExtendedLevelEventModel;
    LevelFailedEventModel() = default;
    // Copies the counts and the token balance already captured in results, without reading the
    // balance again.
    explicit LevelFailedEventModel(const ExtendedLevelEventModel& results) : ExtendedLevelEventModel(results) {}
};

// "level_failed": A level is lost.
class LevelFailedEvent : public AnalyticsEvent<LevelFailedEventModel> {
public:
    using EventModel = LevelFailedEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::level_failed); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = m.LevelResults(EventName());
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
