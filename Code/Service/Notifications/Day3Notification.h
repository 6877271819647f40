/*
 * Supplies the fixed texts of the reminder that LocalNotificationsService sets for 72 hours, three
 * days, after its start.
 */
#pragma once
#include "Code/Service/Notifications/LocalNotification.h"

namespace Velmora::Services {

class Day3Notification : public LocalNotification {
public:
    std::string Identifier() const override { return "com.velmora.notifications.day3"; }
    std::string Title() const override { return "We miss you!"; }
    std::string Body() const override { return "Come back for a relaxing game of Solitaire!"; }
};

} // namespace Velmora::Services
