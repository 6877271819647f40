/*
 * Carries an ad's placement and format from the model to the wire when a show begins. The record
 * adds the same two keys as AdImpressionCompletedEvent, so the event name tells the two apart.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Ads/AdFormat.h"

namespace Velmora::Services {

class AdImpressionStartedEventModel : public AnalyticsEventModel {
public:
    std::string Placement;
    AdFormat Format = AdFormat::rewarded;

    AdImpressionStartedEventModel() = default;
    // Takes the placement by value and moves it into the field, which spares a second copy of the
    // string.
    AdImpressionStartedEventModel(std::string placement, AdFormat format) : Placement(std::move(placement)), Format(format) {}
    // UserLevel reads 0 here until the common fields have been filled in.
    std::string ToString() const override {
        return AnalyticsText::Format("[UserLevel: {0}, Placement: {1}, Format: {2}]",
                                     {std::to_string(UserLevel), Placement, AdFormatName(Format)});
    }
};

// "ad_impression_started": A rewarded video show has started.
class AdImpressionStartedEvent : public AnalyticsEvent<AdImpressionStartedEventModel> {
public:
    using EventModel = AdImpressionStartedEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::ad_impression_started); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        r.Text("ad_placement", m.Placement);
        // A value outside the enum goes out as "rewarded", the fallback of AdFormatName.
        r.Text("ad_format", AdFormatName(m.Format));
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
