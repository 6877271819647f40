#pragma once
#include <vector>

#include "Code/Data/Card/SuitColor.h"

namespace Velmora::Game::Events {

// The streak counter's values before a step: its total and local counts, its target and the colour
// of each counted step. Shared layout of StreakIncremented::StreakDelta and StreakBroken::StreakDelta.
struct StreakDeltaValues {
    int Total = 0;
    int Local = 0;
    int Target = 0;
    std::vector<Data::Card::SuitColor> Colors;
};

} // namespace Velmora::Game::Events
