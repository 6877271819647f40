/*
 * Replaces the player's reminders at each start: Initialise clears the old ones through Prepare,
 * then schedules seven new ones from one hour to thirty days ahead. A player who returns therefore
 * pushes the whole series back. Separately, OpenedFromNotification reports to analytics when a
 * notification opened the app.
 */
#include "Code/Service/Notifications/LocalNotificationsService.h"

#include <cmath>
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
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Services/NotificationStandIn.h"

namespace Velmora::Services {

using namespace Velmora::Engine;

namespace {
constexpr std::int64_t HOUR = 3600;
} // namespace

// Local time as whole seconds: UTC seconds rounded down plus the zone offset, so 1000.7 with an
// offset of 3600 gives 4600.
std::int64_t LocalNotificationsService::LocalWallClock() {
    const ClockReading now = Clock::Now();
    return static_cast<std::int64_t>(std::floor(now.unixSeconds)) + now.localOffsetSeconds;
}

Coroutine LocalNotificationsService::Prepare() {
    auto& platform = NotificationStandIn::Instance();
    // Without this, reminders from an earlier start would still fire beside the new ones.
    platform.CancelAllScheduledNotifications();
    platform.CancelAllDisplayedNotifications();
    // Schedule sends to this channel by its id, so it is registered before the first reminder.
    platform.RegisterNotificationChannel({CHANNEL_ID, "General", "For General notifications", 4});
    co_await NextFrame{};
}

Coroutine LocalNotificationsService::Initialise(const Config::ConfigSource* /*configSource*/) {
    // Has to finish before the first Schedule, or its cancelling would remove the new reminders as
    // well.
    co_await Prepare();
    // The device clock, read anew for each reminder (not the game clock with its debug offset).
    Schedule<Hour1Notification>(LocalWallClock() + 1 * HOUR);
    // Delays are counted in hours from the start, not by calendar day: a start at 18:30 sets this
    // one for 18:30 the next day.
    Schedule<Day1Notification>(LocalWallClock() + 24 * HOUR);
    Schedule<Day2Notification>(LocalWallClock() + 48 * HOUR);
    Schedule<Day3Notification>(LocalWallClock() + 72 * HOUR);
    Schedule<Day7Notification>(LocalWallClock() + 168 * HOUR);
    Schedule<Day14Notification>(LocalWallClock() + 336 * HOUR);
    Schedule<Day30Notification>(LocalWallClock() + 720 * HOUR);
    m_Initialised = true;
    co_await NextFrame{};
}

// The date is in local wall-clock seconds, as LocalWallClock gives; a UTC value would fire off by
// the zone offset.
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
    // No intent means no notification opened the app, so no event is logged.
    if (!intent) return;
    // The intent's number is sent as decimal text.
    AnalyticsManager::LogEvent<AppOpenedFromNotificationEvent>(
        AppOpenedFromNotificationEvent::EventModel(std::to_string(*intent)));
}

} // namespace Velmora::Services
