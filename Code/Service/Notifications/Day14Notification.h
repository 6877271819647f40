/*
 * Supplies the fixed texts of the reminder that LocalNotificationsService sets for 336 hours,
 * fourteen days, after its start.
 */
#pragma once
#include "Code/Service/Notifications/LocalNotification.h"

namespace Velmora::Services {

class Day14Notification : public LocalNotification {
public:
    std::string Identifier() const override { return "com.velmora.notifications.day14"; }
    std::string Title() const override { return "Solitaire awaits!"; }
    std::string Body() const override { return "Fresh solitaire levels are ready for you to beat!"; }
};

} // namespace Velmora::Services
