/*
 * Builds and sends the record for consumables coming in; what it holds beyond the common part is
 * decided by the shared consumable model.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/ConsumableEventModel.h"

namespace Velmora::Services {

class ConsumableRecievedEventModel : public ConsumableEventModel {
public:
    using ConsumableEventModel::ConsumableEventModel;
    ConsumableRecievedEventModel() = default;
};

// "item_received": A consumable (or lives) was received.
class ConsumableRecievedEvent : public AnalyticsEvent<ConsumableRecievedEventModel> {
public:
    using EventModel = ConsumableRecievedEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::item_received); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        // Adds to the record made just above, so it must come after WithCommon and before Send.
        m.AppendParameters(r);
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
