#pragma once
#include "Code/Campaigns/CampaignWindowCondition.h"

namespace Velmora::Data::Campaign {

// The tournament's recurring window, with the claim period that follows each window (seconds; read from
// the same configuration text as "ClaimPeriod"; a value that is missing or negative keeps the default).
class StreakTournamentAvailabilityCondition : public CampaignWindowCondition {
public:
    static constexpr int CLAIM_PERIOD_DEFAULT = 172800;
    static CampaignWindowConfiguration DefaultConfiguration() { return {1, "2022-05-01", "10:00:00", 172800, 345600}; }

    explicit StreakTournamentAvailabilityCondition(GameplayCampaign& campaign);
    StreakTournamentAvailabilityCondition(GameplayCampaign& campaign, const std::string& contents);

    Engine::TimeSpan ClaimPeriod() const { return Engine::TimeSpan::FromSeconds(m_ClaimPeriod); }
    Engine::DateTime DeactivationDateTime() const { return Range().DeactivationDateTime; }

private:
    int m_ClaimPeriod = CLAIM_PERIOD_DEFAULT;
};

} // namespace Velmora::Data::Campaign
