/*
 * Draws the reward and booster icons in code and hands them out as shared sprites. A request looks
 * in a cache first; on a miss the name picks a drawing routine, which is wrapped in a callback
 * that paints a fresh square image and returns its raw bytes. The routines combine a few common
 * shapes, placed relative to one canvas size and centre. Drawing order matters, since later shapes
 * cover earlier ones.
 */
#include "Code/Graphics/RewardIcons.h"

#include <map>
#include <numbers>
#include <vector>

#include "Code/Core/VLVariables.h"
#include "Code/Graphics/CardIcons.h"
#include "Code/Graphics/Palette.h"
#include "Engine/Render/Paint/Painter.h"

namespace Velmora::Graphics {

using Engine::Color;
using Engine::Image;
using Engine::Paint;
using Engine::Painter;
using Engine::Path;
using Engine::Vector2;

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float S = static_cast<float>(RewardIcons::SIZE);
constexpr Vector2 CENTRE{S / 2, S / 2};

// Copies the pixels, four bytes each, into a vector of their own: 160 by 160 gives 102,400 bytes.
// The copy has to own its data because the image it comes from is a local that dies when the
// painting callback returns.
std::vector<std::uint8_t> Bytes(const Image& image) {
    const std::uint8_t* b = image.Bytes();
    return {b, b + image.Pixels().size() * 4};
}

// A glossy disc under every emblem, so icons of every kind sit on one shape and size.
void Disc(Painter& p, Color base) {
    const Path disc = Path().AddCircle(CENTRE, S * 0.44f);
    p.DropShadow(disc, Color::RGBA8(0, 0, 0, 90), S * 0.03f, {0, S * 0.02f});
    p.Fill(disc, Paint::Radial({CENTRE.x - S * 0.12f, CENTRE.y - S * 0.16f}, {S * 0.6f, S * 0.6f},
                               {{0, Color::Lerp(base, Color::White(), 0.35f)}, {1, Color::Lerp(base, Color::Black(), 0.25f)}}));
    p.StrokeCircle(CENTRE, S * 0.44f - 2, 4, Color::Lerp(base, Color::White(), 0.55f));
}

void CardShape(Painter& p, Vector2 c, float w, float angle, Color face, Color edge) {
    const float h = w * 1.55f;
    std::vector<Vector2> corners;
    // The corners go round the outline in order, each turned by the angle in radians about the
    // card's centre; another order would make the polygon cross itself.
    for (Vector2 d : {Vector2{-w / 2, -h / 2}, Vector2{w / 2, -h / 2}, Vector2{w / 2, h / 2}, Vector2{-w / 2, h / 2}})
        corners.push_back({c.x + d.x * std::cos(angle) - d.y * std::sin(angle), c.y + d.x * std::sin(angle) + d.y * std::cos(angle)});
    p.DropShadow(Path().AddPolygon(corners), Color::RGBA8(0, 0, 0, 80), 4, {2, 3});
    p.FillPolygon(corners, face);
    p.Stroke(Path().AddPolygon(corners), 3, edge);
}

void Star(Painter& p, Vector2 c, float r, Color color) { CardIcons::Star(p, c, r, color); }

void Coin(Painter& p) {
    const Path coin = Path().AddCircle(CENTRE, S * 0.42f);
    p.DropShadow(coin, Color::RGBA8(0, 0, 0, 90), S * 0.03f, {0, S * 0.02f});
    p.Fill(coin, Paint::Linear({0, S * 0.1f}, {0, S * 0.9f}, Color::RGBA8(255, 222, 120), Palette::ACCENT_GOLD_DARK));
    p.StrokeCircle(CENTRE, S * 0.32f, 5, Color::RGBA8(255, 236, 170));
    Star(p, CENTRE, S * 0.2f, Color::RGBA8(255, 244, 200));
}

// Both lobes are arcs swept over the top, and each runs slightly past the centre line: with s at
// 128, the left one ends at x 82.56 and the right one starts at 77.44, around a centre of 80.
void Heart(Painter& p, Color color, bool unlimited) {
    const float s = S * 0.8f, x = CENTRE.x, y = CENTRE.y + S * 0.04f;
    Path heart;
    heart.MoveTo({x, y + 0.36f * s})
        .LineTo({x - 0.4f * s, y - 0.02f * s})
        .ArcTo({x - 0.2f * s, y - 0.14f * s}, 0.22f * s, PI * 0.8f, PI * 2.0f)
        .ArcTo({x + 0.2f * s, y - 0.14f * s}, 0.22f * s, PI, PI * 2.2f)
        .Close();
    p.DropShadow(heart, Color::RGBA8(0, 0, 0, 90), S * 0.03f, {0, S * 0.02f});
    p.Fill(heart, Paint::Linear({0, y - 0.4f * s}, {0, y + 0.4f * s}, Color::Lerp(color, Color::White(), 0.3f), color));
    if (unlimited) {
        Engine::TextStyle style;
        style.size = static_cast<int>(S * 0.42f);
        style.weight = Engine::FontWeight::Bold;
        style.paint = Color::White();
        p.DrawText(std::string(VLVariables::SYMBOL_INFINITY), {x, y - 0.04f * s}, style);
    }
}

void Letter(Painter& p, const std::string& text, float size, Color color) {
    Engine::TextStyle style;
    style.size = static_cast<int>(size);
    style.weight = Engine::FontWeight::Bold;
    style.paint = color;
    p.DrawText(text, CENTRE, style);
}

void UndoArrow(Painter& p) {
    // A curved arrow turning back to the left.
    Path arc;
    arc.ArcTo(CENTRE, S * 0.2f, -PI * 0.95f, PI * 0.45f);
    p.Stroke(arc, S * 0.075f, Palette::ACCENT_CREAM);
    const float a = -PI * 0.95f;
    // The arc starts at its left end, near (48.4, 75.0), and runs clockwise over the top. The head
    // is a triangle around that starting point, so a change to the start angle must be made in
    // both places.
    const Vector2 tip{CENTRE.x + std::cos(a) * S * 0.2f, CENTRE.y + std::sin(a) * S * 0.2f};
    p.FillPolygon({{tip.x - S * 0.11f, tip.y + S * 0.01f}, {tip.x + S * 0.08f, tip.y - S * 0.05f}, {tip.x + S * 0.02f, tip.y + S * 0.14f}},
                  Palette::ACCENT_CREAM);
}

std::shared_ptr<Engine::UI::UiSprite> Painted(std::function<void(Painter&)> draw) {
    // The drawing function is captured by value, so the callback does not depend on this call's
    // parameter still existing when it runs.
    return Engine::UI::UiSprite::Painted(RewardIcons::SIZE, RewardIcons::SIZE, [draw] {
        Image image(RewardIcons::SIZE, RewardIcons::SIZE);
        Painter p(image);
        draw(p);
        return Bytes(image);
    });
}

// Names are compared exactly, and an unmatched one gives null. Each match builds a new sprite;
// sharing comes from the caller's cache. No disc is put under the coin, the hearts or the padlock.
std::shared_ptr<Engine::UI::UiSprite> Make(const std::string& name) {
    if (name == "icon.coin") return Painted(Coin);
    if (name == "icon.heart") return Painted([](Painter& p) { Heart(p, Palette::GLYPH_RED, false); });
    if (name == "icon.heart_unlimited") return Painted([](Painter& p) { Heart(p, Palette::ACCENT_CORAL, true); });
    if (name == "icon.undo")
        return Painted([](Painter& p) {
            Disc(p, Palette::BUTTON_BLUE);
            UndoArrow(p);
        });
    if (name == "icon.wildcard")
        return Painted([](Painter& p) {
            Disc(p, Palette::WILD_PINK);
            CardShape(p, CENTRE, S * 0.34f, 0.12f, Palette::CARD_CREAM, Palette::WILD_VIOLET);
            Star(p, CENTRE, S * 0.12f, Palette::WILD_VIOLET);
        });
    if (name == "icon.continue")
        return Painted([](Painter& p) {
            Disc(p, Palette::BUTTON_GREEN);
            Letter(p, "+5", S * 0.4f, Palette::ACCENT_CREAM);
        });
    if (name == "icon.booster_three_wildcards")
        return Painted([](Painter& p) {
            Disc(p, Palette::WILD_VIOLET);
            for (int i = -1; i <= 1; ++i) {
                // The centres are 20.8 pixels apart, with the outer two 4.8 lower and turned 0.32
                // radians either way, which fans the cards. Going left to right puts the
                // right-hand card on top.
                const Vector2 c{CENTRE.x + i * S * 0.13f, CENTRE.y + std::abs(i) * S * 0.03f};
                CardShape(p, c, S * 0.26f, i * 0.32f, Palette::CARD_CREAM, Palette::WILD_PINK);
                Star(p, c, S * 0.08f, Palette::WILD_PINK);
            }
        });
    if (name == "icon.booster_clear_faceups")
        return Painted([](Painter& p) {
            Disc(p, Palette::TORNADO_STORM);
            CardIcons::Tornado(p, {CENTRE.x, CENTRE.y}, S * 0.7f);
        });
    if (name == "icon.booster_windmill")
        return Painted([](Painter& p) {
            Disc(p, Palette::WINDMILL_FIELD);
            CardIcons::Windmill(p, {CENTRE.x, CENTRE.y - S * 0.04f}, S * 0.62f);
        });
    if (name == "icon.padlock") return Painted([](Painter& p) { CardIcons::Padlock(p, CENTRE, S * 0.8f); });
    if (name == "icon.random")
        return Painted([](Painter& p) {
            Disc(p, Palette::ACCENT_GOLD_DARK);
            Letter(p, "?", S * 0.5f, Palette::ACCENT_CREAM);
        });
    return nullptr;
}

} // namespace

std::shared_ptr<Engine::UI::UiSprite> RewardIcons::Sprite(const std::string& name) {
    // Shared by all callers, so a change made to a returned sprite shows wherever that icon is
    // used.
    static std::map<std::string, std::shared_ptr<Engine::UI::UiSprite>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    auto sprite = Make(name);
    if (sprite) sprite->name = name;
    // A null result is stored as well, so an unknown name goes through Make once and is answered
    // from the cache afterwards.
    cache.emplace(name, sprite);
    return sprite;
}

} // namespace Velmora::Graphics
