// The software renderer draws upright rectangles through SDL's blitters instead of its triangle rasteriser:
// every case below is drawn once as one quad (two triangles in a single draw, which may take the blit) and
// once as its two triangles in separate draws (which never can), and the two pictures must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Engine/Render/SoftwareRenderTarget.h"

using namespace Velmora::Engine;

namespace {

constexpr int W = 320, H = 300;

struct Quad {
    float x0, y0, x1, y1;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Color color = Color::White();
};

struct Case {
    const char* name;
    bool textured;
    std::vector<Quad> quads;
};

constexpr int TEX = 16;
const Color BACKGROUND = Color::RGBA8(30, 60, 90);
const Rect CLIP{23, 17, 150, 101};

void Corners(const Quad& q, RenderVertex* v) {
    v[0] = {{q.x0, q.y0}, q.color, {q.u0, q.v0}};
    v[1] = {{q.x1, q.y0}, q.color, {q.u1, q.v0}};
    v[2] = {{q.x1, q.y1}, q.color, {q.u1, q.v1}};
    v[3] = {{q.x0, q.y1}, q.color, {q.u0, q.v1}};
}

// All quads in one indexed draw, as a glyph run or a sprite batch arrives.
void DrawAsMesh(RenderContext& c, TextureId t, const std::vector<Quad>& quads) {
    std::vector<RenderVertex> v(quads.size() * 4);
    std::vector<int> idx;
    for (size_t i = 0; i < quads.size(); ++i) {
        Corners(quads[i], &v[i * 4]);
        const int b = static_cast<int>(i * 4);
        idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    c.DrawTriangles(t, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// Each triangle in a draw of its own: a lone triangle is never a rectangle.
void DrawAsTriangles(RenderContext& c, TextureId t, const std::vector<Quad>& quads) {
    for (const Quad& q : quads) {
        RenderVertex v[4];
        Corners(q, v);
        const int a[3] = {0, 1, 2}, b[3] = {0, 2, 3};
        c.DrawTriangles(t, v, 4, a, 3);
        c.DrawTriangles(t, v, 4, b, 3);
    }
}

struct Difference {
    int pixels = 0, largest = 0;
};

Difference Compare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    Difference d;
    for (size_t i = 0; i < a.size(); i += 4) {
        int most = 0;
        for (size_t k = 0; k < 4; ++k) most = std::max(most, std::abs(a[i + k] - b[i + k]));
        if (most > 0) ++d.pixels;
        d.largest = std::max(d.largest, most);
    }
    return d;
}

// A texture whose every texel differs from its neighbours, with alpha varying over it (and nothing on its
// first row and column), so that a texel sampled from the wrong place, filtered or blended the wrong way shows.
std::vector<std::uint8_t> TexturePixels() {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(TEX * TEX * 4));
    for (int y = 0; y < TEX; ++y)
        for (int x = 0; x < TEX; ++x) {
            std::uint8_t* p = &rgba[static_cast<size_t>((y * TEX + x) * 4)];
            p[0] = static_cast<std::uint8_t>(x * 37 + y * 11);
            p[1] = static_cast<std::uint8_t>(y * 53 + x * 7);
            p[2] = static_cast<std::uint8_t>((x ^ y) * 29);
            p[3] = static_cast<std::uint8_t>(x == 0 || y == 0 ? 0 : 40 + (x * 13 + y * 17) % 216);
        }
    return rgba;
}

enum class Way { Mesh, Triangles };

std::vector<std::uint8_t> Render(const Case& tc, Way way, bool clipped) {
    SoftwareRenderTarget target(W, H);
    RenderContext& c = target.Context();
    const TextureId t = tc.textured ? c.CreateTexture(TEX, TEX, TexturePixels().data()) : 0;
    c.Clear(BACKGROUND);
    if (clipped) c.SetClip(CLIP);
    if (way == Way::Mesh) DrawAsMesh(c, t, tc.quads);
    else DrawAsTriangles(c, t, tc.quads);
    c.SetClip(std::nullopt);
    return target.ReadPixels();
}

int Channel(float v) { return static_cast<int>(std::lround(v * 255)); }

// What one quad should leave at pixel (px, py) over `under`, sampling texel (tx, ty): the texel tinted by
// the vertex colour and blended over what was there.
std::array<int, 4> Expected(const Quad& q, bool textured, const std::vector<std::uint8_t>& tex, int tx, int ty,
                            const std::array<int, 4>& under) {
    int s[4] = {255, 255, 255, 255};
    if (textured)
        for (int k = 0; k < 4; ++k) s[k] = tex[static_cast<size_t>((ty * TEX + tx) * 4 + k)];
    const int tint[4] = {Channel(q.color.r), Channel(q.color.g), Channel(q.color.b), Channel(q.color.a)};
    const int a = s[3] * tint[3] / 255;
    std::array<int, 4> out{};
    for (int k = 0; k < 3; ++k) out[static_cast<size_t>(k)] = (s[k] * tint[k] / 255 * a + under[static_cast<size_t>(k)] * (255 - a)) / 255;
    out[3] = 255;
    return out;
}

// Checks a picture of one upright quad against the quad itself: the pixels from each corner's truncated
// position up to the far one's are covered (as SDL's triangles cover them), each showing its texel (or, where the two ways of stepping over
// the texture part, the next one over), blended over the background; every other pixel is the background.
void ExpectPicture(const Case& tc, const std::vector<std::uint8_t>& picture, bool clipped) {
    ASSERT_EQ(tc.quads.size(), 1u);
    const Quad& q = tc.quads[0];
    const auto tex = TexturePixels();
    const std::array<int, 4> bg{30, 60, 90, 255};
    const int x0 = static_cast<int>(q.x0), x1 = static_cast<int>(q.x1), y0 = static_cast<int>(q.y0),
              y1 = static_cast<int>(q.y1);
    const int s0 = static_cast<int>(q.u0 * TEX), s1 = static_cast<int>(q.u1 * TEX);
    const int r0 = static_cast<int>(q.v0 * TEX), r1 = static_cast<int>(q.v1 * TEX);
    int wrong = 0;
    for (int py = 0; py < H; ++py)
        for (int px = 0; px < W; ++px) {
            const std::uint8_t* got = &picture[static_cast<size_t>((py * W + px) * 4)];
            bool inside = px >= x0 && px < x1 && py >= y0 && py < y1;
            if (clipped)
                inside = inside && px >= CLIP.x && px < CLIP.x + CLIP.width && py >= CLIP.y && py < CLIP.y + CLIP.height;
            bool ok = false;
            if (!inside) {
                ok = got[0] == bg[0] && got[1] == bg[1] && got[2] == bg[2];
            } else {
                const int tx = s0 + (px - x0) * (s1 - s0) / (x1 - x0), ty = r0 + (py - y0) * (r1 - r0) / (y1 - y0);
                for (int dy = -1; dy <= 1 && !ok; ++dy)
                    for (int dx = -1; dx <= 1 && !ok; ++dx) {
                        const int sx = std::clamp(tx + dx, s0, s1 - 1), sy = std::clamp(ty + dy, r0, r1 - 1);
                        const auto want = Expected(q, tc.textured, tex, sx, sy, bg);
                        ok = std::abs(want[0] - got[0]) <= 3 && std::abs(want[1] - got[1]) <= 3 &&
                             std::abs(want[2] - got[2]) <= 3;
                    }
            }
            if (!ok && ++wrong <= 3)
                ADD_FAILURE() << "pixel " << px << "," << py << (inside ? " inside" : " outside") << " is "
                              << int(got[0]) << "," << int(got[1]) << "," << int(got[2]);
        }
    EXPECT_EQ(wrong, 0);
}

// Which pixels differ from the background.
std::vector<bool> Covered(const std::vector<std::uint8_t>& picture) {
    std::vector<bool> out(picture.size() / 4);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = picture[i * 4] != 30 || picture[i * 4 + 1] != 60 || picture[i * 4 + 2] != 90;
    return out;
}

const Color TINT = Color::RGBA8(200, 150, 255, 170);

} // namespace

// Upright quads drawn as one mesh: covered, sampled and blended as the quad says, clipped or not.
TEST(SoftwareRectangleDraw, UprightQuadsShowTheirTexelsBlended) {
    const std::vector<Case> cases = {
        {"one texel per pixel", true, {{10, 12, 26, 28}}}, // small: on triangles, checked all the same
        {"scaled up", true, {{5, 7, 261, 263}}},
        {"tinted and translucent", true, {{10, 12, 170, 172, 0, 0, 1, 1, TINT}}},
        {"scaled up unevenly", true, {{5, 7, 290, 150}}},
        
        {"one atlas cell", true, {{30, 20, 158, 148, 0.5f, 0, 1, 0.5f, TINT}}},
        {"larger than the triangle pieces", true, {{0, 0, 300, 280}}},
        {"on half pixels", true, {{10.5f, 12.5f, 170.5f, 172.5f}}},
        {"fractional edges", true, {{10.4f, 12.6f, 170.3f, 172.7f, 0, 0, 1, 1, TINT}}},
        {"untextured translucent fill", false, {{3, 4, 200, 150, 0, 0, 1, 1, Color::RGBA8(250, 20, 120, 100)}}},
        {"partly off the surface", true, {{-8, -5, 152, 155}}},
    };
    for (const Case& tc : cases)
        for (bool clipped : {false, true}) {
            SCOPED_TRACE(std::string(tc.name) + (clipped ? ", clipped" : ""));
            ExpectPicture(tc, Render(tc, Way::Mesh, clipped), clipped);
        }
}

// Where the mesh is not all upright rectangles it is left to SDL as triangles (which may itself turn a lone
// quad into a copy): the same pixels are covered as by its triangles drawn one by one.
TEST(SoftwareRectangleDraw, OtherMeshesDrawAsTriangles) {
    const std::vector<Case> cases = {
        {"mirrored texture", true, {{10, 12, 26, 28, 1, 0, 0, 1}}},
        {"half a texel", true, {{10, 12, 26, 28, 0, 0, 0.53125f, 1}}},
        {"one of two quads mirrored", true, {{0, 0, 140, 140}, {150, 0, 290, 140, 0, 1, 1, 0}}},
        {"one of two quads with a corner off", true, {{0, 0, 140, 140}, {150, 0, 290, 140}}},
    };
    for (Case tc : cases) {
        if (std::string(tc.name) == "one of two quads with a corner off") {
            // Rebuilt below as a sheared quad: drawn straight through DrawAsMesh's corners would be upright.
            SoftwareRenderTarget a(W, H), b(W, H);
            for (SoftwareRenderTarget* target : {&a, &b}) {
                RenderContext& c = target->Context();
                const TextureId t = c.CreateTexture(TEX, TEX, TexturePixels().data());
                c.Clear(BACKGROUND);
                RenderVertex v[8];
                Corners(tc.quads[0], v);
                Corners(tc.quads[1], v + 4);
                v[6].position.x += 3; // the second quad's far corner pulled aside
                if (target == &a) {
                    const int idx[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
                    c.DrawTriangles(t, v, 8, idx, 12);
                } else {
                    for (int k = 0; k < 8; k += 4) {
                        const int p[3] = {k, k + 1, k + 2}, q[3] = {k, k + 2, k + 3};
                        c.DrawTriangles(t, v, 8, p, 3);
                        c.DrawTriangles(t, v, 8, q, 3);
                    }
                }
            }
            EXPECT_EQ(Covered(a.ReadPixels()), Covered(b.ReadPixels())) << tc.name;
            continue;
        }
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(Covered(Render(tc, Way::Mesh, false)), Covered(Render(tc, Way::Triangles, false)));
    }
}

// Untextured panels cover the same pixels as the triangle path and blend to within rounding of it.
TEST(SoftwareRectangleDraw, FilledPanelsMatchTheTrianglePath) {
    const std::vector<Case> cases = {
        {"translucent", false, {{3, 4, 200, 150, 0, 0, 1, 1, Color::RGBA8(250, 20, 120, 100)}}},
        {"opaque side by side", false,
         {{0, 0, 100, 50, 0, 0, 1, 1, Color::RGBA8(10, 200, 30)}, {100, 0, 200, 50, 0, 0, 1, 1, Color::RGBA8(10, 200, 30)}}},
        {"on half pixels", false, {{10.5f, 3.5f, 99.5f, 70.5f, 0, 0, 1, 1, Color::RGBA8(240, 240, 240, 200)}}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const Difference d = Compare(Render(tc, Way::Mesh, true), Render(tc, Way::Triangles, true));
        EXPECT_LE(d.largest, 2);
    }
}

// A tinted quad drawn by copy must not leave its tint on the texture for the next draw of it.
TEST(SoftwareRectangleDraw, TintDoesNotStayOnTheTexture) {
    const Case tinted{"tinted", true, {{0, 0, 130, 130, 0, 0, 1, 1, TINT}}};
    const Case plain{"plain", true, {{140, 10, 156, 26}}};
    auto draw = [&](bool tintFirst) {
        SoftwareRenderTarget target(W, H);
        RenderContext& c = target.Context();
        const TextureId t = c.CreateTexture(TEX, TEX, TexturePixels().data());
        c.Clear(BACKGROUND);
        if (tintFirst) DrawAsMesh(c, t, tinted.quads);
        DrawAsTriangles(c, t, plain.quads); // the triangle path reads the texture's own modulation too
        DrawAsMesh(c, t, {{160, 140, 290, 270}});
        auto pixels = target.ReadPixels();
        // Only the plain quads' pixels are compared.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < 135; ++x)
                for (int k = 0; k < 4; ++k) pixels[static_cast<size_t>((y * W + x) * 4 + k)] = 0;
        return pixels;
    };
    EXPECT_TRUE(draw(true) == draw(false));
}
