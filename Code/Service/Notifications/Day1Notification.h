/*
 * Supplies the fixed texts of the reminder that LocalNotificationsService sets for 24 hours after
 * its start, inviting the player to the Daily Gift.
 */
#pragma once
#include "Code/Service/Notifications/LocalNotification.h"

namespace Velmora::Services {

class Day1Notification : public LocalNotification {
public:
    std::string Identifier() const override { return "com.velmora.notifications.day1"; }
    std::string Title() const override { return "Free gifts are waiting!"; }
    std::string Body() const override { return "Come back to claim your free Daily Gift!"; }
};

} // namespace Velmora::Services
