/*
 * Forwards analytics queries to the progression and balance data at the moment of the call,
 * holding no copy that could go stale.
 */
#include "Code/Data/AnalyticsPlayerFacts.h"

#include "Code/Data/BalanceData.h"
#include "Code/Data/ProgressionData.h"

namespace Velmora::Data {

int AnalyticsPlayerFacts::MainLevelNumber() const { return ProgressionData::MainLevelNumber(); }

int AnalyticsPlayerFacts::RestorationTokenBalance() const {
    return static_cast<int>(BalanceData::GetBalance(BalanceType::RestorationToken));
}

} // namespace Velmora::Data
