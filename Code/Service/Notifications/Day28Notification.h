/*
 * Holds the fixed texts of a day 28 reminder; LocalNotificationsService does not include it, so
 * editing them changes none of the reminders it sets.
 */
#pragma once
#include "Code/Service/Notifications/LocalNotification.h"

namespace Velmora::Services {

// Never scheduled by the service's start.
class Day28Notification : public LocalNotification {
public:
    std::string Identifier() const override { return "com.velmora.notifications.day28"; }
    std::string Title() const override { return "It's been a while"; }
    std::string Body() const override { return "How about a game of Solitaire?"; }
};

} // namespace Velmora::Services
