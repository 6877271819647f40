/*
 * Draws card faces, glyphs, the shadow and the backdrop in memory and examines their pixels, with
 * no window or stored reference picture. The tests share one CardArt and check sizes, transparency
 * at chosen points, exact colour counts and whether two drawings differ. The suit shapes are
 * measured separately, by the bounds of their outlines.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Code/Graphics/CardArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/SuitGlyphs.h"

using namespace Velmora;
using Engine::Image;
using Engine::Pixel;
using Graphics::CardArt;

namespace {
const CardArt& Art() {
    // Built on first use and then shared by the tests, so it must stay unchanged between them; the
    // const reference enforces that.
    static const CardArt art;
    return art;
}

// Counts opaque pixels whose red, green and blue each lie within the tolerance. At the default of
// 0 only exact matches count, so pixels blended along a glyph's edge are left out.
int CountColour(const Image& image, Engine::Color c, int tolerance = 0) {
    int n = 0;
    for (const Pixel& p : image.Pixels())
        if (p.a == 255 && std::abs(p.r - c.R8()) <= tolerance && std::abs(p.g - c.G8()) <= tolerance && std::abs(p.b - c.B8()) <= tolerance) ++n;
    return n;
}
} // namespace

TEST(CardArt, EveryFaceIsACardShapedImage) {
    // The table holds functions instead of images, so each face is drawn inside the loop and a
    // failed check can name it.
    const std::vector<std::pair<const char*, std::function<Image()>>> faces{
        {"rank", [] { return Art().RankFace(3, 1); }},           {"shift", [] { return Art().RankShiftFace(4, 13, -1); }},
        {"mega", [] { return Art().MegaFace(2, 10, 1, 11); }},    {"suit", [] { return Art().SuitFace(1); }},
        {"colour red", [] { return Art().ColorFace(true); }},     {"colour black", [] { return Art().ColorFace(false); }},
        {"wild", [] { return Art().WildFace(); }},                {"lock", [] { return Art().LockFace(); }},
        {"key", [] { return Art().KeyFace(); }},                  {"extra", [] { return Art().ExtraFace(5); }},
        {"tornado", [] { return Art().TornadoFace(); }},          {"windmill", [] { return Art().WindmillFace(); }},
        {"back", [] { return Art().Back(); }},                    {"blank", [] { return Art().BlankFace(); }},
        {"treasure back", [] { return Art().Back(Graphics::CardStyle::TreasureHunt); }},
        {"treasure rank", [] { return Art().RankFace(2, 12, Graphics::CardStyle::TreasureHunt); }},
    };
    for (const auto& [name, make] : faces) {
        const Image face = make();
        EXPECT_EQ(face.Width(), 200) << name;
        EXPECT_EQ(face.Height(), 310) << name;
        EXPECT_EQ(face.At(0, 0).a, 0) << name << ": rounded corner is transparent";
        EXPECT_EQ(face.At(199, 309).a, 0) << name;
        // A transparent rim around the body, so a filtered, turned copy fades its edge out.
        EXPECT_EQ(face.At(100, 0).a, 0) << name << ": margin is transparent";
        EXPECT_EQ(face.At(0, 155).a, 0) << name;
        // One pixel inside the margin the body must already be fully opaque, which pins the width
        // of the transparent rim from both sides.
        EXPECT_EQ(face.At(100, CardArt::MARGIN + 1).a, 255) << name << ": the body's edge is solid";
        EXPECT_EQ(face.At(CardArt::MARGIN + 1, 155).a, 255) << name;
        EXPECT_EQ(face.At(100, 155).a, 255) << name;
    }
}

TEST(CardArt, GlyphColoursFollowTheSuitColour) {
    const Engine::Color red = Engine::Color::RGBA8(230, 107, 107), black = Engine::Color::RGBA8(64, 64, 64);
    struct Case { int suit; bool red; };
    // Suits 2 and 3 are red, 1 and 4 black. Each face needs plenty of its own colour and not one
    // pixel of the other.
    for (Case c : {Case{1, false}, Case{2, true}, Case{3, true}, Case{4, false}}) {
        const Image face = Art().RankFace(c.suit, 7);
        EXPECT_GT(CountColour(face, c.red ? red : black), 200) << "suit " << c.suit;
        EXPECT_EQ(CountColour(face, c.red ? black : red), 0) << "suit " << c.suit;
    }
    // Suit 0 stands for no suit and takes the black glyph colour.
    EXPECT_EQ(CardArt::GlyphColor(0), Graphics::Palette::GLYPH_BLACK);
    // A single glyph covers far less than a whole face, so the bar is 20 pixels instead of 200.
    EXPECT_GT(CountColour(Art().RankGlyph(12, true), red), 20);
}

TEST(CardArt, FacesDifferByWhatTheyShow) {
    EXPECT_NE(Art().RankFace(3, 1).Pixels(), Art().RankFace(3, 2).Pixels());
    EXPECT_NE(Art().RankFace(3, 1).Pixels(), Art().RankFace(2, 1).Pixels());
    EXPECT_NE(Art().RankShiftFace(3, 5, 1).Pixels(), Art().RankShiftFace(3, 5, -1).Pixels());
    EXPECT_EQ(Art().RankShiftFace(3, 5, 0).Pixels(), Art().RankFace(3, 5).Pixels()) << "no direction, no arrow";
    // The same two cards in swapped order must look different, so the order of the pairs matters.
    EXPECT_NE(Art().MegaFace(3, 1, 4, 2).Pixels(), Art().MegaFace(4, 2, 3, 1).Pixels());
    EXPECT_NE(Art().ExtraFace(2).Pixels(), Art().ExtraFace(3).Pixels());
    EXPECT_NE(Art().RankFace(3, 4, Graphics::CardStyle::TreasureHunt).Pixels(), Art().RankFace(3, 4).Pixels());
    EXPECT_NE(Art().Back(Graphics::CardStyle::TreasureHunt).Pixels(), Art().Back().Pixels());
    EXPECT_EQ(CardArt::RankText(10), "10");
    EXPECT_EQ(CardArt::RankText(0), "");
}

TEST(CardArt, ShadowAndBackdropHaveTheirSizes) {
    const Image& shadow = Art().Shadow();
    EXPECT_EQ(shadow.Width(), 200 + 2 * CardArt::SHADOW_MARGIN);
    EXPECT_EQ(shadow.Height(), 310 + 2 * CardArt::SHADOW_MARGIN);
    // The middle has to be clearly visible while the outermost pixel is empty, so the shadow fades
    // out within its added margin.
    EXPECT_GT(shadow.At(shadow.Width() / 2, shadow.Height() / 2).a, 100);
    EXPECT_EQ(shadow.At(0, 0).a, 0);
    const Image backdrop = CardArt::Backdrop(108, 192);
    // ASSERT stops at the first pixel that is not opaque; EXPECT could report up to 20736 failures
    // for this size.
    for (const Pixel& p : backdrop.Pixels()) ASSERT_EQ(p.a, 255);
    EXPECT_GT(backdrop.At(54, 80).g, backdrop.At(0, 0).g) << "lit centre, darker corners";
}

TEST(SuitGlyphs, ShapesFitTheirHeight) {
    for (int suit = 1; suit <= 4; ++suit) {
        Engine::Vector2 mn, mx;
        Graphics::SuitGlyphs::For(suit, {50, 50}, 40).Bounds(mn, mx);
        EXPECT_NEAR(mx.y - mn.y, 40, 1.0) << suit;
        // The ratio may be off by 0.06, which at a height of 40 allows 2.4 units of width.
        EXPECT_NEAR((mx.x - mn.x) / 40, Graphics::SuitGlyphs::Aspect(suit), 0.06) << suit;
    }
    // Suit 0 has no shape, so callers get an empty outline.
    EXPECT_TRUE(Graphics::SuitGlyphs::For(0, {0, 0}, 10).Empty());
}

