/*
 * Pairs a model holding an ad's placement and format with the event that copies both into a record
 * and sends it.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Ads/AdFormat.h"

namespace Velmora::Services {

class AdImpressionCompletedEventModel : public AnalyticsEventModel {
public:
    std::string Placement;
    AdFormat Format = AdFormat::rewarded;

    AdImpressionCompletedEventModel() = default;
    // Leaves the common fields at their defaults; AnalyticsManager::LogEvent fills them in later.
    AdImpressionCompletedEventModel(std::string placement, AdFormat format) : Placement(std::move(placement)), Format(format) {}
    // Replaces the base text, so TimeElapsed does not show in this event's log line.
    std::string ToString() const override {
        return AnalyticsText::Format("[UserLevel: {0}, Placement: {1}, Format: {2}]",
                                     {std::to_string(UserLevel), Placement, AdFormatName(Format)});
    }
};

// "ad_impression_completed": A rewarded video was watched to its end.
class AdImpressionCompletedEvent : public AnalyticsEvent<AdImpressionCompletedEventModel> {
public:
    using EventModel = AdImpressionCompletedEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::ad_impression_completed); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        r.Text("ad_placement", m.Placement);
        // Sent as text, not as the enum's number: a banner goes out as "banner", not 1.
        r.Text("ad_format", AdFormatName(m.Format));
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
