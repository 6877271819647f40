#pragma once
#include <memory>
#include <string>

#include "Code/Campaigns/CampaignWindowCondition.h"

namespace Velmora::Data::Campaign {

// A campaign that runs in recurring windows of the shared configuration form; its condition starts on
// the built-in defaults and is replaced by the packaged configuration.
class WindowedCampaign : public GameplayCampaign {
public:
    WindowedCampaign(std::string className, const CampaignWindowConfiguration& defaults)
        : m_ClassName(std::move(className)), m_Defaults(defaults),
          m_Condition(std::make_unique<CampaignWindowCondition>(*this, m_ClassName, m_Defaults)) {}

    CampaignWindowCondition& AvailabilityCondition() override { return *m_Condition; }
    void ApplyRemoteConfig(const std::string& contents) override {
        m_Condition = std::make_unique<CampaignWindowCondition>(*this, m_ClassName, m_Defaults, contents);
    }
    // Back to the built-in condition (tests).
    void ResetConfiguration() { m_Condition = std::make_unique<CampaignWindowCondition>(*this, m_ClassName, m_Defaults); }

private:
    std::string m_ClassName;
    CampaignWindowConfiguration m_Defaults;
    std::unique_ptr<CampaignWindowCondition> m_Condition;
};

} // namespace Velmora::Data::Campaign
