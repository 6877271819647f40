/*
 * Reports the use of a consumable: the model writes its own parameters into the record, and the
 * event supplies the name and sends it.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/ConsumableEventModel.h"

namespace Velmora::Services {

// An empty subclass, so that this event has its own model type while sharing the fields.
class ConsumableConsumedEventModel : public ConsumableEventModel {
public:
    using ConsumableEventModel::ConsumableEventModel;
    ConsumableConsumedEventModel() = default;
};

// "item_consumed": A consumable was used.
class ConsumableConsumedEvent : public AnalyticsEvent<ConsumableConsumedEventModel> {
public:
    using EventModel = ConsumableConsumedEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::item_consumed); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        // The keys are chosen in inherited model code that the other two consumable events call as
        // well.
        m.AppendParameters(r);
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
