/*
 * Turns an event value into the text used as its name. The event classes call it from EventName(),
 * so the spelling here is what their records carry; the enumerator's own name plays no part at run
 * time, and renaming a value does not change its string.
 */
#include "Code/Service/Analytics/AnalyticsEventName.h"

namespace Velmora::Services {

const char* AnalyticsEventNameText(AnalyticsEventName name) {
    // There is no default case, so compilers that check switches over enums can warn when a new
    // value has no line here.
    switch (name) {
    // ApplicationInstallEvent returns this name but does not send it: its LogEvent sends only an
    // attribution record.
    case AnalyticsEventName::application_install: return "application_install";
    case AnalyticsEventName::level_started: return "level_started";
    case AnalyticsEventName::level_completed: return "level_completed";
    case AnalyticsEventName::level_failed: return "level_failed";
    case AnalyticsEventName::level_abandoned: return "level_abandoned";
    case AnalyticsEventName::level_continue: return "level_continue";
    case AnalyticsEventName::purchase_initiated: return "purchase_initiated";
    case AnalyticsEventName::purchase_completed: return "purchase_completed";
    case AnalyticsEventName::purchase_failed: return "purchase_failed";
    case AnalyticsEventName::promo_shown: return "promo_shown";
    case AnalyticsEventName::promo_purchased: return "promo_purchased";
    case AnalyticsEventName::shop_visited: return "shop_visited";
    case AnalyticsEventName::coins_spent: return "coins_spent";
    case AnalyticsEventName::coins_received: return "coins_received";
    // Shared by ConsumableDepositEvent and ConsumableRecievedEvent, so a change here renames both.
    case AnalyticsEventName::item_received: return "item_received";
    case AnalyticsEventName::item_consumed: return "item_consumed";
    case AnalyticsEventName::out_of_lives: return "out_of_lives";
    case AnalyticsEventName::app_opened_from_notification: return "app_opened_from_notification";
    case AnalyticsEventName::view_shown: return "view_shown";
    case AnalyticsEventName::view_closed: return "view_closed";
    case AnalyticsEventName::game_over: return "game_over";
    case AnalyticsEventName::rewarded_video_impression: return "rewarded_video_impression";
    case AnalyticsEventName::review_button_tapped: return "review_button_tapped";
    case AnalyticsEventName::entered_ab_test: return "entered_ab_test";
    case AnalyticsEventName::review_prompt_shown: return "review_prompt_shown";
    case AnalyticsEventName::tournament_started: return "tournament_started";
    case AnalyticsEventName::tournament_completed: return "tournament_completed";
    case AnalyticsEventName::meta_task_completed: return "meta_task_completed";
    case AnalyticsEventName::meta_task_added: return "meta_task_added";
    case AnalyticsEventName::ad_impression_started: return "ad_impression_started";
    case AnalyticsEventName::ad_impression_completed: return "ad_impression_completed";
    }
    // Reached only by a value outside the enum, such as 31 cast to it; the caller gets an empty
    // string, not null.
    return "";
}

} // namespace Velmora::Services
