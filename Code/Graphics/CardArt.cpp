/*
 * Paints the cards, their parts and the table felt by code into images in memory. Faces start from
 * a stock (fill, border, inner line) and get their layers painted over it, so the order of the
 * draw calls decides what covers what. Blank faces, backs, the shadow, rank glyphs, suit layers
 * and court figures are painted on first request and kept in the object; composed faces are built
 * anew on each call from copies of them. Layers use coordinates relative to their LayerRect, whose
 * x and y place them on the card again.
 */
#include "Code/Graphics/CardArt.h"

#include "Engine/Render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "Code/Graphics/CardIcons.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/SuitGlyphs.h"
#include "Engine/Render/Paint/Painter.h"

namespace Velmora::Graphics {

using Engine::Color;
using Engine::FontWeight;
using Engine::Image;
using Engine::Paint;
using Engine::Painter;
using Engine::Path;
using Engine::Pixel;
using Engine::TextStyle;
using Engine::Vector2;

namespace {
constexpr float W = CardArt::WIDTH, H = CardArt::HEIGHT, R = CardArt::CORNER_RADIUS;
constexpr float M = CardArt::MARGIN;

// Moves each channel the fraction k of its way to white and keeps alpha: 0.4 with k = 0.25 becomes
// 0.4 + 0.6 * 0.25 = 0.55.
Color Tint(Color c, float k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a}; }
// Scales toward black, so here a smaller k is the stronger change: 0.5 with k = 0.8 becomes 0.4.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The card body, `inset` pixels inside its outer edge (which lies MARGIN inside the image).
Path CardShape(float inset = 0) {
    const float i = M + inset;
    // The radius shrinks with the inset, which keeps the inner corners parallel to the outer ones.
    // The floor of 2 keeps a deep inset from getting a zero or negative radius.
    return Path().AddRoundedRect(i, i, W - 2 * i, H - 2 * i, std::max(R - inset, 2.0f));
}

// A rounded-rectangle line `inset` pixels inside the card's outer edge.
void StrokeInset(Painter& p, float inset, float width, const Paint& paint, float radiusLess = 0) {
    const float i = M + inset;
    // A negative radiusLess makes the corner rounder than the inset alone would: inset 7 with -2
    // gives R - 5.
    p.StrokeRoundedRect(i, i, W - 2 * i, H - 2 * i, std::max(R - inset - radiusLess, 2.0f), width, paint);
}

// A card of the given stock: fill, a thin printed line inside, and the outer border.
Image Stock(const Paint& fill, Color border, Color innerLine, float innerInset = 7) {
    Image image(CardArt::WIDTH, CardArt::HEIGHT);
    Painter p(image);
    p.Fill(CardShape(), fill);
    // An inner line with alpha 0 is left out, which is how MakeBack asks for a stock without one.
    if (innerLine.a > 0) StrokeInset(p, innerInset, 1.5f, innerLine, -2);
    StrokeInset(p, 0, 2.0f, border);
    // A faint rim just outside the edge widens its fade to about two pixels, so a card drawn small
    // and turned keeps a soft outline.
    p.StrokeRoundedRect(M - 1, M - 1, W - 2 * (M - 1), H - 2 * (M - 1), R + 1, 1.0f, border.WithAlpha(border.a * 0.35f));
    return image;
}

// Spans the height of the whole image, margins included, so the card body shows slightly less than
// the full range.
Paint VerticalGradient(Color top, Color bottom) { return Paint::Linear({0, 0}, {0, H}, top, bottom); }

// Keeps `layer` only where `shape` covers (multiplies its alpha by the shape's coverage).
void MaskTo(Image& layer, const Path& shape) {
    // The mask has the layer's size, so one index addresses the same pixel in both. Only alpha
    // changes: 200 under a coverage of 128 becomes 200 * 128 / 255 = 100.
    Image mask(layer.Width(), layer.Height());
    Painter(mask).Fill(shape, Color::White());
    for (std::size_t i = 0; i < layer.Pixels().size(); ++i)
        layer.Pixels()[i].a = static_cast<std::uint8_t>(layer.Pixels()[i].a * mask.Pixels()[i].a / 255);
}

Image Rotated180(const Image& image) {
    Image out(image.Width(), image.Height());
    const auto& in = image.Pixels();
    auto& dst = out.Pixels();
    // Reversing the row-by-row pixel order flips both axes at once, which is a half turn: in a 3
    // by 2 image, index 0 at the top left goes to index 5 at the bottom right.
    for (std::size_t i = 0; i < in.size(); ++i) dst[in.size() - 1 - i] = in[i];
    return out;
}

// Small pips are drawn flat. Large suits pass `shaded` for a soft shadow and a gradient from
// lighter to darker, both in proportion to the height, so they look alike at different sizes.
void DrawSuit(Painter& p, int suit, Vector2 centre, float height, Color color, bool shaded) {
    Path glyph = SuitGlyphs::For(suit, centre, height);
    if (shaded) {
        p.DropShadow(glyph, Color{0, 0, 0, 0.10f}, height * 0.05f, {0, height * 0.025f});
        p.Fill(glyph, Paint::Linear({centre.x, centre.y - height / 2}, {centre.x, centre.y + height / 2}, Tint(color, 0.16f), Shade(color, 0.94f)));
    } else {
        p.Fill(glyph, color);
    }
}

// A rank glyph: the rank's capitals centred in an image of a fixed height for its size, with room above and
// below for the tail of the Q and for the underline that tells 6 from 9 when the glyph is turned. "10" is
// set condensed and narrowed further so that it is no wider than two ordinary capitals.
struct RankGlyphLayout {
    std::string text;
    TextStyle style;
    // The measured text size; its x also sets the length of the underline.
    Vector2 ink;
    int width = 0, height = 0; // the image the text is set in
    int narrowWidth = 0;       // the final width ("10" narrowed; otherwise width)
    // Measured down from the top of the image.
    float baseline = 0;
};

// Measuring and drawing share this, so the size a glyph is announced at is the size it is drawn at.
RankGlyphLayout LayOutRankGlyph(int rank, int size, Color color) {
    RankGlyphLayout g;
    g.text = CardArt::RankText(rank);
    // An empty text marks a rank outside 1 to 13. The sizes stay 0, and callers test the text
    // before using them.
    if (g.text.empty()) return g;
    g.style.size = size;
    g.style.weight = rank == 10 ? FontWeight::CondensedBold : FontWeight::Bold;
    g.style.paint = color;
    g.style.align = Engine::TextAlign::Centre;
    g.style.baseline = Engine::TextBaseline::Baseline;
    // At size 50 the capitals take 36 pixels and the room 9, so the image is 36 + 2 * 9 + 2 * 3 =
    // 60 high with its baseline at 3 + 9 + 36 = 48, or 44 for the J. The height does not depend on
    // the rank, so glyphs of one size line up when centred on the same point.
    const float cap = std::round(size * 0.729f);   // DejaVu's capital height
    const float room = std::ceil(size * 0.17f);    // below the baseline: Q's tail, the underline
    const int pad = 3;
    g.ink = Painter::MeasureText(g.text, g.style);
    g.width = static_cast<int>(std::ceil(g.ink.x)) + 2 * pad;
    g.height = static_cast<int>(cap + 2 * room) + 2 * pad;
    // J is the one capital that hangs below the baseline: it is lifted so it keeps clear of what sits under it.
    g.baseline = pad + room + cap - (rank == 11 ? std::round(size * 0.08f) : 0);
    g.narrowWidth = g.width;
    if (rank == 10) {
        // The smaller of two limits wins. At size 50 the target width is 38: an image 60 wide is
        // squeezed by about 0.63, while one 40 wide would take 0.8 and end at 32.
        const float squeeze = std::min(0.8f, size * 0.76f / static_cast<float>(g.width));
        g.narrowWidth = static_cast<int>(std::ceil(g.width * squeeze));
    }
    return g;
}

Image MakeRankGlyph(int rank, int size, Color color) {
    const RankGlyphLayout g = LayOutRankGlyph(rank, size, color);
    if (g.text.empty()) return {};
    const int width = g.width, height = g.height;
    Image image(width, height);
    Painter p(image);
    p.DrawText(g.text, {width / 2.0f, g.baseline}, g.style);
    if (rank == 10) {
        // Redraws the finished text into a narrower image of the same height, so the baseline
        // stays where the layout put it.
        Image squeezed(g.narrowWidth, height);
        Painter(squeezed).DrawImageScaled(image, 0, 0, static_cast<float>(g.narrowWidth), static_cast<float>(height));
        image = std::move(squeezed);
    }
    // These ranks are never squeezed, so `p` still paints the image that is returned and the
    // measured width still holds. At size 50 the bar is 4 high and starts 2.5 below the baseline,
    // from 50.5 to 54.5 in an image 60 high.
    if (rank == 6 || rank == 9) {
        const float bar = std::max(2.0f, std::round(size * 0.075f)), gap = std::max(1.5f, size * 0.05f);
        const float barWidth = (g.ink.x) * 0.78f;
        p.FillRoundedRect(width / 2.0f - barWidth / 2, g.baseline + gap, barWidth, bar, bar / 2, color);
    }
    return image;
}

// Composites `image` with its centre at (cx, cy), turned half a turn when asked (as a sprite placed there would be).
void DrawCentred(Painter& p, const Image& image, float cx, float cy, bool turned = false) {
    // Cached lookups hand back an empty image for a rank outside their range; it is skipped here,
    // so callers need not check.
    if (image.Empty()) return;
    // Snaps to whole pixels, halves away from zero: a glyph 25 wide centred on 30 would start at
    // 17.5 and is placed at 18.
    const int x = static_cast<int>(std::lround(cx - image.Width() / 2.0f)), y = static_cast<int>(std::lround(cy - image.Height() / 2.0f));
    p.DrawImage(turned ? Rotated180(image) : image, x, y);
}

// Undoes the subtraction of rect.x and rect.y made while the layer was painted, so its content
// lands at its card coordinates.
void DrawLayer(Painter& p, const Image& layer, const CardArt::LayerRect& rect) { p.DrawImage(layer, rect.x, rect.y); }

// A medallion of the suit's colour behind the large suit, for court cards and the suit card.
void Medallion(Painter& p, Vector2 c, float rx, float ry, Color color) {
    Path oval = Path().AddEllipse(c, rx, ry);
    // The gradient's centre sits above the oval's, so the light seems to fall from the top. Both
    // tints are close to white, which keeps the suit drawn over them readable.
    p.Fill(oval, Paint::Radial({c.x, c.y - ry * 0.3f}, {rx * 1.2f, ry * 1.2f}, {{0, Tint(color, 0.93f)}, {1, Tint(color, 0.78f)}}));
    p.Stroke(Path().AddEllipse(c, rx - 1.5f, ry - 1.5f), 3.0f, Palette::ACCENT_GOLD);
    p.Stroke(Path().AddEllipse(c, rx - 7, ry - 7), 1.2f, Palette::ACCENT_GOLD.WithAlpha(0.6f));
}


// The first four colours make the stock; the three back colours serve the panel, lattice and
// emblem in MakeBack.
struct StockColours {
    Color top, bottom, border, inner;
    Color backLight, backBase, backDark;
};

// A style other than TreasureHunt gets the palette's standard colours.
StockColours ColoursOf(CardStyle style) {
    if (style == CardStyle::TreasureHunt)
        return {Color::RGBA8(250, 240, 214), Color::RGBA8(232, 212, 172), Color::RGBA8(168, 128, 84), Color::RGBA8(216, 188, 140),
                Color::RGBA8(184, 92, 64), Color::RGBA8(146, 62, 50), Color::RGBA8(92, 36, 34)};
    return {Palette::CARD_CREAM, Palette::CARD_CREAM_SHADE, Palette::CARD_BORDER, Palette::CARD_INNER_LINE,
            Palette::BACK_LIGHT, Palette::BACK_BASE, Palette::BACK_DARK};
}

Image MakeBlank(CardStyle style) {
    const StockColours k = ColoursOf(style);
    return Stock(VerticalGradient(k.top, k.bottom), k.border, k.inner);
}

// Diagonal lattice and a bordered panel for the back.
Image MakeBack(CardStyle style) {
    const StockColours k = ColoursOf(style);
    Image image = Stock(VerticalGradient(k.top, k.bottom), k.border, {0, 0, 0, 0});
    Painter p(image);
    const float inset = 10;
    Path panel = CardShape(inset);
    p.Fill(panel, Paint::Radial({W / 2, H / 2}, {W * 0.75f, H * 0.6f}, {{0, k.backLight}, {0.6f, k.backBase}, {1, k.backDark}}));
    // The lattice is painted on its own layer because its lines run past the panel. They have to
    // be cut to shape before they reach the card, since MaskTo trims everything in the image it is
    // given.
    Image lattice(image.Width(), image.Height());
    {
        Painter lp(lattice);
        const Color line = Tint(k.backLight, 0.25f).WithAlpha(0.45f);
        // Starts at -H because each line moves H pixels sideways on its way down; starting at 0
        // would leave a corner without lines.
        for (float d = -H; d < W + H; d += 20) {
            lp.DrawLine({d, 0}, {d + H, H}, 1.6f, line);
            lp.DrawLine({d, H}, {d + H, 0}, 1.6f, line);
        }
        // Small diamonds where the lines cross.
        for (float y = 0; y < H + 20; y += 20)
            for (float x = (static_cast<int>(y / 20) % 2) * 10.0f; x < W + 20; x += 20)
                lp.Fill(SuitGlyphs::Diamond({x + 10, y}, 5), Tint(k.backLight, 0.4f).WithAlpha(0.5f));
    }
    // Cut four pixels further in than the panel, which leaves a plain band around the lattice.
    MaskTo(lattice, CardShape(inset + 4));
    p.DrawImage(lattice, 0, 0);
    // The last argument is -2, so the gold line at inset 16 gets the radius R - 14.
    StrokeInset(p, inset + 6, 2.0f, Palette::ACCENT_GOLD.WithAlpha(0.85f), 4 - 6);
    // Centre emblem: a gold-rimmed medallion holding the four suits (a compass star on the treasure deck).
    const Vector2 c{W / 2, H / 2};
    p.DropShadow(Path().AddCircle(c, 40), Color{0, 0, 0, 0.35f}, 8, {0, 3});
    p.FillCircle(c, 40, Paint::Radial(c, {40, 40}, {{0, k.backLight}, {1, k.backDark}}));
    p.StrokeCircle(c, 38, 4, Palette::ACCENT_GOLD);
    const Color pip = Palette::ACCENT_CREAM;
    if (style == CardStyle::TreasureHunt) {
        p.Fill(CardIcons::StarPath(c, 30, 0.28f, 4), Palette::ACCENT_GOLD);
        // 0.785 is about a quarter of pi, half the spacing of four points, so the small star's
        // points fall between those of the large one.
        p.Fill(CardIcons::StarPath(c, 17, 0.4f, 4).Rotated(0.785f, c), pip);
        p.FillCircle(c, 4, k.backDark);
        return image;
    }
    // One suit on each side of the centre, 16 pixels out, which keeps them inside the gold rim.
    DrawSuit(p, 4, {c.x, c.y - 16}, 20, pip, false);
    DrawSuit(p, 3, {c.x + 16, c.y}, 19, pip, false);
    DrawSuit(p, 1, {c.x, c.y + 16}, 20, pip, false);
    DrawSuit(p, 2, {c.x - 16, c.y}, 20, pip, false);
    return image;
}

Image MakeShadow() {
    const int m = CardArt::SHADOW_MARGIN;
    // The extra m pixels on each side give the blur room to fade out. The shape is shifted by the
    // same amount, so the image lines up with a card when placed m pixels further left and up.
    Image image(CardArt::WIDTH + 2 * m, CardArt::HEIGHT + 2 * m);
    Painter(image).DropShadow(CardShape().Translated({static_cast<float>(m), static_cast<float>(m)}), Color{0, 0, 0, 0.55f}, 16);
    return image;
}

// Mixes a pixel position into noise without keeping state, so the same position gives the same
// grain whenever the felt is painted. The arithmetic is unsigned and its overflow wraps by
// definition.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y) {
    std::uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

} // namespace

