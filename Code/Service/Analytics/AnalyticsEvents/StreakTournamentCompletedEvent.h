/*
 * Reports the player's final rank and score when the tournament reward is claimed. The model
 * carries both as integers up to LogEvent, which converts them for the record after the common
 * fields.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"

namespace Velmora::Services {

// Does not override ToString, so the development log line shows the base model's text, without
// rank or score.
class StreakTournamentCompletedModel : public AnalyticsEventModel {
public:
    int Rank = 0;
    int Score = 0;

    StreakTournamentCompletedModel() = default;
    StreakTournamentCompletedModel(int rank, int score) : Rank(rank), Score(score) {}
};

// "tournament_completed": The streak tournament's reward was claimed.
class StreakTournamentCompletedEvent : public AnalyticsEvent<StreakTournamentCompletedModel> {
public:
    using EventModel = StreakTournamentCompletedModel;
    using TournamentCompletedEventModel = StreakTournamentCompletedModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::tournament_completed); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        // Rank and score travel as texts.
        r.Text("tournament_rank", std::to_string(m.Rank));
        // A score of 120 is sent as the text "120", so a receiver must convert it before doing
        // arithmetic.
        r.Text("tournament_score", std::to_string(m.Score));
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
