/*
 * Supplies the fixed texts of the last reminder LocalNotificationsService sets, 720 hours or
 * thirty days after its start.
 */
#pragma once
#include "Code/Service/Notifications/LocalNotification.h"

namespace Velmora::Services {

class Day30Notification : public LocalNotification {
public:
    std::string Identifier() const override { return "com.velmora.notifications.day30"; }
    std::string Title() const override { return "Remember Velmora?"; }
    std::string Body() const override { return "Get back to Solitaire with free gifts and new levels!"; }
};

} // namespace Velmora::Services
