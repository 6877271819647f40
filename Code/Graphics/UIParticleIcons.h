#pragma once
#include <memory>
#include <string>

#include "Engine/UI/UiSprite.h"

namespace Velmora::Graphics {

// The reward particle icons, drawn by code and kept by name ("particle.Coin", ...: the names the particle
// icon dictionary maps each type to). An unknown name has no sprite.
class UIParticleIcons {
public:
    static constexpr int SIZE = 96;
    static std::shared_ptr<Engine::UI::UiSprite> Sprite(const std::string& name);
};

} // namespace Velmora::Graphics
