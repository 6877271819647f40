#pragma once
#include "Code/Campaigns/WindowedCampaign.h"

namespace Velmora::Data::Campaign {

// The level climb: won main levels climb a ladder of chests while its window lasts.
class LevelClimbCampaign : public WindowedCampaign {
public:
    static CampaignWindowConfiguration DefaultConfiguration() {
        return {1, "2022-01-01", "10:00:00", 172800, 345600};
    }
    LevelClimbCampaign() : WindowedCampaign("LevelClimbCampaign", DefaultConfiguration()) {}

protected:
    void OnBecameActive() override { Save(); }
    void OnBecameInactive() override {}
    void OnClearSaveData() override {}
};

} // namespace Velmora::Data::Campaign
