/*
 * Names the wallet's two currencies as text; any value but Coins reads as RestorationToken.
 */
#pragma once

namespace Velmora::Data {

enum class BalanceType { Coins = 0, RestorationToken = 1 };

inline const char* BalanceTypeName(BalanceType type) {
    return type == BalanceType::Coins ? "Coins" : "RestorationToken";
}

} // namespace Velmora::Data
