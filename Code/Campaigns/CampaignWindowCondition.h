#pragma once
#include <string>

#include "Code/Campaigns/GameplayCampaign.h"

namespace Velmora::Data::Campaign {

// The configuration of a recurring availability window, as packaged ("Campaign/Configuration/[config] "
// + the campaign's type name) or built in.
struct CampaignWindowConfiguration {
    int MinLevelRequirement = 0;
    std::string ActivationDate;
    std::string ActivationTime;
    int Duration = 0;  // seconds a window lasts
    int Interval = 0;  // seconds between the end of one window and the start of the next
};

// The availability condition shared by the campaigns with recurring windows: open for players whose main
// level has reached the minimum, from the anchor date and time for Duration seconds, then again every
// Interval + Duration seconds.
class CampaignWindowCondition : public GameplayCampaignAvailabilityCondition {
public:
    // The built-in defaults.
    CampaignWindowCondition(GameplayCampaign& campaign, std::string className, const CampaignWindowConfiguration& defaults);
    // A configuration text; whatever of it cannot be used (not JSON, a date or time that does not parse, a
    // window that does not move on) is logged and the defaults are taken whole. Members the text leaves out
    // are 0 or empty.
    CampaignWindowCondition(GameplayCampaign& campaign, std::string className, const CampaignWindowConfiguration& defaults,
                            const std::string& contents);

    bool Evaluate() override;
    // Computes the window that holds now, or the next one when now lies between two.
    void PrepareCondition();

    // The name the window computation logs itself under ("PrepareCondition" unless a campaign names it).
    void SetComputationName(std::string name) { m_ComputationName = std::move(name); }

    const CampaignWindowConfiguration& Configuration() const { return m_ConfigurationModel; }
    const CampaignWindowConfiguration& DefaultConfiguration() const { return m_ConfigurationModelDefault; }

private:
    bool Accept(const CampaignWindowConfiguration& model);

    std::string m_ClassName;
    std::string m_ComputationName = "PrepareCondition";
    Engine::TimeSpan m_ActivationTime;
    Engine::DateTime m_ActivationDate;
    CampaignWindowConfiguration m_ConfigurationModelDefault;
    CampaignWindowConfiguration m_ConfigurationModel;
};

} // namespace Velmora::Data::Campaign
