#pragma once

namespace Velmora::Data {

// The global constants the data sources need. They mirror the game-wide constant table; once that
// table is on this branch these forward to it (or are folded into it).
struct DataConstants {
    static constexpr int LIVES_MAX = 5;
    static constexpr int LIVES_REPLENISH_DURATION_MINS = 20;
    static constexpr int LIVES_REPLENISH_COST = 10000;
    static constexpr int BALANCE_DEFAULT = 10000;
    static constexpr int STAR_CHEST_CAPACITY = 20;
    static constexpr int CONSUMABLE_WILDCARD_DEFAULT_COUNT = 3;
};

} // namespace Velmora::Data
