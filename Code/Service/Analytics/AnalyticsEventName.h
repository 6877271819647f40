/*
 * Lists the analytics events as fixed numbers and declares the lookup that gives each its text;
 * event classes use the pair to answer EventName().
 */
#pragma once

namespace Velmora::Services {

// The wire names of the analytics events; an event's name is its value's name. Never renumber.
enum class AnalyticsEventName {
    // Each number is written out, so a line inserted between others does not shift those after it.
    application_install = 0,
    level_started = 1,
    level_completed = 2,
    level_failed = 3,
    level_abandoned = 4,
    level_continue = 5,
    purchase_initiated = 6,
    purchase_completed = 7,
    purchase_failed = 8,
    promo_shown = 9,
    promo_purchased = 10,
    shop_visited = 11,
    coins_spent = 12,
    coins_received = 13,
    item_received = 14,
    item_consumed = 15,
    out_of_lives = 16,
    app_opened_from_notification = 17,
    view_shown = 18,
    view_closed = 19,
    game_over = 20,
    rewarded_video_impression = 21,
    review_button_tapped = 22,
    entered_ab_test = 23,
    review_prompt_shown = 24,
    tournament_started = 25,
    tournament_completed = 26,
    meta_task_completed = 27,
    meta_task_added = 28,
    ad_impression_started = 29,
    ad_impression_completed = 30,
};

// The result points to a string literal: valid for the whole run and not to be freed.
const char* AnalyticsEventNameText(AnalyticsEventName name);

} // namespace Velmora::Services
