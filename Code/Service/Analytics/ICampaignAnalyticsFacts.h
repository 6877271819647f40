#pragma once
#include <memory>

namespace Velmora::Services {

// What the level events read of the timed campaigns: the helping hand's tier (its win streak while it
// runs). The campaigns, above the services, implement it and register it; with nothing registered the
// tier is 0.
class ICampaignAnalyticsFacts {
public:
    virtual ~ICampaignAnalyticsFacts() = default;
    virtual int HelpingHandTier() const = 0;

    static const ICampaignAnalyticsFacts& Current();
    static void SetCurrent(std::unique_ptr<ICampaignAnalyticsFacts> facts);
};

} // namespace Velmora::Services
