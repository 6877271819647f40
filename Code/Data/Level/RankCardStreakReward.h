/*
 * A streak reward kind that adds only its saved class tag.
 */
#pragma once
#include "Code/Data/Level/StreakReward.h"

namespace Velmora::Data {

class RankCardStreakReward : public StreakReward {
public:
    const char* TypeName() const override { return "RankCardStreakReward"; }
};

} // namespace Velmora::Data
