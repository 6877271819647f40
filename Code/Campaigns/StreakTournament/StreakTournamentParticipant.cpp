/*
 * Works out tournament scores and carries roster entries to and from JSON. A rival's points are
 * settled up front: Generate draws its habits from a profile, and PopulateArtificialSessions turns
 * them into a list of timed sessions. SimulatedScore only reads that list, so the same list and
 * time give the same score. It stops at the first session yet to start, so the order of the list
 * matters. Both FromJson functions check a record's members before using them and give the first
 * failure through Fail.
 */
#include "Code/Campaigns/StreakTournament/StreakTournamentParticipant.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "Code/Campaigns/StreakTournament/StreakTournamentCampaign.h"
#include "Code/Data/DateTimeProvider.h"
#include "Code/Data/SavedValues.h"
#include "Engine/Random/Random.h"

namespace Velmora::Data::Campaign {
namespace {

using Json = nlohmann::json;
using Session = StreakTournamentParticipant::SimulatedParticipant::SimulatedSession;

void Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
}

// An integer drawn uniformly from min to max, both included (the ends may be the ints' own limits).
int Inclusive(int min, int max) {
    // The bounds may come in either order. Range leaves out its second bound, so -1 to 1 becomes
    // Range(-1, 2) and yields -1, 0 or 1. With hi at INT32_MAX, hi + 1 would overflow, so the
    // range is then passed backwards from hi.
    const int lo = std::min(min, max), hi = std::max(min, max);
    if (hi < INT32_MAX) return Engine::Random::Range(lo, hi + 1);
    return Engine::Random::Range(hi, lo - (lo > INT32_MIN ? 1 : 0)); // (lo - 1, hi]
}

// A template's base plus its drawn spread, held within the ints.
int Spread(int base, int drawn) { return SavedValues::ClampedSum(base, drawn); }

} // namespace

std::string StreakTournamentParticipant::ToJson() const {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["Name"] = Name;
    record["Score"] = Score();
    return record.dump();
}

std::shared_ptr<StreakTournamentParticipant> StreakTournamentParticipant::FromJson(const std::string& json, std::string* error) {
    const Json record = Json::parse(json, nullptr, false);
    if (record.is_discarded() || !record.is_object()) return Fail(error, "the player record is not a JSON object"), nullptr;
    const auto name = record.find("Name");
    const auto score = record.find("Score");
    if (name == record.end() || !name->is_string() || score == record.end() || !score->is_number_integer())
        return Fail(error, "the player record has no text Name and whole Score"), nullptr;
    // Read as 64 bits so that a number too large for an int is refused, as 2147483648 is, and not
    // cut down by the cast.
    const auto value = score->get<int64_t>();
    if (value < 0 || value > INT32_MAX) return Fail(error, "the player's score " + std::to_string(value) + " is out of range"), nullptr;
    return std::make_shared<StreakTournamentParticipant>(name->get<std::string>(), static_cast<int>(value));
}

std::shared_ptr<StreakTournamentParticipant::SimulatedParticipant> StreakTournamentParticipant::SimulatedParticipant::Generate(
    const StreakTournamentCampaign& campaign, const std::string& name, const StreakTournamentConfig::ParticipantTemplate& profile) {
    // With the built-in Top profile this gives 3 to 5 sessions a day, 7 to 9 games a session and a
    // win ratio of about 0.7 to 0.9, drawn once for the whole window.
    const int spd = Spread(profile.SPD, Inclusive(profile.SPDRangeMin, profile.SPDRangeMax));
    const int gps = Spread(profile.GPS, Inclusive(profile.GPSRangeMin, profile.GPSRangeMax));
    const float wlr = profile.WLR + Engine::Random::Range(profile.WLRRangeMin, profile.WLRRangeMax);
    auto rival = std::make_shared<SimulatedParticipant>(name);
    const auto& range = campaign.Window();
    rival->PopulateArtificialSessions(range.ActivationDateTime, range.DeactivationDateTime, campaign.Requirement(), spd, gps, wlr);
    return rival;
}

