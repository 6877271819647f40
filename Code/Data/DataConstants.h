#pragma once

namespace Velmora::Data {

// The data side's own global constants; the game-wide ones (lives, balance, star chest) are read from
// VLVariables where they are used.
struct DataConstants {
    // Named by the design, but no consumable bank reads it: every bank starts at zero.
    static constexpr int CONSUMABLE_WILDCARD_DEFAULT_COUNT = 3;
};

} // namespace Velmora::Data
