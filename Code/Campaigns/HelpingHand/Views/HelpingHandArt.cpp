/*
 * Paints the helping hand's pictures and wraps them as UI sprites: the three tier cards are made
 * once and then shared, while the badge is painted anew on each call at the size asked for.
 */
#include "Code/Campaigns/HelpingHand/Views/HelpingHandArt.h"

#include <algorithm>
#include <array>

#include "Code/Graphics/CardArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/Render/Paint/Image.h"
#include "Engine/Render/Paint/Painter.h"

namespace Velmora::UI::HelpingHandArt {

namespace Palette = Graphics::Palette;

std::shared_ptr<Engine::UI::UiSprite> TierCard(int tier) {
    // Painted on the first call and kept until the program ends; callers asking for the same tier
    // share one sprite.
    static const std::array<std::shared_ptr<Engine::UI::UiSprite>, 3> cards = [] {
        const Graphics::CardArt art;
        return std::array<std::shared_ptr<Engine::UI::UiSprite>, 3>{ViewKit::SpriteOf(art.RankFace(3, 7)),
                                                                     ViewKit::SpriteOf(art.RankFace(1, 9)),
                                                                     ViewKit::SpriteOf(art.WildFace())};
    }();
    // Tiers out of range are clamped: 0 shows the first card, 7 the third.
    return cards[static_cast<size_t>(std::clamp(tier, 1, 3) - 1)];
}

Engine::UI::Image* TierCardPicture(Engine::UI::RectTransform* rt, const char* name, int tier, Engine::Vector2 position, float height) {
    // Keeps the card's proportions. Multiplying first keeps the sum in floating point.
    const float width = height * Graphics::CardArt::WIDTH / Graphics::CardArt::HEIGHT;
    auto* box = ViewKit::Box(name, rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {width, height});
    Engine::UI::Image* image = ViewKit::Picture(box, TierCard(tier));
    return image;
}

std::shared_ptr<Engine::UI::UiSprite> HandBadge(int size) {
    Engine::Image image(size, size);
    Engine::Painter p(image);
    const float s = static_cast<float>(size);
    p.FillCircle({s / 2, s / 2}, s / 2, Engine::Paint::Radial({s / 2, s * 0.4f}, {s / 2, s / 2}, {{0, Palette::ACCENT_GOLD}, {1, Palette::ACCENT_GOLD_DARK}}));
    // The palm and four fingers with a thumb, in cream.
    const Engine::Paint cream = Engine::Paint::Solid(Palette::ACCENT_CREAM);
    p.FillRoundedRect(s * 0.30f, s * 0.45f, s * 0.40f, s * 0.32f, s * 0.10f, cream);
    // At size 100 the fingers start at x 30, 40, 50 and 60, each 8.5 wide. The middle two begin 5
    // further out, and all four run into the palm, which starts at 45, so no gap shows.
    for (int i = 0; i < 4; ++i)
        p.FillRoundedRect(s * (0.30f + 0.1f * i), s * (0.20f + (i == 1 || i == 2 ? 0.0f : 0.05f)), s * 0.085f, s * 0.32f, s * 0.042f, cream);
    p.FillRoundedRect(s * 0.18f, s * 0.48f, s * 0.17f, s * 0.085f, s * 0.042f, cream);
    return ViewKit::SpriteOf(image);
}

} // namespace Velmora::UI::HelpingHandArt
