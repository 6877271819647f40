#pragma once
#include "Code/Core/VLVariables.h"

namespace Velmora::Data {

// The global constants the data sources read, from the game-wide table.
struct DataConstants {
    static constexpr int LIVES_MAX = VLVariables::LIVES_MAX;
    static constexpr int LIVES_REPLENISH_DURATION_MINS = VLVariables::LIVES_REPLENISH_DURATION_MINS;
    static constexpr int LIVES_REPLENISH_COST = VLVariables::LIVES_REPLENISH_COST;
    static constexpr int BALANCE_DEFAULT = VLVariables::BALANCE_DEFAULT;
    static constexpr int STAR_CHEST_CAPACITY = VLVariables::STAR_CHEST_CAPACITY;
    static constexpr int CONSUMABLE_WILDCARD_DEFAULT_COUNT = 3;
};

} // namespace Velmora::Data
