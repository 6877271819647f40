/*
 * Reports a finished store purchase twice from one model: first as an analytics record with
 * product and price, then as an attribution record with currency and revenue.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/IAPEventModel.h"

namespace Velmora::Services {

class IAPPurchaseSuccessEventModel : public IAPEventModel {
public:
    using IAPEventModel::IAPEventModel;
    IAPPurchaseSuccessEventModel() = default;
};

// "purchase_completed": A store purchase went through; also the attribution event "af_purchase".
class IAPPurchaseSuccessEvent : public AnalyticsEvent<IAPPurchaseSuccessEventModel> {
public:
    using EventModel = IAPPurchaseSuccessEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::purchase_completed); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        r.Text("product_id", m.ProductID);
        r.Integer("price", IAPEventModel::ConvertedPrice(m.ProductPrice));
        AnalyticsWire::Send(r);
        // A separate record with its own keys: the product id and the common fields are not put
        // into it.
        Engine::AttributionRecord purchase;
        purchase.name = "af_purchase";
        // The revenue is the model's price as it stands, not the ConvertedPrice integer sent
        // above, and the currency code goes out only here.
        purchase.values = {{"af_currency", m.CurrencyCode}, {"af_revenue", m.ProductPrice}};
        AnalyticsWire::SendAttribution(purchase);
    }
};

} // namespace Velmora::Services
