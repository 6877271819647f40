// The CPU rasteriser: coverage by pixel centres with no seams, nearest texel sampling, straight-alpha blending
// against the formula, and drawing that never leaves its clip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "Engine/Render/Raster/Rasteriser.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::Raster;

namespace {

// Bit positions of red, green, blue and alpha within a 32-bit pixel; here red is the lowest byte.
constexpr PixelLayout RGBA{0, 8, 16, 24};
// An alpha shift of -1 means the layout has no alpha; the top byte is then spare.
constexpr PixelLayout XRGB{16, 8, 0, -1};
// Canvases are filled with this value and a pixel that differs from it counts as written. A
// drawing that produced exactly this value would go unnoticed, so the colours used with it must
// not.
constexpr std::uint32_t SENTINEL = 0x5A5A5A5Au;

// A target with room around it: `pad` spare pixels at the end of each row and spare rows below, so a
// write past the target's edge shows.
struct Canvas {
    // The pitch counts pixels, not bytes, and includes the spare ones at the end of a row.
    int width, height, pitch;
    std::vector<std::uint32_t> pixels;
    Canvas(int w, int h, std::uint32_t fill, int pad = 0)
        : width(w), height(h), pitch(w + pad), pixels(static_cast<size_t>(pitch) * static_cast<size_t>(h + pad), fill) {}
    // Hands out only the real width and height with the wider pitch, so the spare pixels are out
    // of bounds for the rasteriser. The pointer stays good only while the vector is not resized.
    PixelRows Rows() { return {pixels.data(), width, height, pitch}; }
    // Takes coordinates in the spare area too, up to the pitch and the extra rows, and does no
    // bounds check.
    std::uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(x)]; }
    PixelBox All() const { return {0, 0, width, height}; }
};

RenderVertex V(float x, float y, Color c = Color::White(), float u = 0, float v = 0) { return {{x, y}, c, {u, v}}; }

int Byte(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFFu); }

// The blend as written: src = texel x colour, rgb = src * a + dst * (1 - a), alpha = a + dst.a * (1 - a).
int Expected(double src, double a, double dst) { return static_cast<int>(std::lround(src * a + dst * (1 - a))); }

// Pixels whose centre lies in [x0, x1) (an axis-aligned edge keeps its left and top pixels).
int CentresIn(double x0, double x1) { return static_cast<int>(std::ceil(x1 - 0.5) - std::ceil(x0 - 0.5)); }

// Half alpha makes mistakes along the shared diagonal visible. Red over grey 100 gives 255 * 0.5 +
// 100 * 0.5 = 177.5 when blended once; a pixel hit by both triangles would reach about 216 and a
// missed one would stay at 100.
TEST(Rasteriser, QuadHalvesBlendEveryCoveredPixelExactlyOnce) {
    struct Case {
        float x0, y0, x1, y1;
        // Which diagonal splits the quad, and whether both triangles are wound the other way;
        // neither may change the covered pixels.
        bool otherDiagonal, reversed;
    };
    // Covers edges on whole pixels, edges exactly through pixel centres, fractional edges, edges
    // just beside a centre, and a quad that starts left of and above the target.
    const Case cases[] = {
        {2, 3, 20, 17, false, false},         {2, 3, 20, 17, true, true},
        {2.5f, 3.5f, 19.5f, 16.5f, false, true}, {2.5f, 3.5f, 19.5f, 16.5f, true, false},
        {1.3f, 0.7f, 21.9f, 18.2f, false, false}, {1.3f, 0.7f, 21.9f, 18.2f, true, true},
        {0.49f, 0.51f, 7.51f, 3.49f, true, false}, {-4.2f, -3.1f, 9.6f, 5.5f, false, true},
    };
    const std::uint32_t bg = 0xFF646464u; // grey 100, opaque
    const Color half = Color{1, 0, 0, 0.5f};
    const int once = Expected(255, 0.5, 100);
    for (const Case& c : cases) {
        Canvas canvas(24, 20, bg);
        RenderVertex v[4] = {V(c.x0, c.y0, half), V(c.x1, c.y0, half), V(c.x1, c.y1, half), V(c.x0, c.y1, half)};
        int idx[6] = {0, 1, 2, 0, 2, 3};
        if (c.otherDiagonal) {
            int other[6] = {0, 1, 3, 1, 2, 3};
            std::copy(other, other + 6, idx);
        }
        if (c.reversed) {
            // Swapping two corners of each triangle reverses its winding without changing its
            // shape.
            std::swap(idx[1], idx[2]);
            std::swap(idx[4], idx[5]);
        }
        DrawTriangles(canvas.Rows(), RGBA, canvas.All(), nullptr, v, 4, idx, 6);
        int covered = 0;
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) {
                const std::uint32_t p = canvas.At(x, y);
                // A centre on the left or top edge belongs to the quad, one on the right or bottom
                // edge does not. From 2.5 to 19.5 that means columns 2 to 18, 17 in all.
                const bool inside = x + 0.5 >= c.x0 && x + 0.5 < c.x1 && y + 0.5 >= c.y0 && y + 0.5 < c.y1;
                if (!inside) {
                    EXPECT_EQ(p, bg) << x << "," << y;
                    continue;
                }
                ++covered;
                // The exact value is 177.5, so either rounding is accepted; green comes to exactly
                // 50 and is compared without tolerance.
                EXPECT_NEAR(Byte(p, 0), once, 1) << x << "," << y;
                EXPECT_EQ(Byte(p, 8), Expected(0, 0.5, 100)) << x << "," << y;
                EXPECT_EQ(Byte(p, 24), 255);
            }
        // Only the left and top are cut at 0, since no case passes the right or bottom of the
        // canvas. For x from -4.2 to 9.6 this gives 10 columns and for y up to 5.5 it gives 5
        // rows, so 50 pixels.
        const int w = CentresIn(std::max(c.x0, 0.0f), c.x1), h = CentresIn(std::max(c.y0, 0.0f), c.y1);
        EXPECT_EQ(covered, w * h) << c.x0 << "," << c.y0;
    }
}

