/*
 * Paints shapes, gradients, shadows and text into small images in memory and judges them by
 * reading the pixels back. Where the exact pixels are known they are compared one by one; for
 * curves and strokes the summed alpha is held against the area from geometry. A painter draws into
 * the image it was given, so a test can clear that image and go on with the same painter. The font
 * tests change search folders that are shared by the whole process and must put them back. The
 * last test takes an image through a PNG file and tries paths that fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "Engine/Log/Log.h"
#include "Engine/Render/Paint/Painter.h"

using namespace Velmora::Engine;

namespace {
// Measures painted area in pixels: an opaque pixel adds 1, one with alpha 128 about 0.5. It equals
// the area of a shape only if the paint is opaque and the image started clear.
double AlphaSum(const Image& image) {
    double sum = 0;
    for (const Pixel& p : image.Pixels()) sum += p.a / 255.0;
    return sum;
}
} // namespace

TEST(Painter, PixelAlignedRectCoversExactlyItsPixels) {
    Image image(10, 10);
    Painter(image).FillRect(2, 3, 4, 5, Color::RGBA8(10, 20, 30));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // The far edges are exclusive: columns 2 to 5 and rows 3 to 7, 20 pixels in all.
            const bool inside = x >= 2 && x < 6 && y >= 3 && y < 8;
            EXPECT_EQ(image.At(x, y), inside ? (Pixel{10, 20, 30, 255}) : Pixel{}) << x << "," << y;
        }
}

TEST(Painter, EdgesAreAntiAliasedByCoverage) {
    Image image(10, 10);
    // The rectangle spans x 2.5 to 6.5, so a row adds 0.5 + 3 + 0.5 = 4, and four rows make the 16
    // expected below.
    Painter(image).FillRect(2.5f, 2, 4, 4, Color::White()); // left and right columns half covered
    EXPECT_NEAR(image.At(2, 3).a, 128, 2);
    EXPECT_EQ(image.At(3, 3).a, 255);
    EXPECT_NEAR(image.At(6, 3).a, 128, 2);
    EXPECT_NEAR(AlphaSum(image), 16.0, 0.05);
}

TEST(Painter, CircleAndEllipseAreasMatchTheirGeometry) {
    Image image(120, 120);
    Painter p(image);
    p.FillCircle({40, 40}, 30, Color::White());
    EXPECT_NEAR(AlphaSum(image), std::numbers::pi * 900, std::numbers::pi * 900 * 0.01);
    // Without clearing, the circle's alpha would count towards the ellipse's area.
    image.Fill({});
    p.FillEllipse({60, 60}, 50, 20, Color::White());
    EXPECT_NEAR(AlphaSum(image), std::numbers::pi * 1000, std::numbers::pi * 1000 * 0.01);
}

TEST(Painter, FillRulesDecideOverlapsAndHoles) {
    Image image(40, 40);
    Painter p(image);
    Path ring;
    ring.AddCircle({20, 20}, 15);
    ring.AddCircle({20, 20}, 6);
    p.Fill(ring, Color::White(), FillRule::EvenOdd);
    EXPECT_EQ(image.At(20, 20).a, 0) << "even-odd leaves the inner circle open";
    // This pixel's centre is about 10.5 from the middle, between the radii 6 and 15, so it lies in
    // the ring itself.
    EXPECT_EQ(image.At(20, 9).a, 255);
    image.Fill({});
    // Normalizing winds both circles the same way, so the centre has winding number 2, which
    // non-zero fills.
    p.Fill(ring.Normalized(), Color::White(), FillRule::NonZero);
    EXPECT_EQ(image.At(20, 20).a, 255) << "same-wound pieces unite under non-zero";
}

TEST(Painter, SourceOverCompositingWithStraightAlpha) {
    Image image(2, 1);
    image.Set(0, 0, {0, 0, 255, 255});
    // Half red over opaque blue gives about 128 red and 127 blue. Over the clear pixel the result
    // is divided by its own alpha, so red stays 255 and only the alpha is halved.
    Painter(image).FillRect(0, 0, 2, 1, Color{1, 0, 0, 0.5f});
    const Pixel over = image.At(0, 0), alone = image.At(1, 0);
    EXPECT_NEAR(over.r, 128, 1);
    EXPECT_NEAR(over.b, 127, 1);
    EXPECT_EQ(over.a, 255);
    EXPECT_EQ(alone.r, 255) << "over a transparent pixel the colour is kept, not darkened";
    EXPECT_NEAR(alone.a, 128, 1);
}

TEST(Painter, GradientsRunBetweenTheirStops) {
    Image image(100, 1);
    Painter(image).FillRect(0, 0, 100, 1, Paint::Linear({0, 0}, {100, 0}, Color::Black(), Color::White()));
    EXPECT_LE(image.At(0, 0).r, 3);
    // Colours are taken at pixel centres: 50.5 / 100 * 255 is about 129.
    EXPECT_NEAR(image.At(50, 0).r, 129, 3);
    EXPECT_GE(image.At(99, 0).r, 252);
    const Paint radial = Paint::Radial({0, 0}, {10, 10}, {{0, Color::White()}, {1, Color::Black()}});
    EXPECT_FLOAT_EQ(radial.At(0, 0).r, 1.0f);
    EXPECT_NEAR(radial.At(5, 0).r, 0.5f, 1e-4);
    // Beyond the last stop the end colour holds.
    EXPECT_FLOAT_EQ(radial.At(30, 0).r, 0.0f);
}

TEST(Painter, StrokedLineHasItsWidthAndRoundCaps) {
    Image image(40, 20);
    Painter(image).DrawLine({10, 10}, {30, 10}, 4, Color::White());
    EXPECT_EQ(image.At(20, 9).a, 255);
    EXPECT_EQ(image.At(20, 13).a, 0);
    EXPECT_GT(image.At(8, 10).a, 200) << "round cap reaches past the end point";
    // The body covers 20 * 4 = 80 pixels and the two half-round caps form a circle of radius 2,
    // about 12.6 more.
    EXPECT_NEAR(AlphaSum(image), 20 * 4 + std::numbers::pi * 4, 3.0);
}

TEST(Painter, DropShadowIsSoftAndOffset) {
    Image image(80, 80);
    // The offset moves the square from 20..50 to 25..55, so x = 25 lies on the shadow's edge, at
    // roughly half strength, while 28 is inside and 22 outside.
    Painter(image).DropShadow(Path().AddRect(20, 20, 30, 30), Color{0, 0, 0, 1}, 8, {5, 5});
    EXPECT_GT(image.At(40, 40).a, 240) << "solid well inside";
    EXPECT_EQ(image.At(10, 10).a, 0) << "nothing beyond the blur";
    const int edge = image.At(25, 40).a; // the shape's left edge, shifted by the offset
    EXPECT_GT(edge, 60);
    EXPECT_LT(edge, 200);
    EXPECT_GT(image.At(28, 40).a, image.At(22, 40).a) << "falls off outward";
}

TEST(Painter, TextInkIsCentredOnItsAnchor) {
    Image image(120, 80);
    TextStyle style;
    style.size = 40;
    style.weight = FontWeight::Bold;
    style.paint = Color::Black();
    Painter(image).DrawText("K", {60, 40}, style);
    // Start values outside the 120 x 80 image, so the first inked pixel replaces them and maxX
    // stays -1 if there is none.
    int minX = 999, maxX = -1, minY = 999, maxY = -1;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, y).a > 8) { minX = std::min(minX, x); maxX = std::max(maxX, x); minY = std::min(minY, y); maxY = std::max(maxY, y); }
    ASSERT_GE(maxX, 0) << "text drew no ink";
    // The bounds are inclusive pixel indices, so the right edge is maxX + 1: ink in columns 45 to
    // 74 has its centre at (45 + 74 + 1) / 2 = 60.
    EXPECT_NEAR((minX + maxX + 1) / 2.0, 60, 1.0);
    EXPECT_NEAR((minY + maxY + 1) / 2.0, 40, 1.0);
    EXPECT_GT(maxY - minY, 20);
}

TEST(Fonts, LocatesTheDejaVuFaces) {
    for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold, FontWeight::CondensedBold}) {
        const std::string path = Fonts::Locate(weight);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_NE(path.find(Fonts::FileName(weight)), std::string::npos);
    }
}

TEST(Fonts, AMissingFontIsAClearErrorNamingFileAndFolders) {
    const auto empty = std::filesystem::temp_directory_path() / "velmora-no-fonts";
    // The folder exists but holds no font, so the search fails on the file and not on the folder.
    std::filesystem::create_directories(empty);
    Fonts::SetSearchFolders({empty.string()});
    Log::ClearCaptured();
    try {
        Fonts::Locate(FontWeight::Bold);
        ADD_FAILURE() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("DejaVuSans-Bold.ttf"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(empty.string()), std::string::npos) << e.what();
    }
    EXPECT_TRUE(Log::Contains("[Paint] font DejaVuSans-Bold.ttf not found", LogLevel::Error));
    // An empty list brings back the default folders; left out, later tests in this process would
    // still search the empty one.
    Fonts::SetSearchFolders({});
    EXPECT_NO_THROW(Fonts::Locate(FontWeight::Bold)) << "defaults restored";
}

TEST(Image, PngRoundTripKeepsPixelsAndBadPathsFailCleanly) {
    Image image(7, 5);
    // A translucent colour with soft edges gives partial alphas, which would not survive a lossy
    // conversion to premultiplied colour and back.
    Painter(image).FillCircle({3.5f, 2.5f}, 2.2f, Color{0.2f, 0.6f, 0.9f, 0.7f});
    const std::string path = (std::filesystem::temp_directory_path() / "velmora-paint-roundtrip.png").string();
    ASSERT_TRUE(image.SavePng(path));
    const Image loaded = Image::LoadPng(path);
    std::filesystem::remove(path);
    EXPECT_EQ(loaded.Width(), 7);
    EXPECT_EQ(loaded.Height(), 5);
    EXPECT_EQ(loaded.Pixels(), image.Pixels());

    // File errors come back as false or as an empty image, not as exceptions.
    EXPECT_FALSE(image.SavePng("/nonexistent-folder/x.png"));
    EXPECT_TRUE(Image::LoadPng("/nonexistent-folder/x.png").Empty());
    EXPECT_FALSE(Image().SavePng(path));
}
