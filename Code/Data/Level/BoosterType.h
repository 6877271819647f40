#pragma once
#include <cstdint>

namespace Velmora::Data {

// Flags of the boosters a level allows; stored in level records. All three = 7.
enum class BoosterType : std::int32_t { ClearFaceUps = 1, Windmill = 2, ThreeWildcards = 4 };

inline constexpr BoosterType ALL_BOOSTERS = static_cast<BoosterType>(7);

constexpr BoosterType operator|(BoosterType a, BoosterType b) {
    return static_cast<BoosterType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr BoosterType operator&(BoosterType a, BoosterType b) {
    return static_cast<BoosterType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr bool HasBooster(BoosterType set, BoosterType booster) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(booster)) != 0;
}

} // namespace Velmora::Data
