/*
 * Reports a store purchase that did not go through, as one record with the product and its price.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/IAPEventModel.h"

namespace Velmora::Services {

// Adds no fields to the purchase model, so there is no place here for the cause of the failure.
class IAPPurchaseFailureEventModel : public IAPEventModel {
public:
    using IAPEventModel::IAPEventModel;
    IAPPurchaseFailureEventModel() = default;
};

// "purchase_failed": A store purchase failed.
class IAPPurchaseFailureEvent : public AnalyticsEvent<IAPPurchaseFailureEventModel> {
public:
    using EventModel = IAPPurchaseFailureEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::purchase_failed); }
    // Sends to analytics only, unlike IAPPurchaseSuccessEvent, which also sends an attribution
    // record.
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        r.Text("product_id", m.ProductID);
        r.Integer("price", IAPEventModel::ConvertedPrice(m.ProductPrice));
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