TEST(Rasteriser, MeshesOfTurnedAndFannedTrianglesHaveNoSeamsOrOverlaps) {
    // A hexagon fanned around a vertex that sits on a pixel centre, and a turned quad, both at half alpha:
    // every pixel is either untouched or blended once, and every pixel well inside is covered.
    const std::uint32_t bg = 0xFF000000u;
    const Color half{0, 1, 0, 0.5f};
    const int once = Expected(255, 0.5, 0);
    struct Mesh {
        std::vector<RenderVertex> v;
        std::vector<int> idx;
    };
    std::vector<Mesh> meshes;
    {
        Mesh fan;
        fan.v.push_back(V(20.5f, 20.5f, half));
        // The angle step is 60 degrees in radians, which puts six rim vertices at radius 15 around
        // the hub.
        for (int i = 0; i < 6; ++i)
            fan.v.push_back(V(20.5f + 15 * std::cos(i * 1.0471976f), 20.5f + 15 * std::sin(i * 1.0471976f), half));
        // The modulo closes the fan: for i = 5 the triangle is 0, 6, 1.
        for (int i = 0; i < 6; ++i) fan.idx.insert(fan.idx.end(), {0, 1 + i, 1 + (i + 1) % 6});
        meshes.push_back(fan);
    }
    {
        Mesh quad;
        const float c = std::cos(0.3f), s = std::sin(0.3f);
        const float corner[4][2] = {{-12, -8}, {12, -8}, {12, 8}, {-12, 8}};
        // Turns each corner by 0.3 radians and moves it to a centre that lies off the pixel grid.
        for (auto& k : corner) quad.v.push_back(V(20.3f + k[0] * c - k[1] * s, 19.8f + k[0] * s + k[1] * c, half));
        quad.idx = {0, 1, 2, 2, 3, 0};
        meshes.push_back(quad);
    }
    for (const Mesh& m : meshes) {
        Canvas canvas(41, 41, bg);
        DrawTriangles(canvas.Rows(), RGBA, canvas.All(), nullptr, m.v.data(), static_cast<int>(m.v.size()),
                      m.idx.data(), static_cast<int>(m.idx.size()));
        const int n = static_cast<int>(m.v.size());
        // Seven vertices mean the fan, whose vertex 0 is the inner hub and not part of the
        // outline. The quad's four vertices all belong to its outline.
        const int first = n == 7 ? 1 : 0;
        for (int y = 0; y < 41; ++y)
            for (int x = 0; x < 41; ++x) {
                const int g = Byte(canvas.At(x, y), 8);
                // One blend of green over black gives about 128; a second one would give about
                // 191, so an overlap fails here as clearly as a wrong colour.
                EXPECT_TRUE(g == 0 || std::abs(g - once) <= 1) << x << "," << y << " green " << g;
                // Distance of the centre inside every outline edge (the outline turns clockwise on screen).
                double inside = 1e9;
                for (int i = first; i < n; ++i) {
                    const RenderVertex& a = m.v[static_cast<size_t>(i)];
                    const RenderVertex& b = m.v[static_cast<size_t>(i + 1 < n ? i + 1 : first)];
                    const double ex = b.position.x - a.position.x, ey = b.position.y - a.position.y;
                    // The cross product divided by the edge length is the signed distance of the
                    // pixel centre from that edge, positive inside.
                    const double cross = ex * (y + 0.5 - a.position.y) - ey * (x + 0.5 - a.position.x);
                    // The smallest distance over the edges decides inside or outside. This holds
                    // only for convex outlines, as both meshes have.
                    inside = std::min(inside, cross / std::hypot(ex, ey));
                }
                // Centres within 0.01 of an edge are left unchecked by this pair of tests, because
                // float rounding may put them on either side.
                if (inside > 0.01) EXPECT_NE(g, 0) << "hole at " << x << "," << y;
                if (inside < -0.01) EXPECT_EQ(g, 0) << "outside at " << x << "," << y;
            }
    }
}

