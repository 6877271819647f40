#pragma once
#include <memory>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/UI/UiShapes.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::Graphics {

// The reward particle icons, drawn by code and kept by name ("particle.Coin", ...: the names the particle
// icon dictionary maps each type to). An unknown name has no sprite.
class UIParticleIcons {
public:
    static constexpr int SIZE = 96;
    static std::shared_ptr<Engine::UI::UiSprite> Sprite(const std::string& name);
    // A coloured disc with a cream emblem on it, the look of the token-like particles and badges.
    static std::shared_ptr<Engine::UI::UiSprite> Emblem(Engine::Color disc, Engine::UI::IconKind emblem);
};

} // namespace Velmora::Graphics
