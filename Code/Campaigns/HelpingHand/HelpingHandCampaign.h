#pragma once
#include "Code/Campaigns/WindowedCampaign.h"

namespace Velmora::Data::Campaign {

// The helping hand: a streak of won levels adds cards to the rack before play while its window lasts.
class HelpingHandCampaign : public WindowedCampaign {
public:
    static CampaignWindowConfiguration DefaultConfiguration() {
        return {1, "2022-05-01", "10:00:00", 172800, 345600};
    }
    HelpingHandCampaign() : WindowedCampaign("HelpingHandCampaign", DefaultConfiguration()) {}

protected:
    void OnBecameActive() override { Save(); }
    void OnBecameInactive() override {}
    void OnClearSaveData() override {}
};

} // namespace Velmora::Data::Campaign
