/*
 * Adds lives one at a time up to a limit of five, then logs the reward's full quantity with the
 * resulting count.
 */
#include "Code/Data/Rewards/LivesReward.h"

#include "Code/Data/LivesData.h"
#include "Code/Service/Analytics/AnalyticsEvents/ConsumableRecievedEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"

namespace Velmora::Data::Rewards {

void LivesReward::Payout(const std::string& context) {
    auto& lives = DataSource::OfType<LivesData>();
    for (int i = 0; i < Quantity(); ++i) {
        const int count = lives.Lives();
        // A count of 4 becomes 5, 5 or more is left alone, and a negative count goes to 0.
        if (count <= 4) lives.SetLives(count < 0 ? 0 : count + 1);
    }
    Services::AnalyticsManager::LogEvent<Services::ConsumableRecievedEvent>(
        Services::ConsumableRecievedEventModel(Quantity(), lives.Lives(), context, "Lives"));
}

} // namespace Velmora::Data::Rewards
