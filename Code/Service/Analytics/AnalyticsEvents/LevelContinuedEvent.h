/*
 * Reports that the player got more rack cards in a running level, and by which means. The model
 * joins a snapshot of the level results with the way of continuing and the session's start time.
 * LogEvent then sends a chosen part of it, not the full set that LevelResults would write.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/ExtendedLevelEventModel.h"

namespace Velmora::Services {

// How the player bought more rack cards.
enum class ContinueType { coins = 0, consumable = 1, rewarded_ad = 2 };
// Gives the text sent as "continue_type"; a value outside the enum, such as a cast 7, falls
// through the switch and reads "coins".
inline const char* ContinueTypeName(ContinueType type) {
    switch (type) {
    case ContinueType::coins: return "coins";
    case ContinueType::consumable: return "consumable";
    case ContinueType::rewarded_ad: return "rewarded_ad";
    }
    return "coins";
}

class LevelContinuedEventModel : public ExtendedLevelEventModel {
public:
    float SessionStart = 0; // scene time at which the level's contents were made
    ContinueType ContinuedType = ContinueType::coins;

    LevelContinuedEventModel() = default;
    LevelContinuedEventModel(const ExtendedLevelEventModel& level, ContinueType type, float sessionStart)
        : ExtendedLevelEventModel(level), SessionStart(sessionStart), ContinuedType(type) {}
};

// "level_continue": More rack cards were paid out after the rack was emptied.
class LevelContinuedEvent : public AnalyticsEvent<LevelContinuedEventModel> {
public:
    using EventModel = LevelContinuedEventModel;
    using ContinueType = ::Velmora::Services::ContinueType;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::level_continue); }
    void LogEvent(const EventModel& m) override {
        // Starts from the common fields instead of LevelResults, so score, stars and rack counts
        // stay out of this event.
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        m.AppendLevelIdentity(r);
        r.Integer("board_cards_remaining", m.BoardCardsRemaining);
        r.Integer("cards_added_by_continue", m.ContinueCards);
        r.Integer("helping_hand_tier", m.HelpingHandTier);
        r.Text("continue_type", ContinueTypeName(m.ContinuedType));
        // Widening keeps the float's exact value, so 0.1f arrives as about 0.10000000149.
        r.Floating("level_session_timestamp", static_cast<double>(m.SessionStart));
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
