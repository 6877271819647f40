#pragma once
#include <memory>
#include <string>

#include "Engine/UI/UiSprite.h"

namespace Velmora::UI {

// The tournament's pictures, drawn by code and kept by name: "tournament_trophy" (the payout icon of the
// level set-up and the hub button), "tournament_points" (the quit warning), the gift boxes of the rank
// rewards ("gift_gold", "gift_silver", "gift_bronze", "gift_blue"), the rank badges ("badge_1" to
// "badge_3", "badge_default") and the unlimited-lives heart ("lives_unlimited"). An unknown name draws the
// blue gift, so a reward always shows something.
class TournamentArt {
public:
    static constexpr int SIZE = 160;
    static std::shared_ptr<Engine::UI::UiSprite> Sprite(const std::string& name);
};

} // namespace Velmora::UI
