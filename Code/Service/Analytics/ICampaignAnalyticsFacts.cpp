/*
 * Keeps the process's one registered source of campaign facts. Current returns it or a shared
 * fallback, so callers need no null check. SetCurrent destroys the previous source, so a reference
 * from Current must not be kept across it.
 */
#include "Code/Service/Analytics/ICampaignAnalyticsFacts.h"

namespace Velmora::Services {
namespace {

class NoCampaignFacts : public ICampaignAnalyticsFacts {
public:
    int HelpingHandTier() const override { return 0; }
};

// A function-local static is built on first use, so registering also works during static
// initialisation.
std::unique_ptr<ICampaignAnalyticsFacts>& Registered() {
    static std::unique_ptr<ICampaignAnalyticsFacts> facts;
    return facts;
}

} // namespace

const ICampaignAnalyticsFacts& ICampaignAnalyticsFacts::Current() {
    static const NoCampaignFacts none;
    if (const auto& facts = Registered()) return *facts;
    return none;
}

void ICampaignAnalyticsFacts::SetCurrent(std::unique_ptr<ICampaignAnalyticsFacts> facts) { Registered() = std::move(facts); }

} // namespace Velmora::Services
