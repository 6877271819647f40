/*
 * Decides whether a campaign is open by laying repeating time windows from an anchor date.
 * Construction takes the built-in configuration first and then, if given, a JSON text that
 * replaces it only when it passes Accept. Evaluate checks the player's level, has PrepareCondition
 * compute a window when none is set, and compares the current time with it. The result is kept in
 * m_AvailabilityRange, so later calls to Evaluate reuse that window while it stays set.
 */
#include "Code/Campaigns/CampaignWindowCondition.h"

#include <nlohmann/json.hpp>

#include "Code/Data/DateTimeProvider.h"
#include "Code/Data/ProgressionData.h"
#include "Engine/Log/Log.h"

namespace Velmora::Data::Campaign {
namespace {

// A member of the configuration; one that is missing or of another kind leaves the field 0 or empty.
template <class T>
T Member(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) return T{};
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : std::string();
    } else {
        if (!it->is_number_integer()) return T{};
        const auto value = it->template get<int64_t>();
        // Checked before the cast, so a value outside int, such as 3000000000, gives 0 rather than
        // a wrapped number.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return T{};
        return static_cast<T>(value);
    }
}

} // namespace

CampaignWindowCondition::CampaignWindowCondition(GameplayCampaign& campaign, std::string className,
                                                 const CampaignWindowConfiguration& defaults)
    : GameplayCampaignAvailabilityCondition(campaign), m_ClassName(std::move(className)), m_ConfigurationModelDefault(defaults) {
    if (!Accept(m_ConfigurationModelDefault))
        Engine::Log::Error("[" + m_ClassName + "] the built-in availability window cannot be used");
}

CampaignWindowCondition::CampaignWindowCondition(GameplayCampaign& campaign, std::string className,
                                                 const CampaignWindowConfiguration& defaults, const std::string& contents)
    : CampaignWindowCondition(campaign, std::move(className), defaults) {
    // The delegated constructor has already applied the defaults, so an early return or a refused
    // model leaves them in place. The new model starts from zeros, not from the defaults: a text
    // without Duration gets 0 and is refused, while one without Interval gets windows that follow
    // each other without a gap.
    CampaignWindowConfiguration model;
    try {
        const auto object = nlohmann::json::parse(contents);
        if (!object.is_object()) throw std::runtime_error("the configuration is not a JSON object");
        model.MinLevelRequirement = Member<int>(object, "MinLevelRequirement");
        model.ActivationDate = Member<std::string>(object, "ActivationDate");
        model.ActivationTime = Member<std::string>(object, "ActivationTime");
        model.Duration = Member<int>(object, "Duration");
        model.Interval = Member<int>(object, "Interval");
    } catch (const std::exception& e) {
        // A content error must not end the campaign (that would erase the player's progress): the
        // built-in window serves instead.
        Engine::Log::Error("[" + m_ClassName + "] the configuration is not valid JSON (" + e.what() + "); using the defaults");
        return;
    }
    // A model that cannot be used leaves the defaults in force, whole.
    Accept(model);
}

// Checks everything before assigning any member, so a refused model leaves the previous date, time
// and configuration consistent with each other.
bool CampaignWindowCondition::Accept(const CampaignWindowConfiguration& model) {
    const auto date = Engine::DateTime::TryParse(model.ActivationDate);
    if (!date) {
        Engine::Log::Error("[" + m_ClassName + "] failed to parse ConfigurationModel.ActivationDate.. " + model.ActivationDate +
                           " is not a valid date");
        return false;
    }
    const auto time = Engine::TimeSpan::TryParse(model.ActivationTime);
    if (!time) {
        Engine::Log::Error("[" + m_ClassName + "] failed to parse ConfigurationModel.ActivationTime.. " + model.ActivationTime +
                           " is not a valid time");
        return false;
    }
    // A window that does not last, or that the next one would overlap, never moves on to a later window.
    if (model.Duration <= 0 || model.Interval < 0) {
        Engine::Log::Error("[" + m_ClassName + "] ConfigurationModel.Duration (" + std::to_string(model.Duration) +
                           ") must be positive and ConfigurationModel.Interval (" + std::to_string(model.Interval) +
                           ") not negative");
        return false;
    }
    m_ActivationDate = date->Date();
    m_ActivationTime = *time;
    m_ConfigurationModel = model;
    return true;
}

void CampaignWindowCondition::PrepareCondition() {
    const Engine::DateTime now = DateTimeProvider::Now();
    const int64_t duration = Engine::TimeSpan::FromSeconds(m_ConfigurationModel.Duration).Ticks();
    // Adding as double avoids int overflow when Interval and Duration are both large.
    const int64_t period = Engine::TimeSpan::FromSeconds(static_cast<double>(m_ConfigurationModel.Interval) +
                                                         m_ConfigurationModel.Duration)
                               .Ticks();
    Engine::DateTime start = m_ActivationDate.Add(m_ActivationTime);
    Engine::DateTime end = start.AddTicks(duration);
    // The first window that ends at or after now, in one step: every window is period after the previous.
    if (end < now && period > 0) {
        const int64_t behind = (now - end).Ticks();
        // Rounds up to whole periods. With Duration 100 and Interval 50 the windows run 0 to 100,
        // 150 to 250 and 300 to 400 seconds after the anchor. At 260, behind is 160, which rounds
        // up to 2 periods and gives 300 to 400; at 250 it is exactly 150, so 1 period gives 150 to
        // 250.
        const int64_t windows = behind / period + (behind % period != 0 ? 1 : 0);
        try {
            start = start.AddTicks(windows * period);
            end = start.AddTicks(duration);
        } catch (const std::out_of_range&) {
            Engine::Log::Error("[" + m_ClassName + "] the next availability window lies beyond the calendar");
            // The first addition may already have moved start when the second throws, so both are
            // overwritten together.
            start = end = Engine::DateTime::MaxValue();
        }
    }
    m_AvailabilityRange = {start, end};
    Engine::Log::Info("[" + m_ClassName + "] " + m_ClassName + ".AvailabilityCondition." + m_ComputationName + "(date_activation: " +
                      start.ToString() + ", date_deactivation: " + end.ToString() + ")");
}

bool CampaignWindowCondition::Evaluate() {
    // Tested first, so no window is computed or logged for a player below the minimum level.
    if (ProgressionData::MainLevelNumber() < m_ConfigurationModel.MinLevelRequirement) return false;
    if (!m_AvailabilityRange.IsSet()) PrepareCondition();
    const Engine::DateTime now = DateTimeProvider::Now();
    // Both ends are inclusive, matching the end < now test in PrepareCondition: at its exact end a
    // window still holds.
    return m_AvailabilityRange.ActivationDateTime <= now && now <= m_AvailabilityRange.DeactivationDateTime;
}

} // namespace Velmora::Data::Campaign
