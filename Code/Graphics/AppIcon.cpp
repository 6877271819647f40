/*
 * Paints the window icon into a square image, back to front: the tile, the rear card with its
 * patterned inset, then the front card with its rim, border and heart. Positions and card sizes
 * are fractions of SIZE, while line widths and small insets are fixed pixels.
 */
#include "Code/Graphics/AppIcon.h"

#include "Code/Graphics/Palette.h"
#include "Code/Graphics/SuitGlyphs.h"
#include "Engine/Render/Paint/Painter.h"

namespace Velmora::Graphics {

Engine::Image AppIcon::Draw() {
    using Engine::Color;
    using Engine::Paint;
    namespace P = Palette;
    constexpr float S = SIZE;
    Engine::Image image(SIZE, SIZE);
    Engine::Painter painter(image);
    painter.FillRoundedRect(2, 2, S - 4, S - 4, S * 0.2f,
                            Paint::Radial({S * 0.5f, S * 0.42f}, {S * 0.7f, S * 0.7f},
                                          {{0, P::TABLE_LIGHT}, {0.6f, P::TABLE_MID}, {1, P::TABLE_DEEP}}));
    // The back, up and to the left; the face over it, down and to the right.
    const float w = S * 0.42f, h = w * 1.55f, r = w * 0.12f;
    // At 128 pixels a card is about 54 by 83. The front one starts at x 54, y 28 and ends near
    // 108, 111, inside the tile.
    const float bx = S * 0.16f, by = S * 0.12f, fx = S * 0.42f, fy = S * 0.22f;
    painter.FillRoundedRect(bx, by, w, h, r, Paint::Solid(P::CARD_CREAM));
    painter.FillRoundedRect(bx + 3, by + 3, w - 6, h - 6, r * 0.7f,
                            Paint::Linear({bx, by}, {bx + w, by + h}, P::BACK_LIGHT, P::BACK_DARK));
    // A translucent dark rim, one pixel larger on each side, sets the front card off from the one
    // behind.
    painter.FillRoundedRect(fx - 1, fy - 1, w + 2, h + 2, r, Paint::Solid(Color{0, 0, 0, 0.35f}));
    painter.FillRoundedRect(fx, fy, w, h, r, Paint::Solid(P::CARD_CREAM));
    painter.StrokeRoundedRect(fx + 0.5f, fy + 0.5f, w - 1, h - 1, r, 1.5f, Paint::Solid(P::CARD_BORDER));
    painter.Fill(SuitGlyphs::Heart({fx + w / 2, fy + h / 2}, h * 0.42f), Paint::Solid(P::GLYPH_RED));
    return image;
}

} // namespace Velmora::Graphics
