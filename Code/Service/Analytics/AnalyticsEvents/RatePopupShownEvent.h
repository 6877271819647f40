#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"

namespace Velmora::Services {

// "review_prompt_shown": The rating prompt was loaded.
class RatePopupShownEvent : public AnalyticsEvent<AnalyticsEventModel> {
public:
    using EventModel = AnalyticsEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::review_prompt_shown); }
    void LogEvent(const EventModel& m) override {
        // Only two parameters: the elapsed time is filled but not sent.
        Engine::AnalyticsRecord r;
        r.name = EventName();
        r.Integer("user_level", m.UserLevel);
        r.Text("context", GameSessionContextName(m.GameContext));
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
