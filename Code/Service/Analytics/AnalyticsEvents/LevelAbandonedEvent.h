/*
 * Sends the record for a level that was left without being lost. The model takes over the finished
 * level results, LevelResults turns them into a full record, and AnalyticsWire passes that to the
 * current sink. AnalyticsManager::LogEvent must fill the common fields first, because the record
 * copies them.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/ExtendedLevelEventModel.h"

namespace Velmora::Services {

class LevelAbandonedEventModel : public ExtendedLevelEventModel {
public:
    using ExtendedLevelEventModel::ExtendedLevelEventModel;
    LevelAbandonedEventModel() = default;
    // Without this constructor, an ExtendedLevelEventModel argument would bind to the inherited
    // LevelEventModel one and lose its counts.
    explicit LevelAbandonedEventModel(const ExtendedLevelEventModel& results) : ExtendedLevelEventModel(results) {}
};

// "level_abandoned": A level is left any other way than by a loss.
class LevelAbandonedEvent : public AnalyticsEvent<LevelAbandonedEventModel> {
public:
    using EventModel = LevelAbandonedEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::level_abandoned); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = m.LevelResults(EventName());
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
