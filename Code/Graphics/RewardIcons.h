#pragma once
#include <memory>
#include <string>

#include "Engine/UI/UiSprite.h"

namespace Velmora::Graphics {

// The icons of rewards and boosters on the reward and product renderers and the level set-up, drawn by code
// and kept by name ("icon.coin", ...: the names the reward icon dictionary maps each reward kind to). An
// unknown name has no sprite.
class RewardIcons {
public:
    static constexpr int SIZE = 160;
    static std::shared_ptr<Engine::UI::UiSprite> Sprite(const std::string& name);
};

} // namespace Velmora::Graphics
