/*
 * Supplies the fixed texts of the earliest reminder, which LocalNotificationsService sets for one
 * hour after its start.
 */
#pragma once
#include "Code/Service/Notifications/LocalNotification.h"

namespace Velmora::Services {

class Hour1Notification : public LocalNotification {
public:
    std::string Identifier() const override { return "com.velmora.notifications.hour1"; }
    std::string Title() const override { return "Your gift is ready!"; }
    std::string Body() const override { return "Come back to claim your free Coins!"; }
};

} // namespace Velmora::Services