StreakTournamentParticipant::SimulatedParticipant& StreakTournamentParticipant::SimulatedParticipant::PopulateArtificialSessions(
    const Engine::DateTime& activation, const Engine::DateTime& deactivation, int qualificationRequirement, int spd, int gps, float wlr) {
    // One shift per rival, added only to the stored starts. The day limit and the end test below
    // use unshifted time, so a stored session can start before activation (-7 hours) or after
    // deactivation (+10 hours). All generated sessions move together, which keeps their order.
    const Engine::TimeSpan offset = Engine::TimeSpan::FromHours(m_TimeZoneOffset[static_cast<size_t>(Engine::Random::Range(0, 5))]);
    Engine::DateTime day = activation.Date();
    Engine::DateTime cursor = activation;
    int count = 0;
    while (cursor < deactivation) {
        cursor += Engine::TimeSpan::FromHours(Engine::Random::Range(2, 8));
        cursor += Engine::TimeSpan::FromMinutes(Engine::Random::Range(1, 60));
        const Engine::DateTime slot = cursor;
        if (slot.Date() != day) {
            day = slot.Date();
            count = 0;
        }
        if (slot >= deactivation) break;
        // Slots past the day's limit still move the cursor on but add no session; the count starts
        // again once a slot falls on a new date.
        if (count < spd) {
            int points = 0;
            for (int i = 0; i < gps; ++i)
                if (Engine::Random::Value() <= wlr) points += m_ScoreLookup[static_cast<size_t>(Engine::Random::Range(0, 9))];
            Engine::TimeSpan duration;
            // Each game takes 4 to 6 minutes, won or lost, so 8 games last 32 to 48.
            for (int i = 0; i < gps; ++i) duration += Engine::TimeSpan::FromMinutes(Engine::Random::Range(2, 5) + 2);
            m_Sessions.push_back({slot + offset, duration, points});
            // The next slot is counted from the session's end, which keeps the generated sessions
            // from overlapping.
            cursor = slot + duration;
        }
        ++count;
    }
    // Worth the requirement plus 0 to 40, so 25 to 65 for a requirement of 25. Being first in the
    // list, this session also holds the score at 0 before activation, even when a shifted session
    // starts earlier, since SimulatedScore stops at it.
    const int opening = Engine::Random::Range(qualificationRequirement, qualificationRequirement + 41);
    m_Sessions.insert(m_Sessions.begin(), Session{activation, Engine::TimeSpan::FromMinutes(1), opening});
    return *this;
}

int StreakTournamentParticipant::SimulatedParticipant::SimulatedScore(const Engine::DateTime& time) const {
    int64_t sum = 0;
    for (const Session& session : m_Sessions) {
        if (time < session.Start) break;
        const int64_t duration = session.Duration.Ticks();
        // A session that lasts nothing (or less) has ended as soon as it began: there is no share to take.
        if (duration <= 0 || time > session.Start + session.Duration) {
            sum += session.Score;
            continue;
        }
        // Ten minutes into a 40-minute session worth 100 points the fraction is 0.25 and 25 points
        // count; the floor holds back a part point until it is whole.
        const double fraction = (time - session.Start).TotalSeconds() / session.Duration.TotalSeconds();
        sum += static_cast<int64_t>(std::floor(static_cast<float>(session.Score) * static_cast<float>(fraction)));
    }
    // Summed in 64 bits and capped, so large sessions read from a record cannot wrap round to a
    // negative score.
    return static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

// SetScore writes m_Score, which is not read here, so only the sessions and the clock decide a
// rival's score.
int StreakTournamentParticipant::SimulatedParticipant::Score() const { return SimulatedScore(DateTimeProvider::Now()); }

std::string StreakTournamentParticipant::SimulatedParticipant::ToJson() const {
    // Keys in the record's own order.
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["Name"] = Name;
    nlohmann::ordered_json sessions = nlohmann::ordered_json::array();
    for (const Session& s : m_Sessions) {
        nlohmann::ordered_json session = nlohmann::ordered_json::object();
        session["Start"] = s.Start.ToString();
        session["Duration"] = s.Duration.ToString();
        session["Score"] = s.Score;
        sessions.push_back(std::move(session));
    }
    record["Sessions"] = std::move(sessions);
    return record.dump();
}

std::shared_ptr<StreakTournamentParticipant::SimulatedParticipant> StreakTournamentParticipant::SimulatedParticipant::FromJson(
    const std::string& json, std::string* error) {
    const Json record = Json::parse(json, nullptr, false);
    if (record.is_discarded() || !record.is_object()) return Fail(error, "the rival record is not a JSON object"), nullptr;
    const auto name = record.find("Name");
    const auto sessions = record.find("Sessions");
    if (name == record.end() || !name->is_string() || sessions == record.end() || !sessions->is_array())
        return Fail(error, "the rival record has no text Name and Sessions list"), nullptr;
    auto rival = std::make_shared<SimulatedParticipant>(name->get<std::string>());
    // One bad session rejects the whole record, while an empty list gives a rival that scores 0.
    // Sessions keep the order given and are not sorted, though SimulatedScore depends on that
    // order.
    for (const Json& element : *sessions) {
        if (!element.is_object()) return Fail(error, "a session is not a JSON object"), nullptr;
        const auto start = element.find("Start");
        const auto duration = element.find("Duration");
        const auto score = element.find("Score");
        if (start == element.end() || !start->is_string() || duration == element.end() || !duration->is_string() ||
            score == element.end() || !score->is_number_integer())
            return Fail(error, "a session lacks its Start, Duration or Score"), nullptr;
        const auto when = Engine::DateTime::TryParse(start->get<std::string>());
        const auto span = Engine::TimeSpan::TryParse(duration->get<std::string>());
        if (!when) return Fail(error, "the session start '" + start->get<std::string>() + "' is not a date and time"), nullptr;
        if (!span) return Fail(error, "the session duration '" + duration->get<std::string>() + "' is not a time span"), nullptr;
        const auto points = score->get<int64_t>();
        if (points < 0 || points > INT32_MAX) return Fail(error, "a session score is out of range"), nullptr;
        rival->m_Sessions.push_back({*when, *span, static_cast<int>(points)});
    }
    return rival;
}

} // namespace Velmora::Data::Campaign
