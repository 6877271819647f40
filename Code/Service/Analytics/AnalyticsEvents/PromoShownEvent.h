/*
 * Sends the common fields plus the id of the promotion that was shown. The id comes from the
 * caller through PromoEventModel, whereas user level, elapsed time and game context are
 * overwritten by AnalyticsManager::LogEvent before this code runs.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/PromoEventModel.h"

namespace Velmora::Services {

// "promo_shown": A promotion popup was shown.
class PromoShownEvent : public AnalyticsEvent<PromoEventModel> {
public:
    using EventModel = PromoEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::promo_shown); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        r.Text("promo_id", m.PromoID);
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
