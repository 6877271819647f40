/*
 * Reports the request for a store purchase, with the product and its price taken from the shared
 * purchase model.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/IAPEventModel.h"

namespace Velmora::Services {

class IAPInitiatedEventModel : public IAPEventModel {
public:
    using IAPEventModel::IAPEventModel;
    IAPInitiatedEventModel() = default;
};

// "purchase_initiated": A store purchase was requested.
class IAPInitiatedEvent : public AnalyticsEvent<IAPInitiatedEventModel> {
public:
    using EventModel = IAPInitiatedEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::purchase_initiated); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        r.Text("product_id", m.ProductID);
        // The parameter is an integer, so the price goes through ConvertedPrice; the completed and
        // failed events convert it the same way, which keeps the three comparable.
        r.Integer("price", IAPEventModel::ConvertedPrice(m.ProductPrice));
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