// Opaque texels whose red value differs for each of the first 256, because 37 is odd and the
// product wraps at 256. A wrongly chosen texel therefore shows in red alone, as long as the
// texture has no more texels than that.
std::vector<std::uint8_t> Pattern(int w, int h) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w * h * 4));
    for (int i = 0; i < w * h; ++i) {
        rgba[static_cast<size_t>(i * 4)] = static_cast<std::uint8_t>(i * 37);
        rgba[static_cast<size_t>(i * 4 + 1)] = static_cast<std::uint8_t>(i * 11 + 5);
        rgba[static_cast<size_t>(i * 4 + 2)] = static_cast<std::uint8_t>(255 - i * 3);
        rgba[static_cast<size_t>(i * 4 + 3)] = 255;
    }
    return rgba;
}

// Draws an upright rectangle over the whole canvas as clip. A null texture gives a flat colour,
// and the default uv range stretches the texture exactly once across the rectangle.
void Quad(Canvas& canvas, const PixelLayout& layout, const Texels* t, float x0, float y0, float x1, float y1,
          Color c = Color::White(), float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    RenderVertex v[4] = {V(x0, y0, c, u0, v0), V(x1, y0, c, u1, v0), V(x1, y1, c, u1, v1), V(x0, y1, c, u0, v1)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(canvas.Rows(), layout, canvas.All(), t, v, 4, idx, 6);
}

TEST(Rasteriser, TexturesAreSampledNearestAtOneToOneTwiceAndTurned) {
    const int w = 13, h = 7;
    const auto rgba = Pattern(w, h);
    const Texels tex(w, h, rgba.data());
    auto texel = [&](int x, int y, int channel) { return rgba[static_cast<size_t>((y * w + x) * 4 + channel)]; };
    for (const PixelLayout& layout : {RGBA, XRGB}) {
        Canvas one(40, 30, 0);
        // The quad is as large as the texture, so texel (x, y) must land on pixel (3 + x, 4 + y).
        Quad(one, layout, &tex, 3, 4, 3 + w, 4 + h);
        Canvas twice(40, 30, 0);
        Quad(twice, layout, &tex, 5, 2, 5 + 2 * w, 2 + 2 * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = one.At(3 + x, 4 + y);
                ASSERT_EQ(Byte(p, layout.redShift), texel(x, y, 0)) << x << "," << y;
                ASSERT_EQ(Byte(p, layout.greenShift), texel(x, y, 1));
                ASSERT_EQ(Byte(p, layout.blueShift), texel(x, y, 2));
                // The canvas started at 0, so for the layout without alpha this shows that an
                // opaque draw also sets the spare byte to 255.
                ASSERT_EQ(Byte(p, 24), 255);
                // k walks the 2 x 2 block a texel fills at double size; k = 3 is its lower right
                // pixel.
                for (int k = 0; k < 4; ++k) ASSERT_EQ(twice.At(5 + 2 * x + k % 2, 2 + 2 * y + k / 2), p) << x << "," << y;
            }
        EXPECT_EQ(one.At(2, 4), 0u);
        EXPECT_EQ(one.At(3 + w, 4), 0u);
    }
    // Turned 30 degrees about a pixel centre, the centre pixel samples the centre texel; uv past the edges
    // clamps to the border texels.
    Canvas turned(60, 60, 0);
    const float c = std::cos(0.5236f), s = std::sin(0.5236f);
    // The quad is 26 x 14, twice the texture, and is turned about its middle. There uv is (0.5,
    // 0.5), which is position (6.5, 3.5) in the texture and so texel (6, 3).
    const float corner[4][2] = {{-13, -7}, {13, -7}, {13, 7}, {-13, 7}}, uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    RenderVertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = V(30.5f + corner[i][0] * c - corner[i][1] * s, 30.5f + corner[i][0] * s + corner[i][1] * c,
                 Color::White(), uv[i][0], uv[i][1]);
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(turned.Rows(), RGBA, turned.All(), &tex, v, 4, idx, 6);
    EXPECT_EQ(Byte(turned.At(30, 30), 0), texel(6, 3, 0));
    EXPECT_EQ(Byte(turned.At(30, 30), 8), texel(6, 3, 1));

    Canvas clamped(30, 30, 0);
    // Along each axis uv runs from -1 to 2 over 30 pixels: the first centre has u = -0.95 and the
    // last 1.95, both outside the texture and held at its border.
    Quad(clamped, RGBA, &tex, 0, 0, 30, 30, Color::White(), -1, -1, 2, 2);
    EXPECT_EQ(Byte(clamped.At(0, 0), 0), texel(0, 0, 0));
    EXPECT_EQ(Byte(clamped.At(29, 29), 0), texel(w - 1, h - 1, 0));
    EXPECT_EQ(Byte(clamped.At(29, 0), 8), texel(w - 1, 0, 1));
}

TEST(Rasteriser, BlendsFollowTheFormulaForEveryTexelAlphaAndBackground) {
    // A 256 x 256 texture holding every (value, alpha) pair, drawn 1:1 over backgrounds, through each way a
    // triangle can be shaded, into both layouts.
    std::vector<std::uint8_t> rgba(256 * 256 * 4);
    // The column sets the colour and the row the alpha, so each of the 256 values of red meets
    // each alpha once.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            std::uint8_t* p = &rgba[static_cast<size_t>((y * 256 + x) * 4)];
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(255 - x);
            p[2] = static_cast<std::uint8_t>(x * 7);
            p[3] = static_cast<std::uint8_t>(y);
        }
    const Texels tex(256, 256, rgba.data());
    // A white mask (a glyph or a soft shadow) with every alpha, tinted by its vertex colour.
    std::vector<std::uint8_t> white(rgba.size(), 255);
    // Keeps the alpha of the first texture but leaves the colour white, so the row still gives the
    // alpha.
    for (size_t i = 0; i < white.size(); i += 4) white[i + 3] = rgba[i + 3];
    const Texels mask(256, 256, white.data());
    struct Case {
        Color color;
        bool textured;
        // Background as red, green, blue, alpha, whatever the layout; the layout's shifts place
        // the bytes further down.
        std::uint8_t dst[4];
        bool masked = false;
    };
    const Case cases[] = {
        {Color::White(), true, {0, 128, 255, 255}},        {Color::White(), true, {200, 3, 90, 0}},
        {{1, 1, 1, 0.37f}, true, {255, 255, 255, 128}},    {{1, 1, 1, 0.37f}, true, {17, 0, 250, 255}},
        {{0.2f, 0.9f, 0.55f, 0.8f}, true, {60, 200, 10, 40}}, {{0.0f, 0.5f, 1.0f, 1.0f}, true, {255, 0, 128, 255}},
        {{0.3f, 0.6f, 0.1f, 0.5f}, false, {250, 10, 128, 60}}, {{0.9f, 0.2f, 0.4f, 0.0f}, false, {1, 2, 3, 4}},
        {{0.9f, 0.2f, 0.4f, 1.0f}, false, {1, 2, 3, 4}},   {{0.5f, 0.5f, 0.5f, 0.999f}, false, {255, 255, 0, 7}},
        {{0, 0, 0, 0.35f}, true, {200, 100, 50, 255}, true}, {{0.98f, 0.94f, 0.78f, 1}, true, {0, 40, 255, 9}, true},
        {Color::White(), true, {90, 10, 200, 255}, true},   {{1, 1, 1, 0.37f}, true, {30, 220, 5, 70}, true},
    };
    for (const PixelLayout& layout : {RGBA, XRGB})
        for (const Case& c : cases) {
            const bool hasAlpha = layout.alphaShift >= 0;
            // Without alpha the top byte is watched instead, to see that drawing leaves it at 255.
            const int spare = hasAlpha ? layout.alphaShift : 24;
            const std::uint8_t spareByte = hasAlpha ? c.dst[3] : 255; // a window surface holds 0xFF there
            const std::uint32_t bg = static_cast<std::uint32_t>(c.dst[0]) << layout.redShift |
                                     static_cast<std::uint32_t>(c.dst[1]) << layout.greenShift |
                                     static_cast<std::uint32_t>(c.dst[2]) << layout.blueShift |
                                     static_cast<std::uint32_t>(spareByte) << spare;
            Canvas canvas(256, 256, bg);
            // A quad of 256 x 256 maps one texel to one pixel, so the loops below can look up
            // texel and pixel with the same x and y.
            Quad(canvas, layout, c.masked ? &mask : c.textured ? &tex : nullptr, 0, 0, 256, 256, c.color);
            int worst = 0;
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) {
                    const std::uint8_t* t = &(c.masked ? white : rgba)[static_cast<size_t>((y * 256 + x) * 4)];
                    const double tr = c.textured ? t[0] : 255, tg = c.textured ? t[1] : 255,
                                 tb = c.textured ? t[2] : 255, ta = c.textured ? t[3] : 255;
                    // Texel alpha and vertex alpha multiply: 128 / 255 * 0.37 is about 0.19.
                    const double a = ta / 255.0 * c.color.a;
                    const std::uint32_t p = canvas.At(x, y);
                    // Where nothing shows, the pixel must be bit for bit the background; the
                    // tolerance of 1 does not apply. With a vertex alpha of 0 the whole canvas is
                    // checked this way.
                    if (a == 0) {
                        ASSERT_EQ(p, bg) << "alpha 0 changed the pixel at " << x << "," << y;
                        continue;
                    }
                    // The texel colour times the vertex colour is blended by the combined alpha,
                    // while alpha itself blends as if its source were 255. The flat case with red
                    // 0.3 and alpha 0.5 over 250 gives 76.5 * 0.5 + 250 * 0.5, about 163.
                    const int want[4] = {Expected(tr * c.color.r, a, c.dst[0]), Expected(tg * c.color.g, a, c.dst[1]),
                                         Expected(tb * c.color.b, a, c.dst[2]), Expected(255, a, c.dst[3])};
                    const int got[4] = {Byte(p, layout.redShift), Byte(p, layout.greenShift),
                                        Byte(p, layout.blueShift), Byte(p, spare)};
                    // Gathers the largest error so that a wrong formula gives one message for a
                    // case rather than one for each of 65536 pixels.
                    for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(got[k] - want[k]));
                    if (hasAlpha) worst = std::max(worst, std::abs(got[3] - want[3]));
                    else ASSERT_EQ(got[3], 255) << "the spare byte stays 0xFF";
                }
            EXPECT_LE(worst, 1) << "colour " << c.color.r << "," << c.color.g << "," << c.color.b << ","
                                << c.color.a << (c.masked ? " mask" : c.textured ? " textured" : " flat") << " layout "
                                << layout.redShift;
        }
}

