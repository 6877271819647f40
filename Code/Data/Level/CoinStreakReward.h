/*
 * A streak reward that differs from its base here only in the type name it reports.
 */
#pragma once
#include "Code/Data/Level/StreakReward.h"

namespace Velmora::Data {

class CoinStreakReward : public StreakReward {
public:
    const char* TypeName() const override { return "CoinStreakReward"; }
};

} // namespace Velmora::Data
