/*
 * Supplies the fixed texts of the 168-hour, one-week reminder; the body continues the title's
 * sentence, so the two belong together.
 */
#pragma once
#include "Code/Service/Notifications/LocalNotification.h"

namespace Velmora::Services {

class Day7Notification : public LocalNotification {
public:
    std::string Identifier() const override { return "com.velmora.notifications.day7"; }
    std::string Title() const override { return "The velmora is still there!"; }
    std::string Body() const override { return "And it's full of cards for you to match!"; }
};

} // namespace Velmora::Services