// The width of 101 puts the centre of column 50 exactly halfway, where red and blue are both
// 127.5.
TEST(Rasteriser, VertexColoursAreInterpolatedAcrossTheTriangle) {
    Canvas canvas(101, 10, 0xFF000000u);
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    RenderVertex v[4] = {V(0, 0, red), V(101, 0, blue), V(101, 10, blue), V(0, 10, red)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(canvas.Rows(), RGBA, canvas.All(), nullptr, v, 4, idx, 6);
    // Through a texture the colours multiply its texels; through a plain white one they come out the same.
    const std::uint8_t pale[4] = {200, 255, 255, 255}, white[4] = {255, 255, 255, 255};
    // The vertices have the same uv, and with a single texel the texture adds no pattern of its
    // own to the gradient.
    const Texels paleTex(1, 1, pale), whiteTex(1, 1, white);
    Canvas textured(101, 10, 0xFF000000u), plain(101, 10, 0xFF000000u);
    DrawTriangles(textured.Rows(), RGBA, textured.All(), &paleTex, v, 4, idx, 6);
    DrawTriangles(plain.Rows(), RGBA, plain.All(), &whiteTex, v, 4, idx, 6);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 101; ++x) {
            // Colours are expected at the pixel centre, hence the half; without it the gradient
            // would be shifted by half a pixel.
            const double t = (x + 0.5) / 101.0;
            EXPECT_NEAR(Byte(canvas.At(x, y), 0), 255 * (1 - t), 1) << x;
            EXPECT_NEAR(Byte(canvas.At(x, y), 16), 255 * t, 1) << x;
            // The texel's red of 200 scales the gradient, so the middle column has 100; blue is
            // multiplied by 255 / 255 and stays.
            EXPECT_NEAR(Byte(textured.At(x, y), 0), 200 * (1 - t), 1) << x;
            EXPECT_NEAR(Byte(textured.At(x, y), 16), 255 * t, 1) << x;
            // No tolerance here: drawing without a texture and through a white one must give
            // identical pixels.
            EXPECT_EQ(plain.At(x, y), canvas.At(x, y)) << x;
        }
}

