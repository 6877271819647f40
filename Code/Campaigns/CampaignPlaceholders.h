#pragma once
#include "Code/Campaigns/GameplayCampaign.h"

namespace Velmora::Data::Campaign {

// Holds the registry slot of a campaign whose rules are not in the game yet: it is never available, so
// it never activates, and a saved state it somehow finds is swept at start-up.
class InactiveCampaignPlaceholder : public GameplayCampaign {
public:
    GameplayCampaignAvailabilityCondition& AvailabilityCondition() override { return m_Condition; }
    void ApplyRemoteConfig(const std::string&) override {}

protected:
    void OnBecameActive() override {}
    void OnBecameInactive() override {}
    void OnClearSaveData() override {}

private:
    class NeverAvailable : public GameplayCampaignAvailabilityCondition {
    public:
        using GameplayCampaignAvailabilityCondition::GameplayCampaignAvailabilityCondition;
        bool Evaluate() override { return false; }
    };
    NeverAvailable m_Condition{*this};
};

class StreakTournamentCampaign : public InactiveCampaignPlaceholder {};

} // namespace Velmora::Data::Campaign
