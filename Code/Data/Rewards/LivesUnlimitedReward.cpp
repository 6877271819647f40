/*
 * Grants a period of unlimited lives, with Quantity() counted in minutes, and formats that period
 * for display. Payout adds the time first, so that the logged total includes it.
 */
#include "Code/Data/Rewards/LivesUnlimitedReward.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Code/Data/LivesData.h"
#include "Code/Service/Analytics/AnalyticsEvents/ConsumableRecievedEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Engine/Time/TimeSpan.h"

namespace Velmora::Data::Rewards {

// Leaves out a zero part: 45 gives "45m", 120 gives "2h" and 90 gives "1h 30m".
std::string LivesUnlimitedReward::TimeQuantityString() const {
    const auto span = Engine::TimeSpan::FromMinutes(Quantity());
    if (span.Hours() == 0) return std::to_string(static_cast<long long>(span.TotalMinutes())) + "m";
    if (span.Minutes() == 0) return std::to_string(span.Hours()) + "h";
    return std::to_string(span.Hours()) + "h " + std::to_string(span.Minutes()) + "m";
}

void LivesUnlimitedReward::Payout(const std::string& context) {
    auto& lives = DataSource::OfType<LivesData>();
    lives.AddInfinityTime(Engine::TimeSpan::FromMinutes(Quantity()));
    // The clock has moved on a little since the time was added: the nearest whole minute, not the one below.
    const auto minutes = std::llround(std::fabs(lives.InfinityRemaining().TotalMinutes()));
    // Limited while still a long long, because a larger minute count would not fit the int.
    const int total = static_cast<int>(std::min<long long>(minutes, INT32_MAX));
    Services::AnalyticsManager::LogEvent<Services::ConsumableRecievedEvent>(
        Services::ConsumableRecievedEventModel(Quantity(), total, context, "Unlimited Lives"));
}

} // namespace Velmora::Data::Rewards
