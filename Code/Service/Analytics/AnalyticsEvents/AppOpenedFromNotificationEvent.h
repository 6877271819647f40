#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"

namespace Velmora::Services {

class AppOpenedFromNotificationEventModel : public AnalyticsEventModel {
public:
    std::string NotificationID; // decimal text of the launching notification's id

    AppOpenedFromNotificationEventModel() = default;
    explicit AppOpenedFromNotificationEventModel(std::string id) : NotificationID(std::move(id)) {}
};

// "app_opened_from_notification": The application was launched from one of its notifications.
class AppOpenedFromNotificationEvent : public AnalyticsEvent<AppOpenedFromNotificationEventModel> {
public:
    using EventModel = AppOpenedFromNotificationEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::app_opened_from_notification); }
    void LogEvent(const EventModel& m) override {
        // Sent by name alone: the model's fields are filled but not sent.
        (void)m;
        Engine::AnalyticsRecord r;
        r.name = EventName();
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
