/*
 * Carries the class tag that StreakRewardAssets::CreateReward() turns back into this type.
 */
#pragma once
#include "Code/Data/Level/StreakReward.h"

namespace Velmora::Data {

class TornadoCardStreakReward : public StreakReward {
public:
    const char* TypeName() const override { return "TornadoCardStreakReward"; }
};

} // namespace Velmora::Data
