/*
 * A streak reward told apart by its tag, which CreateReward() matches.
 */
#pragma once
#include "Code/Data/Level/StreakReward.h"

namespace Velmora::Data {

class WildCardStreakReward : public StreakReward {
public:
    const char* TypeName() const override { return "WildCardStreakReward"; }
};

} // namespace Velmora::Data
