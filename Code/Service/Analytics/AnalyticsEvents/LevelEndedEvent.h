#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/ExtendedLevelEventModel.h"

namespace Velmora::Services {

class LevelEndedEventModel : public ExtendedLevelEventModel {
public:
    using ExtendedLevelEventModel::ExtendedLevelEventModel;
    LevelEndedEventModel() = default;
    explicit LevelEndedEventModel(const ExtendedLevelEventModel& results) : ExtendedLevelEventModel(results) {}
};

// "level_completed": A level is won.
class LevelEndedEvent : public AnalyticsEvent<LevelEndedEventModel> {
public:
    using EventModel = LevelEndedEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::level_completed); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = m.LevelResults(EventName());
        // The model is built when the level is won, before the level-complete sequence pays its token.
        r.Integer("new_toolbox_amount", m.RestorationTokenBalance + 1);
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