CardArt::CardArt() = default;

// Returns the kept image itself, so callers that paint on a blank copy it first, as RankFace does.
// An empty image means "not painted yet".
const Image& CardArt::BlankFace(CardStyle style) const {
    Image& blank = m_Blank[Slot(style)];
    if (blank.Empty()) blank = MakeBlank(style);
    return blank;
}

const Image& CardArt::Back(CardStyle style) const {
    Image& back = m_Back[Slot(style)];
    if (back.Empty()) back = MakeBack(style);
    return back;
}

const Image& CardArt::Shadow() const {
    if (m_Shadow.Empty()) m_Shadow = MakeShadow();
    return m_Shadow;
}

Color CardArt::GlyphColor(int suit) { return IsRed(suit) ? Palette::GLYPH_RED : Palette::GLYPH_BLACK; }

// Ranks count from 1 for the ace to 13 for the king. Others give an empty text, which
// LayOutRankGlyph takes as "no glyph".
std::string CardArt::RankText(int rank) {
    static const char* const TEXT[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return rank >= 1 && rank <= 13 ? TEXT[rank - 1] : std::string();
}

const Image& CardArt::CachedRankGlyph(int rank, bool red, bool small) const {
    // Static, so the reference returned for a rank out of range stays valid after the call.
    static const Image none;
    if (rank < 1 || rank > 13) return none;
    // Indexed by size, colour and rank: the large red queen is [0][1][11]. The suit itself plays
    // no part, so two suits of one colour share their glyphs.
    Image& glyph = m_Glyphs[small ? 1 : 0][red ? 1 : 0][rank - 1];
    if (glyph.Empty()) glyph = RankGlyph(rank, red, small ? SMALL_RANK_SIZE : INDEX_RANK_SIZE);
    return glyph;
}

const Image& CardArt::CachedSuitLayer(int suit) const {
    static const Image none;
    if (suit < 1 || suit > 4) return none;
    Image& layer = m_SuitLayers[suit - 1];
    if (layer.Empty()) layer = RankSuitLayer(suit);
    return layer;
}

const Image& CardArt::CachedFigure(int rank, bool red) const {
    static const Image none;
    if (rank < 11 || rank > 13) return none;
    // Jack, queen and king take indices 0, 1 and 2.
    Image& figure = m_Figures[red ? 1 : 0][rank - 11];
    if (figure.Empty()) figure = CourtFigure(rank, red);
    return figure;
}

Image CardArt::RankSuitLayer(int suit) const {
    if (suit < 1 || suit > 4) return {};
    const LayerRect& r = RANK_SUIT_LAYER;
    Image layer(r.w, r.h);
    Painter p(layer);
    const Color color = GlyphColor(suit);
    // Both suits are given in card coordinates less the layer's origin. The small index suit is
    // flat, the large centre one shaded.
    DrawSuit(p, suit, {INDEX_SUIT_X - r.x, INDEX_SUIT_Y - r.y}, INDEX_SUIT_HEIGHT, color, false);
    DrawSuit(p, suit, {CENTRE_SUIT_X - r.x, CENTRE_SUIT_Y - r.y}, CENTRE_SUIT_HEIGHT, color, true);
    return layer;
}

Image CardArt::CourtFigure(int rank, bool red) const {
    if (rank < 11 || rank > 13) return {};
    const LayerRect& r = FIGURE_LAYER;
    Image layer(r.w, r.h);
    Painter p(layer);
    const Color color = red ? Palette::GLYPH_RED : Palette::GLYPH_BLACK;
    // The same point RankSuitLayer uses for the large suit, so the medallion ends up exactly
    // behind it.
    const Vector2 c{CENTRE_SUIT_X - r.x, CENTRE_SUIT_Y - r.y};
    const float rx = 64, ry = 68;
    Medallion(p, c, rx, ry, color);
    // The headdress stands on the medallion's top: a plumed cap for the jack, a tiara for the queen, a
    // crown for the king.
    const Vector2 base{c.x, c.y - ry + 18};
    // Figures that are not red take the card back's colour for jewels and cap, and keep the black
    // glyph colour for the medallion alone.
    const Color jewel = red ? Shade(Palette::GLYPH_RED, 0.85f) : Palette::BACK_BASE;
    if (rank == 11) CardIcons::PlumedCap(p, base, 84, 64, red ? Palette::GLYPH_RED : Palette::BACK_BASE);
    else if (rank == 12) CardIcons::Tiara(p, base, 100, 66, jewel);
    else CardIcons::Crown(p, base, 88, 66, jewel);
    return layer;
}

Image CardArt::RankFace(int suit, int rank, CardStyle style) const {
    // A copy, so that painting the face leaves the kept blank untouched.
    Image face = BlankFace(style);
    Painter p(face);
    const bool red = IsRed(suit);
    // The court figure goes on before the suit layer, because the large suit has to lie over its
    // medallion.
    if (rank >= 11 && rank <= 13) DrawLayer(p, CachedFigure(rank, red), FIGURE_LAYER);
    DrawLayer(p, CachedSuitLayer(suit), RANK_SUIT_LAYER);
    DrawCentred(p, CachedRankGlyph(rank, red, false), INDEX_RANK_X, INDEX_RANK_Y);
    // The small rank is turned by half a turn, so it reads upright when the card is seen from the
    // other end.
    DrawCentred(p, CachedRankGlyph(rank, red, true), SMALL_RANK_X, SMALL_RANK_Y, true);
    return face;
}

Image CardArt::RankShiftFace(int suit, int rank, int direction, CardStyle style) const {
    Image face = RankFace(suit, rank, style);
    // Only the sign counts: positive draws the arrow up, negative draws it down, and zero leaves a
    // plain rank face.
    if (direction == 0) return face;
    Painter p(face);
    Image arrow = ShiftArrowSprite(direction > 0);
    // Tinted as the renderer tints the white sprite.
    const Color color = GlyphColor(suit);
    // Each channel is multiplied by the suit's colour, so white 255 becomes that colour itself.
    // Alpha is left alone, which keeps the pale disc translucent.
    for (Pixel& px : arrow.Pixels()) {
        px.r = static_cast<std::uint8_t>(px.r * color.r);
        px.g = static_cast<std::uint8_t>(px.g * color.g);
        px.b = static_cast<std::uint8_t>(px.b * color.b);
    }
    DrawCentred(p, arrow, ARROW_X, ARROW_Y);
    return face;
}

Image CardArt::MegaFaceBase() const {
    Image face = BlankFace();
    Painter p(face);
    // The fold between the two faces: a gold rule broken by a small diamond.
    const float y = MEGA_FOLD_Y;
    // The two halves of the rule stop 16 pixels short of the middle, leaving a 32-pixel gap for
    // the diamond.
    p.DrawLine({M + 16, y}, {W / 2 - 16, y}, 2.5f, Palette::ACCENT_GOLD);
    p.DrawLine({W / 2 + 16, y}, {W - M - 16, y}, 2.5f, Palette::ACCENT_GOLD);
    p.Fill(SuitGlyphs::Diamond({W / 2, y}, 20), Palette::ACCENT_GOLD);
    p.Stroke(SuitGlyphs::Diamond({W / 2, y}, 20), 1.2f, Palette::ACCENT_GOLD_DARK);
    return face;
}

Image CardArt::MegaFace(int suitA, int rankA, int suitB, int rankB) const {
    Image face = MegaFaceBase();
    Painter p(face);
    // Suit and rank of A share the height MEGA_A_Y, those of B share MEGA_B_Y. Each rank takes the
    // colour of its own suit, so the halves may differ in colour.
    const Image suitImageA = SuitGlyph(suitA, MEGA_SUIT_HEIGHT), suitImageB = SuitGlyph(suitB, MEGA_SUIT_HEIGHT);
    DrawCentred(p, suitImageA, MEGA_SUIT_X, MEGA_A_Y);
    DrawCentred(p, suitImageB, MEGA_SUIT_X, MEGA_B_Y);
    DrawCentred(p, CachedRankGlyph(rankA, IsRed(suitA), false), MEGA_RANK_X, MEGA_A_Y);
    DrawCentred(p, CachedRankGlyph(rankB, IsRed(suitB), false), MEGA_RANK_X, MEGA_B_Y);
    // The small ranks are drawn upright here, unlike the turned one in RankFace.
    DrawCentred(p, CachedRankGlyph(rankB, IsRed(suitB), true), MEGA_PEEK_B_X, MEGA_PEEK_B_Y);
    DrawCentred(p, CachedRankGlyph(rankA, IsRed(suitA), true), MEGA_PEEK_A_X, MEGA_PEEK_A_Y);
    return face;
}

Image CardArt::SuitFaceBase(bool red) const {
    const Color color = red ? Palette::GLYPH_RED : Palette::GLYPH_BLACK;
    // The classic stock, its printed inner line covered by the frame.
    Image face = BlankFace();
    Painter p(face);
    // Two frames, the outer one wide and stronger, the inner one thin and paler. They depend on
    // the colour alone, so both suits of a colour share this base.
    StrokeInset(p, 6, 4, Tint(color, 0.35f), 4);
    StrokeInset(p, 13, 1.5f, Tint(color, 0.6f), 10);
    return face;
}

Image CardArt::SuitCardLayer(int suit) const {
    if (suit < 1 || suit > 4) return {};
    const Color color = GlyphColor(suit);
    const LayerRect& r = SUIT_CARD_LAYER;
    Image layer(r.w, r.h);
    Painter p(layer);
    // Holds the two upper pips alone, so that turning the image by half a turn yields the two
    // lower ones. The turn is about the layer's own centre, so the pips mirror each other on the
    // card only while SUIT_CARD_LAYER is centred on it.
    Image corners(r.w, r.h);
    {
        Painter cp(corners);
        DrawSuit(cp, suit, {38 - static_cast<float>(r.x), 44 - static_cast<float>(r.y)}, 40, color, false);
        DrawSuit(cp, suit, {W - 38 - r.x, 44 - static_cast<float>(r.y)}, 40, color, false);
    }
    p.DrawImage(corners, 0, 0);
    p.DrawImage(Rotated180(corners), 0, 0);
    // The card's centre in the layer's coordinates. The suit is 118 high and the oval 156, so a
    // band of the medallion stays visible above and below.
    const Vector2 c{W / 2 - r.x, H / 2 - r.y};
    Medallion(p, c, 70, 78, color);
    DrawSuit(p, suit, c, 118, color, true);
    return layer;
}

Image CardArt::SuitFace(int suit) const {
    Image face = SuitFaceBase(IsRed(suit));
    Painter p(face);
    DrawLayer(p, SuitCardLayer(suit), SUIT_CARD_LAYER);
    return face;
}

Image CardArt::ColorFace(bool red) const {
    const Color light = red ? Palette::COLOR_CARD_RED : Palette::COLOR_CARD_BLACK;
    const Color dark = red ? Palette::COLOR_CARD_RED_DARK : Palette::COLOR_CARD_BLACK_DARK;
    Image face = Stock(Paint::Radial({W / 2, H * 0.4f}, {W * 0.9f, H * 0.75f}, {{0, Tint(light, 0.12f)}, {0.7f, light}, {1, dark}}),
                       Shade(dark, 0.8f), Palette::ACCENT_CREAM.WithAlpha(0.55f), 10);
    Painter p(face);
    const Color pip = Palette::ACCENT_CREAM;
    // A red card shows suits 3 and 2, a black one 4 and 1, with the first at the upper left and
    // the second at the lower right.
    const int first = red ? 3 : 4, second = red ? 2 : 1;
    DrawSuit(p, first, {W / 2 - 26, H / 2 - 28}, 72, pip, true);
    DrawSuit(p, second, {W / 2 + 26, H / 2 + 34}, 72, pip, true);
    // Covers the whole card, so its half turn puts the index pips into the opposite corner without
    // further offsets.
    Image corners(WIDTH, HEIGHT);
    {
        Painter cp(corners);
        DrawSuit(cp, first, {30, 36}, 22, pip.WithAlpha(0.9f), false);
        DrawSuit(cp, second, {30, 64}, 22, pip.WithAlpha(0.9f), false);
    }
    p.DrawImage(corners, 0, 0);
    p.DrawImage(Rotated180(corners), 0, 0);
    return face;
}

Image CardArt::WildFace() const {
    Image face = Stock(Paint::Linear({0, 0}, {W, H}, {{0, Palette::WILD_PINK}, {0.55f, Palette::WILD_VIOLET}, {1, Shade(Palette::WILD_VIOLET, 0.7f)}}),
                       Shade(Palette::WILD_VIOLET, 0.6f), Color{1, 1, 1, 0.5f});
    Painter p(face);
    // Raised by 14 pixels to leave space for the label below the star.
    const Vector2 c{W / 2, H / 2 - 14};
    // Soft glow, then the star.
    p.FillCircle(c, 70, Paint::Radial(c, {70, 70}, {{0, Color{1, 1, 1, 0.45f}}, {1, Color{1, 1, 1, 0}}}));
    Path star = CardIcons::StarPath(c, 58, 0.46f, 5);
    p.DropShadow(star, Color{0, 0, 0, 0.3f}, 8, {0, 4});
    p.Fill(star, Paint::Linear({c.x, c.y - 58}, {c.x, c.y + 50}, Tint(Palette::ACCENT_GOLD, 0.5f), Palette::ACCENT_GOLD_DARK));
    p.Stroke(star, 2.5f, Palette::ACCENT_CREAM);
    // The four suits around the star.
    const Color pip = Palette::ACCENT_CREAM;
    DrawSuit(p, 3, {38, 40}, 26, pip, false);
    DrawSuit(p, 4, {W - 38, 40}, 26, pip, false);
    DrawSuit(p, 1, {38, H - 40}, 26, pip, false);
    DrawSuit(p, 2, {W - 38, H - 40}, 26, pip, false);
    TextStyle label;
    label.size = 34;
    label.weight = FontWeight::Bold;
    label.paint = Palette::ACCENT_CREAM;
    p.DrawText("WILD", {W / 2, H / 2 + 86}, label);
    return face;
}

// The stock and rivets without the padlock, which PadlockSprite paints as a separate image;
// LockFace puts the two together.
Image CardArt::LockFaceBase() const {
    Image face = Stock(Paint::Radial({W / 2, H * 0.42f}, {W * 0.85f, H * 0.7f}, {{0, Tint(Palette::LOCK_STEEL, 0.3f)}, {0.75f, Palette::LOCK_STEEL}, {1, Palette::LOCK_STEEL_DARK}}),
                       Palette::LOCK_STEEL_DARK, Color{1, 1, 1, 0.35f});
    Painter p(face);
    // Rivets in the corners.
    for (Vector2 r : {Vector2{22, 22}, Vector2{W - 22, 22}, Vector2{22, H - 22}, Vector2{W - 22, H - 22}}) {
        p.FillCircle(r + Vector2{0, 1}, 5, Color{0, 0, 0, 0.3f});
        // The gradient's centre is moved up and left, which gives the rivet a highlight opposite
        // the shadow painted one pixel below it.
        p.FillCircle(r, 5, Paint::Radial(r - Vector2{1.5f, 1.5f}, {6, 6}, {{0, Color{1, 1, 1, 1}}, {1, Palette::LOCK_STEEL}}));
    }
    return face;
}

Image CardArt::LockFace() const {
    Image face = LockFaceBase();
    // Subtracting 75 centres a sprite 150 pixels wide, so this number has to follow the default
    // size of PadlockSprite.
    Painter(face).DrawImage(PadlockSprite(), static_cast<int>(W / 2 - 75), static_cast<int>(H / 2 - 75));
    return face;
}

Image CardArt::PadlockSprite(int size) const {
    Image image(size, size);
    Painter p(image);
    // Filling 0.92 of the side leaves a margin for soft edges: about 6 pixels all round at size
    // 150.
    CardIcons::Padlock(p, {size / 2.0f, size / 2.0f}, size * 0.92f);
    return image;
}

Image CardArt::KeyFaceBase() const {
    Image face = Stock(Paint::Radial({W / 2, H * 0.42f}, {W * 0.85f, H * 0.7f}, {{0, Palette::CARD_CREAM}, {0.8f, Palette::ACCENT_CREAM}, {1, Tint(Palette::ACCENT_GOLD, 0.45f)}}),
                       Palette::ACCENT_GOLD_DARK, Palette::ACCENT_GOLD.WithAlpha(0.6f));
    Painter p(face);
    // A faint golden disc at the centre, where KeyFace then places the key.
    p.FillCircle({W / 2, H / 2}, 70, Palette::ACCENT_GOLD.WithAlpha(0.16f));
    return face;
}

Image CardArt::KeyFace() const {
    Image face = KeyFaceBase();
    // As on the lock face, the offset is half a sprite's side: 80 centres a key image of 160
    // pixels.
    Painter(face).DrawImage(KeySprite(), static_cast<int>(W / 2 - 80), static_cast<int>(H / 2 - 80));
    return face;
}

Image CardArt::KeySprite(int size) const {
    Image image(size, size);
    Painter p(image);
    CardIcons::Key(p, {size / 2.0f, size / 2.0f}, size * 0.8f);
    return image;
}

Image CardArt::ExtraFaceBase() const {
    Image face = Stock(Paint::Radial({W / 2, H * 0.4f}, {W * 0.85f, H * 0.7f}, {{0, Tint(Palette::EXTRA_GREEN, 0.25f)}, {0.7f, Palette::EXTRA_GREEN}, {1, Palette::EXTRA_GREEN_DARK}}),
                       Palette::EXTRA_GREEN_DARK, Color{1, 1, 1, 0.45f});
    Painter p(face);
    // Decor: a small fan of three cards above the label.
    const Vector2 pivot{W / 2, 118};
    // The three cards turn by -0.32, 0 and 0.32 about a pivot 6 pixels below their lower edge,
    // which spreads them at the top. Each is finished before the next begins, so the last one lies
    // on top.
    for (int i = -1; i <= 1; ++i) {
        Path card = Path().AddRoundedRect(pivot.x - 20, pivot.y - 66, 40, 60, 6).Rotated(i * 0.32f, pivot);
        p.DropShadow(card, Color{0, 0, 0, 0.25f}, 4, {0, 2});
        p.Fill(card, Palette::CARD_CREAM);
        p.Stroke(card, 1.5f, Palette::CARD_BORDER);
    }
    // Drawn after the loop, or the third card would cover part of it.
    DrawSuit(p, 3, {pivot.x, pivot.y - 38}, 18, Palette::GLYPH_RED, false);
    return face;
}

Image CardArt::ExtraFace(int count) const {
    Image face = ExtraFaceBase();
    Painter p(face);
    const std::string text = "+" + std::to_string(count);
    TextStyle label;
    // The sign counts as a character: "+5" is set at 76, "+12" at 58 and "+100" at 44.
    label.size = text.size() <= 2 ? 76 : text.size() == 3 ? 58 : 44; // keep longer counts inside the card
    label.weight = FontWeight::Bold;
    label.paint = Color{0, 0, 0, 0.25f};
    // The dark copy, one pixel right and four down, serves as the shadow and has to come before
    // the light text. Both use one style with only the paint exchanged.
    p.DrawText(text, {W / 2 + 1, 206 + 4}, label);
    label.paint = Palette::TEXT_LIGHT;
    p.DrawText(text, {W / 2, 206}, label);
    return face;
}

Image CardArt::TornadoFace() const {
    // The sky darkens downward, so the clouds sit on its lightest part. Each circle below is
    // blended separately, which makes the clouds denser where they overlap.
    Image face = Stock(VerticalGradient(Tint(Palette::TORNADO_SKY, 0.2f), Palette::TORNADO_STORM), Shade(Palette::TORNADO_STORM, 0.7f), Color{1, 1, 1, 0.4f});
    Painter p(face);
    // Clouds along the top.
    for (Vector2 c : {Vector2{52, 54}, Vector2{92, 44}, Vector2{136, 52}, Vector2{160, 62}, Vector2{72, 64}, Vector2{118, 64}})
        p.FillCircle(c, 20, Color{1, 1, 1, 0.32f});
    CardIcons::Tornado(p, {W / 2, H / 2 + 22}, 200);
    return face;
}

Image CardArt::WindmillFace() const {
    Image face = Stock(VerticalGradient(Tint(Palette::WINDMILL_SUN, 0.35f), Palette::WINDMILL_SUN), Palette::ACCENT_GOLD_DARK, Color{1, 1, 1, 0.5f});
    Painter p(face);
    // Rolling field.
    Path field;
    // The curve is the top of the field; the straight sides run out to the image's edges and are
    // cut to the card's shape further down.
    field.MoveTo({0, 226}).CubicTo({60, 206}, {130, 246}, {W, 220}).LineTo({W, H}).LineTo({0, H}).Close();
    Image ground(WIDTH, HEIGHT);
    Painter(ground).Fill(field, Paint::Linear({0, 210}, {0, H}, Palette::WINDMILL_FIELD, Shade(Palette::WINDMILL_FIELD, 0.72f)));
    // Cutting at inset 1 makes the ground follow the rounded corners and keeps it off the
    // outermost pixel of the card.
    MaskTo(ground, CardShape(1));
    p.DrawImage(ground, 0, 0);
    // The pale disc comes before the windmill, so the sails pass in front of it if they reach that
    // far.
    p.FillCircle({W - 46, 52}, 20, Color{1, 1, 1, 0.55f});
    CardIcons::Windmill(p, {W / 2, 140}, 172);
    return face;
}

// Paints a new image on each call; CachedRankGlyph keeps the two sizes used on the faces.
Image CardArt::RankGlyph(int rank, bool red, int pixelSize) const {
    return MakeRankGlyph(rank, pixelSize, red ? Palette::GLYPH_RED : Palette::GLYPH_BLACK);
}

CardArt::PartSize CardArt::RankGlyphSize(int rank, int pixelSize) {
    // Gives the size without painting. The colour has no effect on the measurement, so a fixed one
    // serves. A rank out of range yields a default PartSize.
    const RankGlyphLayout g = LayOutRankGlyph(rank, pixelSize, Palette::GLYPH_BLACK);
    return g.text.empty() ? PartSize{} : PartSize{g.narrowWidth, g.height};
}

CardArt::PartSize CardArt::SuitGlyphSize(int suit, int pixelHeight) {
    // Adds 2 pixels on each side for soft edges: a suit 50 high with an aspect of 0.85 gets 43 + 4
    // = 47 by 54. The floor of 0.1 keeps the width positive whatever aspect is reported.
    return {static_cast<int>(std::ceil(pixelHeight * std::max(SuitGlyphs::Aspect(suit), 0.1f))) + 4, pixelHeight + 4};
}

Image CardArt::SuitGlyph(int suit, int pixelHeight, Color color) const {
    // A colour with alpha 0 stands for "the suit's own colour", so a fully transparent glyph
    // cannot be requested.
    const Color c = color.a > 0 ? color : GlyphColor(suit);
    const PartSize size = SuitGlyphSize(suit, pixelHeight);
    const int width = size.width;
    Image image(width, size.height);
    Painter p(image);
    // Centred with the same 4 extra pixels that SuitGlyphSize adds; the two have to change
    // together.
    p.Fill(SuitGlyphs::For(suit, {width / 2.0f, (pixelHeight + 4) / 2.0f}, static_cast<float>(pixelHeight)), c);
    return image;
}

Image CardArt::ShiftArrowSprite(bool up, int size) const {
    // White for tinting: a pale disc that reads as a badge, with the arrow over it.
    Image image(size, size);
    Painter p(image);
    const Vector2 c{size / 2.0f, size / 2.0f};
    // The disc stops a pixel short of the image's edge so that its soft rim is not cut off.
    p.FillCircle(c, size / 2.0f - 1, Color{1, 1, 1, 0.22f});
    p.StrokeCircle(c, size / 2.0f - 1.5f, 2.0f, Color{1, 1, 1, 0.8f});
    CardIcons::ShiftArrow(p, c, size * 0.6f, up, Color::White());
    return image;
}

Image CardArt::RopeSprite(int length, int thickness) const {
    Image image(length, thickness);
    Painter p(image);
    // A margin of 2 pixels surrounds the rope: thickness 24 leaves a body of 20 and a strand pitch
    // of 12.4. Thickness has to exceed 4, because the pitch is the step of the loop below and must
    // be positive.
    const float m = 2, t = thickness - 2 * m, cy = thickness / 2.0f;
    const Color light = Color::RGBA8(222, 178, 112), mid = Color::RGBA8(178, 128, 70), dark = Color::RGBA8(112, 74, 38);
    Path body = Path().AddRoundedRect(m, m, length - 2 * m, t, t / 2);
    p.Fill(body, Paint::Linear({0, m}, {0, thickness - m}, {{0, mid}, {0.5f, Tint(mid, 0.1f)}, {1, dark}}));
    // Twisted strands: slanted lenses, lit on top, each ending in a dark groove.
    const float pitch = t * 0.62f;
    Image strands(length, thickness);
    {
        Painter sp(strands);
        // Begins one pitch before the body, so that slanted strands cover its left end as well.
        for (float x = m - pitch; x < length; x += pitch) {
            // The half width of 0.62 pitch is more than half a pitch, so neighbours overlap and no
            // gap shows between them. They also stand taller than the body, and the mask trims
            // what sticks out.
            Path strand = Path().AddEllipse({x + pitch / 2, cy}, pitch * 0.62f, t * 0.62f).Rotated(0.62f, {x + pitch / 2, cy});
            sp.Fill(strand, Paint::Linear({x, m}, {x + pitch, thickness - m}, {{0, light}, {0.55f, mid}, {1, Shade(mid, 0.8f)}}));
            sp.Stroke(strand, 1.6f, dark.WithAlpha(0.85f));
        }
    }
    MaskTo(strands, body);
    p.DrawImage(strands, 0, 0);
    // The outline goes on last and covers the cut ends of the strands.
    p.Stroke(body, 1.8f, dark);
    return image;
}

const std::shared_ptr<Engine::Texture>& CardArt::FeltTexture() {
    // Built on the first call and shared by later ones, since the initialiser of a function's
    // static runs once.
    static const std::shared_ptr<Engine::Texture> texture = [] {
        // Captures nothing, so the texture can keep it and call it long after this initialiser has
        // returned.
        auto paint = [] {
            const Image felt = Backdrop(FELT_WIDTH, FELT_HEIGHT);
            const std::uint8_t* b = felt.Bytes();
            // Copies four bytes per pixel into a vector of its own, because the image dies at the
            // end of this lambda.
            return std::vector<std::uint8_t>(b, b + static_cast<std::size_t>(felt.Width()) * static_cast<std::size_t>(felt.Height()) * 4);
        };
        auto felt = std::make_shared<Engine::Texture>(FELT_WIDTH, FELT_HEIGHT, paint());
        // Painted again only when a new context needs it: the window keeps no CPU copy of the felt.
        felt->LetGoOnceUploaded(paint);
        return felt;
    }();
    return texture;
}

Image CardArt::Backdrop(int width, int height) {
    Image image(width, height);
    // Returns before the divisions by width and height below.
    if (image.Empty()) return image;
    const Paint felt = Paint::Radial({width * 0.5f, height * 0.43f}, {width * 0.95f, height * 0.62f},
                                     {{0, Palette::TABLE_LIGHT}, {0.22f, Color::Lerp(Palette::TABLE_LIGHT, Palette::TABLE_MID, 0.12f)}, {0.55f, Palette::TABLE_MID}, {1, Palette::TABLE_DEEP}});
    const float cx = width * 0.5f, cy = height * 0.5f;
    // Scales the offsets from the centre so that the middle of each side lies at distance 1.
    const float nx = 1.0f / (width * 0.5f), ny = 1.0f / (height * 0.5f);
    // The light falls off smoothly, so it is evaluated on a coarse grid and interpolated; the grain is per pixel.
    auto smooth = [&](float x, float y) {
        Color c = felt.At(x, y);
        const float dx = (x - cx) * nx, dy = (y - cy) * ny;
        const float d = std::sqrt(dx * dx * 0.9f + dy * dy * 0.75f);
        // Nothing is darkened up to 0.55. In the middle of the left or right side d is about 0.95
        // and v 0.53, which blends in about 23 % of the edge colour; in a corner d is about 1.28
        // and v 0.98, giving about 77 %. Squaring v makes the onset gradual.
        const float v = std::clamp((d - 0.55f) / 0.75f, 0.0f, 1.0f);
        return Color::Lerp(c, Palette::TABLE_EDGE, v * v * 0.8f);
    };
    constexpr int CELL = 8;
    // One extra node for the division's remainder and one because each cell reads its right and
    // lower neighbours. At width 100 the last pixel lies in cell 12 and needs node 13, which 100 /
    // 8 + 2 = 14 nodes provide.
    const int gw = width / CELL + 2, gh = height / CELL + 2;
    std::vector<Color> grid(static_cast<std::size_t>(gw) * gh);
    for (int gy = 0; gy < gh; ++gy)
        for (int gx = 0; gx < gw; ++gx) grid[static_cast<std::size_t>(gy) * gw + gx] = smooth(gx * CELL + 0.5f, gy * CELL + 0.5f);
    // A table of sines, so that no sine is computed per pixel. Slot k stands for the argument k -
    // height, since x - y can fall to -(height - 1); the largest index used, for x + y, is width +
    // 2 * height - 2 and stays inside.
    std::vector<float> wave(static_cast<std::size_t>(width + height) * 2);
    for (std::size_t k = 0; k < wave.size(); ++k) wave[k] = std::sin((static_cast<float>(k) - height) * 1.3f);
    for (int y = 0; y < height; ++y) {
        Pixel* row = &image.Pixels()[static_cast<std::size_t>(y) * width];
        const int gy = y / CELL;
        // The position within the cell: row 13 lies in cell 1 at 5 / 8 = 0.625. Nodes are sampled
        // at pixel centres, so a pixel at the start of a cell takes the node's value exactly.
        const float fy = static_cast<float>(y % CELL) / CELL;
        for (int x = 0; x < width; ++x) {
            const int gx = x / CELL;
            const float fx = static_cast<float>(x % CELL) / CELL;
            const Color& c00 = grid[static_cast<std::size_t>(gy) * gw + gx];
            const Color& c10 = grid[static_cast<std::size_t>(gy) * gw + gx + 1];
            const Color& c01 = grid[static_cast<std::size_t>(gy + 1) * gw + gx];
            const Color& c11 = grid[static_cast<std::size_t>(gy + 1) * gw + gx + 1];
            // Interpolates along x on the upper and the lower pair of nodes, then between the two
            // results along y.
            auto mix = [&](float a, float b, float c, float d) { return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy; };
            // Felt grain: fine noise plus a faint diagonal weave.
            const float noise = (static_cast<float>(Hash(x, y) & 255) / 255.0f - 0.5f) * 0.022f;
            const float weave = wave[static_cast<std::size_t>(x + y + height)] * wave[static_cast<std::size_t>(x - y + height)] * 0.006f;
            // The noise reaches 0.011 either way and the weave 0.006, so together at most about 4
            // steps of 255. One value is added to all three channels, which changes the brightness
            // and hardly the hue.
            const float g = noise + weave;
            row[x] = {Color::To8(mix(c00.r, c10.r, c01.r, c11.r) + g), Color::To8(mix(c00.g, c10.g, c01.g, c11.g) + g),
                      Color::To8(mix(c00.b, c10.b, c01.b, c11.b) + g), 255};
        }
    }
    return image;
}

} // namespace Velmora::Graphics
