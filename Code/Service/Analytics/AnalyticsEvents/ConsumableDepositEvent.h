/*
 * Sends a consumable's parameters under the name item_received, starting from the common record
 * and letting the model add the rest.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/ConsumableEventModel.h"

namespace Velmora::Services {

// Adds nothing to the base, but stays a separate type from ConsumableRecievedEventModel.
class ConsumableDepositEventModel : public ConsumableEventModel {
public:
    using ConsumableEventModel::ConsumableEventModel;
    ConsumableDepositEventModel() = default;
};

// "item_received": Same wire form as ConsumableRecievedEvent; nothing logs it.
class ConsumableDepositEvent : public AnalyticsEvent<ConsumableDepositEventModel> {
public:
    using EventModel = ConsumableDepositEventModel;
    // ConsumableRecievedEvent returns this same name, so the two cannot be told apart by it.
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::item_received); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        m.AppendParameters(r);
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
