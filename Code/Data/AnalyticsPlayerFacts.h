#pragma once
#include "Code/Service/Analytics/IPlayerFacts.h"

namespace Velmora::Data {

// The analytics' questions about the player, answered from the progression and the balances.
class AnalyticsPlayerFacts : public Services::IPlayerFacts {
public:
    int MainLevelNumber() const override;
    int RestorationTokenBalance() const override;
};

} // namespace Velmora::Data