// A colour prepared for the first triangle and carried over to the rest would turn the right-hand
// quad red.
TEST(Rasteriser, TrianglesOfOneCallKeepTheirOwnColours) {
    // Two translucent quads of different colours in one call, flat and through a white mask.
    std::vector<std::uint8_t> maskPixels(4 * 4 * 4, 255);
    // Only the alpha bytes change, so the texture stays white and halves what is drawn through it.
    for (size_t i = 3; i < maskPixels.size(); i += 4) maskPixels[i] = 128;
    const Texels mask(4, 4, maskPixels.data());
    const Color red{1, 0, 0, 0.5f}, blue{0, 0, 1, 0.25f};
    const RenderVertex v[8] = {V(0, 0, red),  V(5, 0, red),  V(5, 4, red),  V(0, 4, red),
                               V(5, 0, blue, 0, 0), V(10, 0, blue, 1, 0), V(10, 4, blue, 1, 1), V(5, 4, blue, 0, 1)};
    // The first six indices form the red quad on the left, the other six the blue one, which meets
    // it at x = 5.
    const int idx[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    for (const Texels* t : {static_cast<const Texels*>(nullptr), &mask}) {
        Canvas canvas(10, 4, 0xFF000000u);
        DrawTriangles(canvas.Rows(), RGBA, canvas.All(), t, v, 8, idx, 12);
        // Without a texture red comes to 127.5 and blue to 63.75; through the mask they drop to 64
        // and 32.
        const double texelAlpha = t ? 128 / 255.0 : 1;
        EXPECT_NEAR(Byte(canvas.At(2, 2), 0), 255 * 0.5 * texelAlpha, 1);
        EXPECT_EQ(Byte(canvas.At(2, 2), 16), 0);
        EXPECT_EQ(Byte(canvas.At(7, 2), 0), 0);
        EXPECT_NEAR(Byte(canvas.At(7, 2), 16), 255 * 0.25 * texelAlpha, 1);
    }
}

// The test looks at where pixels change, not at their colours, so the inputs can be as extreme as
// floats allow.
TEST(Rasteriser, NothingIsWrittenOutsideTheClipOrTheTarget) {
    const auto rgba = Pattern(4, 4);
    const Texels tex(4, 4, rgba.data());
    // The whole target, a part of it, a box much larger than the target, and one whose right and
    // bottom edges come before its left and top ones, which must act as empty.
    const PixelBox clips[] = {{0, 0, 30, 20}, {5, 3, 17, 11}, {-50, -50, 500, 500}, {20, 10, 10, 5}};
    const float big = 1e9f, nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (const PixelBox& clip : clips) {
        // Seven spare pixels a row and seven spare rows catch a write that runs over the right or
        // bottom edge.
        Canvas canvas(30, 20, SENTINEL, 7);
        // Triangles reaching past every edge, one textured with uv far outside, one with colours that differ.
        std::vector<RenderVertex> v = {V(-40, -3), V(55, 4), V(10, 70), V(-5, -5, {0, 1, 0, 0.5f}),
                                       V(34, -2, {1, 0, 0, 1}), V(31, 25, {0, 0, 1, 0.2f})};
        v[0].uv = {-3, -3};
        // A uv this large must be held at the border before it picks a texel, or the read would go
        // far outside the texture.
        v[1].uv = {1e7f, 0};
        v[2].uv = {0.5f, 4};
        // With no index list the vertices are taken three at a time in their order.
        DrawTriangles(canvas.Rows(), RGBA, clip, &tex, v.data(), 3, nullptr, 0);
        DrawTriangles(canvas.Rows(), XRGB, clip, nullptr, v.data() + 3, 3, nullptr, 0);
        // Coordinates that cannot be drawn, and indices out of range, are skipped.
        const RenderVertex odd[] = {V(big, 0), V(0, big), V(-big, -big), V(nan, 3), V(4, inf), V(5, 5),
                                    V(5, 5), V(5, 5), V(3, 3), V(10, 10), V(20, 20)};
        // Eleven vertices make three triangles, one huge, one with NaN and infinity and one with
        // two equal corners, and leave two vertices over that form no triangle.
        DrawTriangles(canvas.Rows(), RGBA, clip, nullptr, odd, 11, nullptr, 0);
        // Valid indices run from 0 to 10. The first triangle is valid but huge, and the others
        // contain -1, 11 and 1 << 30, so the lower bound, the first index past the end and a very
        // large one are all tried.
        const int badIndex[] = {0, 1, 2, -1, 9, 10, 8, 9, 11, 8, 9, 1 << 30};
        DrawTriangles(canvas.Rows(), RGBA, clip, &tex, odd, 11, badIndex, 12);
        RenderVertex nanUv[3] = {V(1, 1), V(29, 1), V(1, 19)};
        // The positions are ordinary here, so only the uv is unusable; a NaN must not be turned
        // into a texel index.
        nanUv[1].uv.x = nan;
        DrawTriangles(canvas.Rows(), RGBA, clip, &tex, nanUv, 3, nullptr, 0);

        // Allowed pixels are those in both the clip and the target, as the oversized clip reaches
        // past the target on all sides.
        const int x0 = std::max(clip.x0, 0), y0 = std::max(clip.y0, 0);
        const int x1 = std::min(clip.x1, canvas.width), y1 = std::min(clip.y1, canvas.height);
        int drawn = 0;
        // Runs over the spare rows and columns too, which is where an overrun would show.
        for (int y = 0; y < canvas.height + 7; ++y)
            for (int x = 0; x < canvas.pitch; ++x) {
                const bool inClip = x >= x0 && x < x1 && y >= y0 && y < y1;
                if (canvas.At(x, y) != SENTINEL) {
                    ++drawn;
                    ASSERT_TRUE(inClip) << "wrote " << x << "," << y;
                }
            }
        // Guards against passing by drawing nothing. The clip from (5, 3) to (17, 11) holds 96
        // pixels, so more than 32 must have changed; an empty clip has nothing to ask for.
        if (x0 < x1 && y0 < y1) EXPECT_GT(drawn, (x1 - x0) * (y1 - y0) / 3);
    }
}

TEST(Rasteriser, FillSetsExactlyItsBoxClippedToTheTarget) {
    struct Case {
        PixelBox box;
        PixelLayout layout;
    };
    // A box inside the target, one past its top left, one past its bottom right, and one of zero
    // width that must write nothing.
    const Case cases[] = {{{3, 2, 9, 7}, RGBA}, {{-4, -4, 5, 3}, XRGB}, {{10, 5, 40, 40}, RGBA}, {{6, 6, 6, 9}, RGBA}};
    // Half alpha shows that a fill stores the colour as it is: a blend would mix in the sentinel
    // underneath.
    const Color color{0.2f, 0.4f, 0.6f, 0.5f};
    for (const Case& c : cases) {
        Canvas canvas(16, 12, SENTINEL, 3);
        Fill(canvas.Rows(), c.layout, c.box, color);
        for (int y = 0; y < canvas.height + 3; ++y)
            for (int x = 0; x < canvas.pitch; ++x) {
                const bool in = x >= std::max(c.box.x0, 0) && x < std::min(c.box.x1, 16) &&
                                y >= std::max(c.box.y0, 0) && y < std::min(c.box.y1, 12);
                const std::uint32_t p = canvas.At(x, y);
                if (!in) {
                    ASSERT_EQ(p, SENTINEL) << x << "," << y;
                    continue;
                }
                ASSERT_EQ(Byte(p, c.layout.redShift), color.R8());
                ASSERT_EQ(Byte(p, c.layout.greenShift), color.G8());
                ASSERT_EQ(Byte(p, c.layout.blueShift), color.B8());
                // A layout without alpha gets 255 in the spare byte, whatever the alpha of the
                // fill colour.
                ASSERT_EQ(Byte(p, 24), c.layout.alphaShift < 0 ? 255 : color.A8());
            }
    }
}

// A texture white wherever it shows (a glyph atlas, a shape's mask) keeps one byte a texel, and draws through
// every way of shading as the white picture it stands for, whatever colour its clear texels carried.
TEST(Rasteriser, ATextureWhiteWhereItShowsKeepsAByteATexelAndDrawsAsThatWhitePicture) {
    const int w = 16, h = 16;
    std::vector<std::uint8_t> white(w * h * 4, 255), stray(w * h * 4, 255);
    for (int i = 0; i < w * h; ++i) {
        // Every fifth texel is fully clear; the others get varied alphas, which are not 0 because
        // 13 is odd and i stays below 256.
        const auto alpha = static_cast<std::uint8_t>(i % 5 == 0 ? 0 : i * 13);
        white[static_cast<size_t>(i * 4 + 3)] = stray[static_cast<size_t>(i * 4 + 3)] = alpha;
        // Only clear texels get another red, so both textures look the same when drawn and must be
        // stored and drawn alike.
        if (alpha == 0) stray[static_cast<size_t>(i * 4)] = static_cast<std::uint8_t>(i); // colour nobody sees
    }
    const Texels mask(w, h, white.data()), strayMask(w, h, stray.data());
    // The two storage forms exclude each other: single alpha bytes here, packed texels through
    // Data, and the one not in use returns null.
    ASSERT_NE(mask.Alphas(), nullptr);
    EXPECT_EQ(mask.Data(), nullptr);
    // The limit is 512 bytes, half of the 1024 that four bytes a texel would take, which leaves
    // room for some overhead above 256.
    EXPECT_LT(mask.Bytes(), static_cast<size_t>(w * h * 2)) << "a byte a texel";
    EXPECT_TRUE(mask.WhiteWhereShown());

    const Color tint{0.3f, 0.8f, 0.5f, 0.6f};
    struct Way {
        const char* name;
        Color a, b;     // colours of the quad's left and right vertices
        float scale;    // drawn this many pixels a texel
        bool turned;
    };
    // Each row calls for another kind of shading: plain white, fading only, a tint, enlarged
    // texels, colours that vary between the vertices, and a turned quad.
    const Way ways[] = {
        {"white", Color::White(), Color::White(), 1, false}, {"faded", {1, 1, 1, 0.4f}, {1, 1, 1, 0.4f}, 1, false},
        {"tinted", tint, tint, 1, false},                    {"magnified", tint, tint, 2.5f, false},
        {"colours across it", {1, 0, 0, 1}, {0, 0, 1, 0.5f}, 1, false}, {"turned", tint, tint, 1.5f, true},
    };
    for (const Way& way : ways) {
        Canvas a(48, 48, 0xFF406080u), b(48, 48, 0xFF406080u);
        // c and n are the cosine and sine of the turn; 1 and 0 leave the corners where they are.
        const float s = way.scale * w, c = way.turned ? std::cos(0.4f) : 1, n = way.turned ? std::sin(0.4f) : 0;
        const float corner[4][2] = {{0, 0}, {s, 0}, {s, s}, {0, s}}, uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        RenderVertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = V(4 + corner[i][0] * c - corner[i][1] * n, 6 + corner[i][0] * n + corner[i][1] * c,
                     i == 1 || i == 2 ? way.b : way.a, uv[i][0], uv[i][1]);
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        DrawTriangles(a.Rows(), XRGB, a.All(), &mask, v, 4, idx, 6);
        DrawTriangles(b.Rows(), XRGB, b.All(), &strayMask, v, 4, idx, 6);
        // Compared exactly, since a hidden colour in the clear texels may not shift even the
        // rounding.
        EXPECT_EQ(a.pixels, b.pixels) << way.name;
        // Two untouched canvases would also be equal, so the picture must differ from a blank one.
        EXPECT_NE(a.pixels, Canvas(48, 48, 0xFF406080u).pixels) << way.name << " drew";
    }

    // Updated with colours it keeps packed texels, and draws them; white again, a byte a texel again.
    Texels changing(w, h, white.data());
    const auto colours = Pattern(w, h);
    // The storage form is chosen again at each update and not fixed when the texture is made.
    changing.Update(colours.data());
    EXPECT_EQ(changing.Alphas(), nullptr);
    ASSERT_NE(changing.Data(), nullptr);
    Canvas coloured(w, h, 0);
    Quad(coloured, RGBA, &changing, 0, 0, w, h);
    // Texel (3, 2) has index 2 * 16 + 3 = 35, so its red is 35 * 37 wrapped at 256, which is 15.
    EXPECT_EQ(Byte(coloured.At(3, 2), 0), colours[static_cast<size_t>((2 * w + 3) * 4)]);
    changing.Update(white.data());
    EXPECT_NE(changing.Alphas(), nullptr);
    EXPECT_EQ(changing.Data(), nullptr);
}

TEST(Rasteriser, TexelsKeepTheirSizeAndStartClearWithoutPixels) {
    const auto rgba = Pattern(3, 2);
    Texels t(3, 2, nullptr);
    EXPECT_EQ(t.Width(), 3);
    EXPECT_EQ(t.Height(), 2);
    // Made without pixels, the texture takes at least four bytes a texel, 24 here, and not the
    // one-byte form.
    EXPECT_GE(t.Bytes(), 3u * 2u * 4u);
    Canvas canvas(3, 2, SENTINEL);
    Quad(canvas, RGBA, &t, 0, 0, 3, 2);
    EXPECT_EQ(canvas.At(1, 1), SENTINEL) << "a texture made without pixels is transparent";
    t.Update(rgba.data());
    Quad(canvas, RGBA, &t, 0, 0, 3, 2);
    // Pixel (2, 1) shows texel 1 * 3 + 2 = 5, whose red is 5 * 37 = 185.
    EXPECT_EQ(Byte(canvas.At(2, 1), 0), rgba[5 * 4]);
    // The height and the pixel pointer are valid, so the zero width alone must make the texture
    // empty.
    const Texels empty(0, 5, rgba.data());
    EXPECT_EQ(empty.Width(), 0);
    Quad(canvas, RGBA, &empty, 0, 0, 3, 2, {1, 0, 0, 1}); // draws nothing rather than read texels it lacks
    // The 185 from the draw before must still be there; falling back to a flat quad would have
    // left the vertex colour's 255.
    EXPECT_EQ(Byte(canvas.At(2, 1), 0), rgba[5 * 4]);
}

} // namespace
