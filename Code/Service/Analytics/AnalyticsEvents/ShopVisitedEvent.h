/*
 * Reports a visit to the shop, with whether it was expanded and where in the interface it belongs.
 * The caller sets these two values, and LogEvent adds them to the common fields.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/AnalyticsContext.h"

namespace Velmora::Services {

class ShopVisitedEventModel : public AnalyticsEventModel {
public:
    bool Expanded = false;
    // Separate from the inherited GameContext: this one is sent as "ui_context", the inherited one
    // as "context".
    AnalyticsContext Context = AnalyticsContext::level;

    ShopVisitedEventModel() = default;
    ShopVisitedEventModel(bool expanded, AnalyticsContext context) : Expanded(expanded), Context(context) {}
    std::string ToString() const override {
        return AnalyticsText::Format("[Expanded: {0}, Context: {1}]",
                                     {AnalyticsText::Bool(Expanded), AnalyticsContextName(Context)});
    }
};

// "shop_visited": The shop was closed.
class ShopVisitedEvent : public AnalyticsEvent<ShopVisitedEventModel> {
public:
    using EventModel = ShopVisitedEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::shop_visited); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        // The flag travels as the integer 1 or 0, while the debug text shows it as "True" or
        // "False".
        r.Integer("expanded_shop", m.Expanded ? 1 : 0);
        r.Text("ui_context", AnalyticsContextName(m.Context));
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
