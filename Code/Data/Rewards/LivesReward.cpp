#include "Code/Data/Rewards/LivesReward.h"

#include "Code/Data/AnalyticsSeam.h"
#include "Code/Data/LivesData.h"

namespace Velmora::Data::Rewards {

void LivesReward::Payout(const std::string& context) {
    auto& lives = DataSource::OfType<LivesData>();
    for (int i = 0; i < Quantity(); ++i) {
        const int count = lives.Lives();
        if (count <= 4) lives.SetLives(count < 0 ? 0 : count + 1);
    }
    AnalyticsSeam::Log({"ConsumableRecievedEvent", Quantity(), lives.Lives(), context, "Lives"});
}

} // namespace Velmora::Data::Rewards
