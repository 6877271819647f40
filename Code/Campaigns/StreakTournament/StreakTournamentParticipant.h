#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Campaigns/StreakTournament/StreakTournamentConfig.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"

namespace Velmora::Data::Campaign {

class StreakTournamentCampaign;

// One entry of the tournament's roster. The player's own entry ("Me") keeps its score; a rival's score is
// a function of the clock (SimulatedParticipant).
class StreakTournamentParticipant {
public:
    static constexpr const char* USER_NAME = "Me";

    StreakTournamentParticipant() = default;
    StreakTournamentParticipant(std::string name, int score) : Name(std::move(name)), m_Score(score) {}
    virtual ~StreakTournamentParticipant() = default;

    std::string Name;

    // {"Name":…,"Score":…}
    virtual std::string ToJson() const;
    virtual int Score() const { return m_Score; }
    virtual void SetScore(int score) { m_Score = score; }

    // The player's record; none (with the reason in `error`) when it is not of that form.
    static std::shared_ptr<StreakTournamentParticipant> FromJson(const std::string& json, std::string* error = nullptr);

    // A rival: a timetable of play sessions generated once, at the tournament's activation, over its window.
    class SimulatedParticipant;

protected:
    int m_Score = 0;
};

class StreakTournamentParticipant::SimulatedParticipant : public StreakTournamentParticipant {
public:
    struct SimulatedSession {
        Engine::DateTime Start;
        Engine::TimeSpan Duration;
        int Score = 0;
    };

    SimulatedParticipant() = default;
    explicit SimulatedParticipant(std::string name) { Name = std::move(name); }

    // A new rival with a timetable over the campaign's current window, its profile's offsets drawn first.
    static std::shared_ptr<SimulatedParticipant> Generate(const StreakTournamentCampaign& campaign, const std::string& name,
                                                          const StreakTournamentConfig::ParticipantTemplate& profile);
    // Appends a timetable over [activation, deactivation) and the opening session at its front.
    SimulatedParticipant& PopulateArtificialSessions(const Engine::DateTime& activation, const Engine::DateTime& deactivation,
                                                     int qualificationRequirement, int spd, int gps, float wlr);

    // The full points of every session that has ended at time plus the elapsed share of a running one. A
    // session without duration counts as ended once it has started.
    int SimulatedScore(const Engine::DateTime& time) const;
    // The score now (the game's clock).
    int Score() const override;

    const std::vector<SimulatedSession>& Sessions() const { return m_Sessions; }
    void AddSession(SimulatedSession session) { m_Sessions.push_back(session); }

    // {"Name":…,"Sessions":[{"Start":…,"Duration":…,"Score":…},…]}
    std::string ToJson() const override;
    // The rival record; none (with the reason in `error`) when it or one of its texts does not parse.
    static std::shared_ptr<SimulatedParticipant> FromJson(const std::string& json, std::string* error = nullptr);

    static constexpr std::array<int, 9> m_ScoreLookup{41, 56, 24, 41, 48, 42, 21, 63, 56};
    static constexpr std::array<int, 5> m_TimeZoneOffset{2, -4, -7, 10, 8};

private:
    std::vector<SimulatedSession> m_Sessions;
};

} // namespace Velmora::Data::Campaign
