// The CPU rasteriser alone, on the frame where the whole window changes: a 540 x 960 XRGB window surface
// with a full-screen backdrop, 120 cards with rounded corners and soft shadows (a third of them turned) and
// 40 glyphs of a label.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "Bench/FrameTimes.h"
#include "Engine/Render/Raster/Rasteriser.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::Raster;

namespace {

constexpr int W = 540, H = 960;
constexpr PixelLayout XRGB{16, 8, 0, -1};

// w x h texels from f(x, y) -> {r, g, b, a}.
template <class F>
std::unique_ptr<Texels> Make(int w, int h, F&& f) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto c = f(x, y);
            // Rows lie one after another, four bytes per texel: in the 120-wide card, texel (3, 2)
            // starts at byte (2 * 120 + 3) * 4 = 972.
            for (int k = 0; k < 4; ++k) rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + static_cast<size_t>(k)] = c[k];
        }
    return std::make_unique<Texels>(w, h, rgba.data());
}

using Px = std::array<std::uint8_t, 4>;
// Clamping comes before the cast because converting an out-of-range double to a byte is undefined.
// The alpha formulas below rely on it: at the card's middle the value is 12.5 * 255 = 3187.5,
// which becomes 255.
std::uint8_t B(double v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

// Distance outside a rounded rectangle of half size (hx, hy) and corner radius r, centred at the origin.
double RoundedOutside(double x, double y, double hx, double hy, double r) {
    // Both terms are zero within the inner rectangle, so the result there is a flat -r, not the
    // true depth. For the card (60, 85, r = 12), the edge point (60, 0) gives 12 - 12 = 0 and the
    // corner (60, 85) gives about 16.97 - 12 = 4.97.
    const double qx = std::max(std::abs(x) - (hx - r), 0.0), qy = std::max(std::abs(y) - (hy - r), 0.0);
    return std::hypot(qx, qy) - r;
}

// One textured triangle list. The texture is borrowed from the Frame, which must outlive the draw.
struct Draw {
    const Texels* texels;
    std::vector<RenderVertex> vertices;
};

// Owns the textures that its draws point to, along with the surface they are drawn into. The order
// of `draws` is the painting order, so it must run from back to front.
struct Frame {
    std::unique_ptr<Texels> backdrop, card, shadow, glyphs;
    std::vector<Draw> draws;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<size_t>(W) * H);
    PixelRows Rows() { return {pixels.data(), W, H, W}; }

    // A quad of size (w, h) centred at (cx, cy), turned by `degrees`, uv over [u0, u1] x [v0, v1].
    static void Quad(std::vector<RenderVertex>& out, float cx, float cy, float w, float h, float degrees, Color c,
                     float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
        const float a = degrees * 3.14159265f / 180.0f, cs = std::cos(a), sn = std::sin(a);
        const float corner[4][2] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
        const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        RenderVertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {{cx + corner[i][0] * cs - corner[i][1] * sn, cy + corner[i][0] * sn + corner[i][1] * cs}, c,
                    {uv[i][0], uv[i][1]}};
        // The corners go round the quad, so the two triangles share the diagonal from 0 to 2.
        // Shared corners are written out twice because Render passes no index list.
        for (int i : {0, 1, 2, 0, 2, 3}) out.push_back(v[i]);
    }

    explicit Frame(bool backdropOnly) {
        // Built at half size, 270 x 480, and stretched over the window, so one texel covers 2 x 2
        // pixels.
        backdrop = Make(W / 2, H / 2, [](int x, int y) {
            return Px{B(20 + y * 0.2), B(70 + y * 0.15 + (x % 16 < 2 ? 6 : 0)), B(60 + x * 0.1), 255};
        });
        card = Make(120, 170, [](int x, int y) {
            // The half texel moves the sample to the texel's centre. Alpha falls from 255 to 0 as
            // the distance goes from -0.5 to 0.5, which smooths the corners; on a straight side
            // the outermost texel is at -0.5 and stays opaque.
            const double out = RoundedOutside(x + 0.5 - 60, y + 0.5 - 85, 60, 85, 12);
            const bool border = out > -4;
            return Px{B(border ? 90 : 248), B(border ? 90 : 244), B(border ? 100 : 236), B((0.5 - out) * 255)};
        });
        shadow = Make(16, 16, [](int x, int y) {
            const double out = RoundedOutside(x + 0.5 - 8, y + 0.5 - 8, 8, 8, 6);
            // Alpha grows from 0 at the outline to 255 four texels inside: a texel at distance
            // -0.5 gets 31. The flat middle, at -6, is clamped to 255.
            return Px{255, 255, 255, B(-out / 4 * 255)};
        });
        glyphs = Make(128, 32, [](int x, int y) {
            const bool ink = (x / 2 + y / 3) % 3 != 0 && x % 8 > 1 && y % 16 > 2;
            return Px{255, 255, 255, B(ink ? 255 : (x + y) % 7 == 0 ? 120 : 0)};
        });
        Draw back{backdrop.get(), {}};
        Quad(back.vertices, W / 2.0f, H / 2.0f, W, H, 0, Color::White());
        draws.push_back(std::move(back));
        // All four textures exist by now in either mode; the flag only limits what is drawn.
        if (backdropOnly) return;
        for (int i = 0; i < 120; ++i) {
            // Ten cards per row; the integer division picks the row before the cast. The last
            // card, 119, is centred at (495, 828), inside the window.
            const float cx = 45 + static_cast<float>(i % 10) * 50, cy = 80 + static_cast<float>(i / 10) * 68;
            // Turned cards get 5 to 20 degrees: card 3 gets 5 + 21 % 16 = 10.
            const float turn = i % 3 == 0 ? 5.0f + static_cast<float>((i * 7) % 16) : 0.0f;
            Draw s{shadow.get(), {}}, c{card.get(), {}};
            Quad(s.vertices, cx + 3, cy + 4, 68, 93, turn, {0, 0, 0, 0.35f});
            Quad(c.vertices, cx, cy, 60, 85, turn, Color::White());
            // The shadow goes in before its own card but after the earlier cards, so it falls on
            // them. Alternating textures keeps every quad a separate draw: 1 + 240 + 1 = 242 in
            // the full frame.
            draws.push_back(std::move(s));
            draws.push_back(std::move(c));
        }
        Draw label{glyphs.get(), {}};
        for (int i = 0; i < 40; ++i) {
            // The texture is cut into 16 x 2 cells of 8 x 16 texels. Glyph 17 takes u = 1/16, v =
            // 0.5, and glyph 32 wraps back to the first cell.
            const float u = static_cast<float>(i % 16) / 16.0f, v = static_cast<float>(i / 16 % 2) / 2.0f;
            Quad(label.vertices, 60 + static_cast<float>(i % 20) * 11, 30 + static_cast<float>(i / 20) * 900, 10, 16,
                 0, Color::RGBA8(250, 240, 200), u, v, u + 1.0f / 16, v + 0.5f);
        }
        draws.push_back(std::move(label));
    }

    // Needs no clearing step: the opaque backdrop comes first and covers what the last frame left
    // in the pixels.
    void Render() {
        const PixelRows rows = Rows();
        for (const Draw& d : draws)
            DrawTriangles(rows, XRGB, {0, 0, W, H}, d.texels, d.vertices.data(), static_cast<int>(d.vertices.size()),
                          nullptr, 0);
    }
};

void RunFrames(benchmark::State& state, bool backdropOnly) {
    Frame frame(backdropOnly);
    Velmora::Bench::FrameTimes times;
    for (auto _ : state) {
        // Only drawing is timed; the textures and vertices were built once above. The two calls
        // after it make the compiler treat the pixels as read, so it can't drop the writes.
        times.Time([&] { frame.Render(); });
        benchmark::DoNotOptimize(frame.pixels.data());
        benchmark::ClobberMemory();
    }
    times.Report(state);
}

void BM_RasterFrame120Cards(benchmark::State& state) { RunFrames(state, false); }
void BM_RasterBackdropOnly(benchmark::State& state) { RunFrames(state, true); }

} // namespace

BENCHMARK(BM_RasterFrame120Cards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterBackdropOnly)->Unit(benchmark::kMillisecond);
