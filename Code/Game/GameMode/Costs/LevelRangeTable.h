#pragma once
#include <vector>

#include "Code/Service/Analytics/GameSessionContext.h"

namespace Velmora::Game {

// One priced range of level numbers, valid for Min <= level <= Max.
struct LevelRange {
    int Cost = 0;
    int Min = 0;
    int Max = 0;
    LevelRange(int min, int max, int cost) : Cost(cost), Min(min), Max(max) {}
    bool Valid(int level) const { return Min <= level && level <= Max; }
};

// The first valid range's value, in table order; the fallback when none is valid.
inline int LookupLevelRange(const std::vector<LevelRange>& table, int level, int fallback) {
    for (const LevelRange& range : table)
        if (range.Valid(level)) return range.Cost;
    return fallback;
}

// The level whose prices a session context uses, or false when the context prices nothing (daily quest and
// unknown contexts keep a provider's initial value). End of content prices the level after the last main one.
bool PricedLevelForActiveContext(int level, int& pricedLevel);
// The same for a given context (a screen that prices a level before it is played, when the active
// context is still that of the last level played, or of none).
bool PricedLevelForContext(Services::GameSessionContext context, int level, int& pricedLevel);

} // namespace Velmora::Game
