#pragma once
#include <string_view>

namespace Velmora {

// The global constants shared across the game. Compile-time values; nothing writes them.
struct VLVariables {
    // Frame rate requested when the application component is created.
    static constexpr int TARGET_FRAMERATE = 60;
    // Shown instead of a lives count while lives are unlimited.
    static constexpr std::string_view SYMBOL_INFINITY = "\xE2\x88\x9E"; // "∞" in UTF-8
    static constexpr int LIVES_MAX = 5;
    static constexpr int LIVES_REPLENISH_DURATION_MINS = 20;
    // Coin price of refilling the lives on the out-of-lives screen.
    static constexpr int LIVES_REPLENISH_COST = 10000;
    // Coin balance of a new player.
    static constexpr int BALANCE_DEFAULT = 10000;
    static constexpr int STAR_CHEST_CAPACITY = 20;
    // Rack cards added by a continue, by how it was paid.
    static constexpr int GAME_CONTINUE_CARD_PAYOUT_VIA_PURCHASE = 5;
    static constexpr int GAME_CONTINUE_CARD_PAYOUT_VIA_CONSUMABLE = 5;
    static constexpr int GAME_CONTINUE_CARD_PAYOUT_VIA_ADVERTISEMENT = 3;
    // Rewarded-video continues per level attempt (the button hides while the count is above 9).
    static constexpr int GAME_CONTINUE_REWARDED_MAX = 10;
    // A continue raises the rack's advantage weight to at least this value.
    static constexpr float GAME_CONTINUE_ADVANTAGE_WEIGHT = 0.35f;
};

} // namespace Velmora
