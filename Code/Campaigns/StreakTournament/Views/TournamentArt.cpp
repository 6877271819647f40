/*
 * Draws the tournament's pictures in code and hands them out by name. Sprite looks in a cache that
 * lasts as long as the program; on a miss, Make chooses a drawing function by name and Painted
 * wraps it into a sprite of SIZE by SIZE pixels. The drawing functions share no state and depend
 * only on their arguments, the palette and S. Within each of them the order of calls is the
 * stacking order, as later shapes cover earlier ones.
 */
#include "Code/Campaigns/StreakTournament/Views/TournamentArt.h"

#include <functional>
#include <map>
#include <vector>

#include "Code/Graphics/CardIcons.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/RewardIcons.h"
#include "Engine/Render/Paint/Painter.h"

namespace Velmora::UI {
namespace {

using Engine::Color;
using Engine::Image;
using Engine::Paint;
using Engine::Painter;
using Engine::Path;
using Engine::Vector2;
namespace Palette = Graphics::Palette;

// Shapes are placed as fractions of this edge length, so they scale with SIZE: S * 0.5f is 80, the
// middle of a 160 pixel picture. y grows downwards.
constexpr float S = static_cast<float>(TournamentArt::SIZE);

// The drawing function is captured by value, so the closure stays valid after this call returns.
// The pixels are copied out because the image dies with the closure; at four bytes a pixel that
// makes 160 * 160 * 4 = 102400 bytes.
std::shared_ptr<Engine::UI::UiSprite> Painted(std::function<void(Painter&)> draw) {
    return Engine::UI::UiSprite::Painted(TournamentArt::SIZE, TournamentArt::SIZE, [draw] {
        Image image(TournamentArt::SIZE, TournamentArt::SIZE);
        Painter p(image);
        draw(p);
        const std::uint8_t* b = image.Bytes();
        return std::vector<std::uint8_t>(b, b + image.Pixels().size() * 4);
    });
}

// The style takes whole sizes, so a fraction is cut off; the badge caption asks for S * 0.3f,
// which is 48.
void Text(Painter& p, const std::string& text, Vector2 at, float size, Color color) {
    Engine::TextStyle style;
    style.size = static_cast<int>(size);
    style.weight = Engine::FontWeight::Bold;
    style.paint = color;
    p.DrawText(text, at, style);
}

void Trophy(Painter& p) {
    const Paint gold = Paint::Linear({0, S * 0.12f}, {0, S * 0.7f}, Color::RGBA8(255, 226, 128), Palette::ACCENT_GOLD_DARK);
    // Handles behind the cup.
    p.StrokeCircle({S * 0.27f, S * 0.34f}, S * 0.1f, S * 0.045f, Palette::ACCENT_GOLD_DARK);
    p.StrokeCircle({S * 0.73f, S * 0.34f}, S * 0.1f, S * 0.045f, Palette::ACCENT_GOLD_DARK);
    // A flat rim from x 41.6 to 118.4, then two mirrored curves that meet at the bottom point (80,
    // 96).
    Path cup;
    cup.MoveTo({S * 0.26f, S * 0.16f}).LineTo({S * 0.74f, S * 0.16f}).QuadTo({S * 0.74f, S * 0.58f}, {S * 0.5f, S * 0.6f})
        .QuadTo({S * 0.26f, S * 0.58f}, {S * 0.26f, S * 0.16f}).Close();
    p.DropShadow(cup, Color::RGBA8(0, 0, 0, 90), S * 0.03f, {0, S * 0.02f});
    p.Fill(cup, gold);
    p.Stroke(cup, S * 0.02f, Palette::ACCENT_GOLD_DARK);
    // The stem starts at 0.58, just above the cup's lowest point at 0.6, and ends at 0.72 where
    // the foot begins, so no gap shows at either end.
    p.FillRect(S * 0.45f, S * 0.58f, S * 0.1f, S * 0.14f, Palette::ACCENT_GOLD_DARK);
    p.FillRoundedRect(S * 0.3f, S * 0.72f, S * 0.4f, S * 0.12f, S * 0.03f, gold);
    p.StrokeRoundedRect(S * 0.3f, S * 0.72f, S * 0.4f, S * 0.12f, S * 0.03f, S * 0.015f, Palette::ACCENT_GOLD_DARK);
    Graphics::CardIcons::Star(p, {S * 0.5f, S * 0.33f}, S * 0.11f, Palette::ACCENT_CREAM);
}

// The caller gives two base colours; the lighter and darker shades of the box, lid and knot are
// mixed from them.
void Gift(Painter& p, Color box, Color ribbon) {
    const float x = S * 0.16f, y = S * 0.36f, w = S * 0.68f, h = S * 0.5f;
    Path body;
    body.AddRoundedRect(x, y, w, h, S * 0.05f);
    p.DropShadow(body, Color::RGBA8(0, 0, 0, 90), S * 0.03f, {0, S * 0.02f});
    p.Fill(body, Paint::Linear({0, y}, {0, y + h}, Color::Lerp(box, Color::White(), 0.2f), Color::Lerp(box, Color::Black(), 0.2f)));
    // The lid, a little wider than the box.
    p.FillRoundedRect(S * 0.12f, S * 0.28f, S * 0.76f, S * 0.14f, S * 0.04f, Color::Lerp(box, Color::White(), 0.3f));
    // Drawn after the lid so that it crosses both parts: from the lid's top at 0.28 down to 0.86,
    // the bottom of the box (0.36 + 0.5).
    p.FillRect(S * 0.45f, S * 0.28f, S * 0.1f, S * 0.58f, ribbon);
    // The bow: two loops over the lid.
    p.FillEllipse({S * 0.38f, S * 0.22f}, S * 0.12f, S * 0.07f, ribbon);
    p.FillEllipse({S * 0.62f, S * 0.22f}, S * 0.12f, S * 0.07f, ribbon);
    // The loops meet at x 0.5, and the darker knot drawn last covers that joint.
    p.FillCircle({S * 0.5f, S * 0.25f}, S * 0.05f, Color::Lerp(ribbon, Color::Black(), 0.2f));
}

// The number is painted into the picture because the standings row hides its rank label for the
// first three. An empty caption draws the medal without text.
void Badge(Painter& p, Color metal, const std::string& caption) {
    // Two ribbon tails under a medal.
    p.FillPolygon({{S * 0.32f, S * 0.55f}, {S * 0.46f, S * 0.55f}, {S * 0.4f, S * 0.95f}, {S * 0.3f, S * 0.86f}}, Palette::ACCENT_CORAL);
    p.FillPolygon({{S * 0.54f, S * 0.55f}, {S * 0.68f, S * 0.55f}, {S * 0.7f, S * 0.86f}, {S * 0.6f, S * 0.95f}}, Palette::BUTTON_BLUE);
    // The disc reaches down to 0.75 while the tails start at 0.55, so it has to be drawn after
    // them to hide their upper ends.
    const Path disc = Path().AddCircle({S * 0.5f, S * 0.42f}, S * 0.33f);
    p.DropShadow(disc, Color::RGBA8(0, 0, 0, 90), S * 0.03f, {0, S * 0.02f});
    p.Fill(disc, Paint::Linear({0, S * 0.1f}, {0, S * 0.75f}, Color::Lerp(metal, Color::White(), 0.45f), Color::Lerp(metal, Color::Black(), 0.2f)));
    p.StrokeCircle({S * 0.5f, S * 0.42f}, S * 0.26f, S * 0.025f, Color::Lerp(metal, Color::White(), 0.6f));
    if (!caption.empty()) Text(p, caption, {S * 0.5f, S * 0.44f}, S * 0.3f, Color::Lerp(metal, Color::Black(), 0.55f));
}

// No number here: the standings row lays its rank label over this badge.
void PlainBadge(Painter& p) {
    const Path disc = Path().AddCircle({S * 0.5f, S * 0.5f}, S * 0.36f);
    p.Fill(disc, Paint::Linear({0, S * 0.14f}, {0, S * 0.86f}, Palette::TABLE_LIGHT, Palette::TABLE_DEEP));
    // The radius is reduced by half the line width of 4, so the ring's outer edge falls on the
    // disc's edge at 57.6 instead of beyond it.
    p.StrokeCircle({S * 0.5f, S * 0.5f}, S * 0.36f - 2, 4, Palette::ACCENT_CREAM);
}

void Points(Painter& p) {
    const Path disc = Path().AddCircle({S * 0.5f, S * 0.5f}, S * 0.42f);
    p.DropShadow(disc, Color::RGBA8(0, 0, 0, 90), S * 0.03f, {0, S * 0.02f});
    p.Fill(disc, Paint::Linear({0, S * 0.1f}, {0, S * 0.9f}, Palette::ACCENT_CORAL, Color::RGBA8(190, 82, 60)));
    // A flame: the streak.
    Path flame;
    flame.MoveTo({S * 0.5f, S * 0.18f}).QuadTo({S * 0.74f, S * 0.44f}, {S * 0.66f, S * 0.64f}).QuadTo({S * 0.58f, S * 0.8f}, {S * 0.5f, S * 0.8f})
        .QuadTo({S * 0.34f, S * 0.8f}, {S * 0.34f, S * 0.62f}).QuadTo({S * 0.36f, S * 0.46f}, {S * 0.5f, S * 0.18f}).Close();
    p.Fill(flame, Paint::Linear({0, S * 0.2f}, {0, S * 0.8f}, Color::RGBA8(255, 236, 150), Palette::ACCENT_GOLD));
    // A smaller flame inside the first one; it must be filled after it to be seen.
    Path core;
    core.MoveTo({S * 0.5f, S * 0.46f}).QuadTo({S * 0.6f, S * 0.6f}, {S * 0.56f, S * 0.7f}).QuadTo({S * 0.5f, S * 0.78f}, {S * 0.44f, S * 0.7f})
        .QuadTo({S * 0.42f, S * 0.6f}, {S * 0.5f, S * 0.46f}).Close();
    p.Fill(core, Palette::ACCENT_CREAM);
}

// "gift_blue" has no branch of its own and is served by the last line, together with names that
// match nothing. A misspelt name therefore shows up as a blue gift and not as an error.
std::shared_ptr<Engine::UI::UiSprite> Make(const std::string& name) {
    if (name == "tournament_trophy") return Painted(Trophy);
    if (name == "tournament_points") return Painted(Points);
    if (name == "gift_gold") return Painted([](Painter& p) { Gift(p, Palette::ACCENT_GOLD, Palette::ACCENT_CORAL); });
    if (name == "gift_silver") return Painted([](Painter& p) { Gift(p, Color::RGBA8(176, 186, 198), Palette::BUTTON_BLUE); });
    if (name == "gift_bronze") return Painted([](Painter& p) { Gift(p, Color::RGBA8(200, 128, 76), Palette::ACCENT_CREAM); });
    if (name == "badge_1") return Painted([](Painter& p) { Badge(p, Palette::ACCENT_GOLD, "1"); });
    if (name == "badge_2") return Painted([](Painter& p) { Badge(p, Color::RGBA8(180, 188, 200), "2"); });
    if (name == "badge_3") return Painted([](Painter& p) { Badge(p, Color::RGBA8(204, 132, 80), "3"); });
    if (name == "badge_default") return Painted(PlainBadge);
    if (name == "lives_unlimited") return Graphics::RewardIcons::Sprite("icon.heart_unlimited");
    return Painted([](Painter& p) { Gift(p, Palette::BUTTON_BLUE, Palette::ACCENT_GOLD); });
}

} // namespace

// A name is drawn at most once and its sprite is shared by everyone who asks for it, so changing a
// returned sprite changes it everywhere. Each unknown name gets its own entry with its own blue
// gift. A null result is kept as well and is not tried again.
std::shared_ptr<Engine::UI::UiSprite> TournamentArt::Sprite(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Engine::UI::UiSprite>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto sprite = Make(name);
    if (sprite) sprite->name = name;
    cache.emplace(name, sprite);
    return sprite;
}

} // namespace Velmora::UI
