/*
 * Supplies the fixed texts of the 48-hour reminder; the title is the start of a sentence that the
 * body finishes, so change them together.
 */
#pragma once
#include "Code/Service/Notifications/LocalNotification.h"

namespace Velmora::Services {

class Day2Notification : public LocalNotification {
public:
    std::string Identifier() const override { return "com.velmora.notifications.day2"; }
    std::string Title() const override { return "How about..."; }
    std::string Body() const override { return "... A nice game of Solitaire?"; }
};

} // namespace Velmora::Services
