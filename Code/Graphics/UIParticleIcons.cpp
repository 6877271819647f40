/*
 * Builds small icon sprites by name and keeps them for reuse. Sprite looks in its cache first and
 * otherwise asks Make, which returns either a plain shape or a disc with an emblem painted by
 * Emblem; the result goes into the cache under the requested name. The sprites are shared, so a
 * change made to one shows wherever the same name was asked for.
 */
#include "Code/Graphics/UIParticleIcons.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Code/Graphics/Palette.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::Graphics {

using Engine::Color;
using Engine::UI::IconKind;
using Engine::UI::UiShapes;
using Engine::UI::UiSprite;

namespace {

std::shared_ptr<UiSprite> Token(Color disc, IconKind emblem) { return UIParticleIcons::Emblem(disc, emblem); }

std::shared_ptr<UiSprite> Make(const std::string& name);

} // namespace

std::shared_ptr<UiSprite> UIParticleIcons::Emblem(Color disc, IconKind emblem) {
    return UiSprite::Painted(UIParticleIcons::SIZE, UIParticleIcons::SIZE, [disc, emblem] {
        const int size = UIParticleIcons::SIZE;
        std::vector<std::uint8_t> base = UiShapes::Icon(IconKind::Circle, size, disc)->Pixels();
        // For the 96 pixel icon this gives a 57 pixel emblem, and the offset below is (96 - 57) /
        // 2 = 19, rounded down, so the right and bottom margins are one pixel wider, at 20.
        const int inner = size * 3 / 5;
        // The emblem's sprite is held while its pixels are read: they belong to it.
        const std::shared_ptr<UiSprite> emblemSprite = UiShapes::Icon(emblem, inner, Palette::ACCENT_CREAM);
        const std::vector<std::uint8_t>& top = emblemSprite->Pixels();
        const int offset = (size - inner) / 2;
        for (int y = 0; y < inner; ++y)
            for (int x = 0; x < inner; ++x) {
                const std::uint8_t* s = &top[static_cast<size_t>((y * inner + x) * 4)];
                std::uint8_t* d = &base[static_cast<size_t>(((y + offset) * size + x + offset) * 4)];
                const float a = s[3] / 255.0f;
                // Blends the colour by the emblem's alpha: 255 takes the cream, 0 keeps the disc.
                // The alpha then takes the larger of the two, so the emblem's clear pixels cut no
                // holes in the disc.
                for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(s[c] * a + d[c] * (1 - a));
                d[3] = std::max(d[3], s[3]);
            }
        return base;
    });
}

namespace {

std::shared_ptr<UiSprite> Make(const std::string& name) {
    const int size = UIParticleIcons::SIZE;
    if (name == "particle.Coin") return UiShapes::Icon(IconKind::Coin, size, Palette::ACCENT_GOLD);
    if (name == "particle.Star") return UiShapes::Icon(IconKind::Star, size, Palette::ACCENT_GOLD);
    if (name == "particle.Heart") return UiShapes::Icon(IconKind::Heart, size, Palette::GLYPH_RED);
    if (name == "particle.RestorationToken") return Token(Palette::WILD_VIOLET, IconKind::Star);
    if (name == "particle.Undo") return Token(Palette::BUTTON_BLUE, IconKind::ArrowLeft);
    if (name == "particle.WildCard") return Token(Palette::WILD_PINK, IconKind::Star);
    if (name == "particle.Booster_ThreeWildCards") return Token(Palette::WILD_VIOLET, IconKind::Plus);
    if (name == "particle.Booster_ClearFaceUps") return Token(Palette::TORNADO_STORM, IconKind::ArrowUp);
    if (name == "particle.Booster_Windmill") return Token(Palette::EXTRA_GREEN_DARK, IconKind::Circle);
    if (name == "particle.Continue") return Token(Palette::BUTTON_GREEN, IconKind::ArrowRight);
    return nullptr;
}

} // namespace

std::shared_ptr<UiSprite> UIParticleIcons::Sprite(const std::string& name) {
    static std::map<std::string, std::shared_ptr<UiSprite>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    auto sprite = Make(name);
    if (sprite) sprite->name = name;
    // A null result is stored too, so an unknown name goes through Make only once.
    cache.emplace(name, sprite);
    return sprite;
}

} // namespace Velmora::Graphics
