#include "Code/Service/Notifications/LocalNotificationsService.h"

#include <string>

#include "Code/Service/Analytics/AnalyticsEvents/AppOpenedFromNotificationEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/Service/Notifications/Day14Notification.h"
#include "Code/Service/Notifications/Day1Notification.h"
#include "Code/Service/Notifications/Day2Notification.h"
#include "Code/Service/Notifications/Day30Notification.h"
#include "Code/Service/Notifications/Day3Notification.h"
#include "Code/Service/Notifications/Day7Notification.h"
#include "Code/Service/Notifications/Hour1Notification.h"
#include "Code/Service/ServiceHooks.h"
#include "Engine/Platform/Services/NotificationStandIn.h"

namespace Velmora::Services {

using namespace Velmora::Engine;

namespace {
constexpr std::int64_t HOUR = 3600;
}

Coroutine LocalNotificationsService::Prepare() {
    auto& platform = NotificationStandIn::Instance();
    platform.CancelAllScheduledNotifications();
    platform.CancelAllDisplayedNotifications();
    platform.RegisterNotificationChannel({CHANNEL_ID, "General", "For General notifications", 4});
    co_await NextFrame{};
}

Coroutine LocalNotificationsService::Initialise(const Data::ConfigSource* /*configSource*/) {
    co_await Prepare();
    // The device clock, read anew for each reminder (not the game clock with its debug offset).
    Schedule<Hour1Notification>(ServiceHooks::ServiceClock() + 1 * HOUR);
    Schedule<Day1Notification>(ServiceHooks::ServiceClock() + 24 * HOUR);
    Schedule<Day2Notification>(ServiceHooks::ServiceClock() + 48 * HOUR);
    Schedule<Day3Notification>(ServiceHooks::ServiceClock() + 72 * HOUR);
    Schedule<Day7Notification>(ServiceHooks::ServiceClock() + 168 * HOUR);
    Schedule<Day14Notification>(ServiceHooks::ServiceClock() + 336 * HOUR);
    Schedule<Day30Notification>(ServiceHooks::ServiceClock() + 720 * HOUR);
    m_Initialised = true;
    co_await NextFrame{};
}

void LocalNotificationsService::Schedule(const LocalNotification& input, std::int64_t date) {
    ScheduledNotification n;
    n.channel = CHANNEL_ID;
    n.title = input.Title();
    n.text = input.Body();
    n.smallIcon = "app_icon_small";
    n.largeIcon = "app_icon_large";
    n.fireTimeLocal = date;
    NotificationStandIn::Instance().SendNotification(std::move(n));
}

void LocalNotificationsService::OpenedFromNotification() {
    auto intent = NotificationStandIn::Instance().LastNotificationIntent();
    if (!intent) return;
    AnalyticsManager::LogEvent<AppOpenedFromNotificationEvent>(
        AppOpenedFromNotificationEvent::EventModel(std::to_string(*intent)));
}

} // namespace Velmora::Services
