/*
 * Adds the claim period to the recurring window that the base class handles. The constructor with
 * a text passes it to the base and then parses it once more for its own key.
 */
#include "Code/Campaigns/StreakTournament/StreakTournamentAvailabilityCondition.h"

#include <nlohmann/json.hpp>

#include "Engine/Log/Log.h"

namespace Velmora::Data::Campaign {

StreakTournamentAvailabilityCondition::StreakTournamentAvailabilityCondition(GameplayCampaign& campaign)
    : CampaignWindowCondition(campaign, "StreakTournamentCampaign", DefaultConfiguration()) {}

StreakTournamentAvailabilityCondition::StreakTournamentAvailabilityCondition(GameplayCampaign& campaign, const std::string& contents)
    : CampaignWindowCondition(campaign, "StreakTournamentCampaign", DefaultConfiguration(), contents) {
    const auto object = nlohmann::json::parse(contents, nullptr, false);
    if (!object.is_object()) return;  // the base has logged it
    const auto it = object.find("ClaimPeriod");
    if (it == object.end()) return;
    // The type is tested first, so 1.5 or "60" is refused, and the range is tested in 64 bits, so
    // 3000000000 is refused instead of wrapping. Zero passes and means no time to claim after the
    // window.
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > INT32_MAX) {
        Engine::Log::Error("[StreakTournamentCampaign] ConfigurationModel.ClaimPeriod (" + it->dump() +
                           ") must be a whole number of seconds, not negative; using " + std::to_string(CLAIM_PERIOD_DEFAULT));
        return;
    }
    m_ClaimPeriod = static_cast<int>(it->get<int64_t>());
}

} // namespace Velmora::Data::Campaign
