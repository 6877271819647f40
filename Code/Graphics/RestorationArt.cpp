/*
 * Paints the restoration pictures from code and hands them out as sprites, with no image files
 * read here. A key goes through a lookup table to a drawing function, which paints in fractions of
 * a box, so one function serves whatever pixel size it is given. The finished sprite goes into a
 * cache shared by later requests. Within a drawing, order is depth: later shapes cover earlier
 * ones, so moving a line changes what is in front. Things with two states share one function and a
 * flag, which keeps their common parts in the same place when one picture replaces the other.
 */
#include "Code/Graphics/RestorationArt.h"

#include <cmath>
#include <functional>
#include <map>

#include "Engine/Log/Log.h"
#include "Engine/Render/Paint/Painter.h"
#include "Engine/UI/PaintedImageSprite.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::Graphics {

using namespace Engine;

namespace {

// A drawing in a box of w × h pixels; the helpers take fractions of the box.
struct Canvas {
    // Borrowed, not owned: the painter must outlive the canvas, which is built for a single
    // drawing call.
    Painter& p;
    // Kept as floats so that fractions multiply without integer truncation.
    float w, h;
    Vector2 At(float x, float y) const { return {x * w, y * h}; }
    void Rect(float x, float y, float rw, float rh, const Paint& paint) const { p.FillRect(x * w, y * h, rw * w, rh * h, paint); }
    // The corner radius follows the shorter side, so corners stay circular in a stretched box. In
    // a 400 × 100 box, r = 0.1 gives 10 pixels both ways.
    void Round(float x, float y, float rw, float rh, float r, const Paint& paint) const {
        p.FillRoundedRect(x * w, y * h, rw * w, rh * h, r * std::min(w, h), paint);
    }
    // Radii scale separately by width and height, unlike Circle. In a 400 × 100 box, radii of 0.1
    // and 0.1 give 40 × 10 pixels, while a Circle of 0.1 has a radius of 10. Pictures mixing the
    // two therefore change proportions with the shape of their box.
    void Ellipse(float x, float y, float rx, float ry, const Paint& paint) const { p.FillEllipse(At(x, y), rx * w, ry * h, paint); }
    void Circle(float x, float y, float r, const Paint& paint) const { p.FillCircle(At(x, y), r * std::min(w, h), paint); }
    // The width is a fraction of the shorter side, so a line is equally thick whichever way it
    // runs.
    void Line(float x0, float y0, float x1, float y1, float width, const Paint& paint) const {
        p.DrawLine(At(x0, y0), At(x1, y1), width * std::min(w, h), paint);
    }
    void Poly(std::initializer_list<std::pair<float, float>> pts, const Paint& paint) const {
        std::vector<Vector2> v;
        for (auto& [x, y] : pts) v.push_back(At(x, y));
        p.FillPolygon(v, paint);
    }
    // The gradient is fixed to the box, not to the shape it fills. Pass the same y range as the
    // shape, or it shows just a slice of the blend.
    Paint Down(float y0, float y1, Color a, Color b) const { return Paint::Linear(At(0, y0), At(0, y1), a, b); }
    Paint Across(float x0, float x1, Color a, Color b) const { return Paint::Linear(At(x0, 0), At(x1, 0), a, b); }
    // The strength is the alpha of a dark green tint. Objects call this before their own shapes,
    // so that the shadow lies under them.
    void Shadow(float x, float y, float rx, float ry, float strength = 0.28f) const {
        p.FillEllipse(At(x, y), rx * w, ry * h, Color{0.05f, 0.1f, 0.05f, strength});
    }
};

// Channels run 0 to 255, and the colour is opaque unless an alpha is given.
Color C(int r, int g, int b, int a = 255) { return Color::RGBA8(r, g, b, a); }

// A small deterministic scatter, so the same key always draws the same picture.
float Hash(int i, int salt) {
    unsigned x = static_cast<unsigned>(i) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
    x ^= x >> 13;
    x *= 1274126177u;
    x ^= x >> 16;
    return (x & 0xffff) / 65535.0f;
}

// ---- the garden ----

void GardenGround(const Canvas& c) {
    // The sky runs to 0.3 and the lawn starts at 0.28, so the overlap leaves no gap between them.
    // The hills must come before the lawn, which cuts off their lower halves.
    c.Rect(0, 0, 1, 0.3f, c.Down(0, 0.3f, C(150, 204, 232), C(214, 236, 226)));
    c.Ellipse(0.2f, 0.31f, 0.45f, 0.06f, C(92, 150, 96));
    c.Ellipse(0.8f, 0.3f, 0.5f, 0.07f, C(78, 138, 88));
    c.Rect(0, 0.28f, 1, 0.72f, c.Down(0.28f, 1, C(128, 188, 102), C(70, 140, 78)));
    // Grass blades are short strokes rising from y to y - 0.012. Their feet lie between 0.32 and
    // 0.98, which keeps them on the lawn, below the wall.
    for (int i = 0; i < 160; ++i) {
        float x = Hash(i, 1), y = 0.32f + Hash(i, 2) * 0.66f;
        c.Line(x, y, x + 0.004f, y - 0.012f, 0.006f, C(60, 126, 66, 140));
    }
    // The low garden wall along the back.
    c.Round(0.02f, 0.27f, 0.96f, 0.035f, 0.01f, C(196, 176, 150));
    for (int i = 0; i < 12; ++i) c.Rect(0.03f + i * 0.08f, 0.285f, 0.002f, 0.02f, C(160, 140, 118));
}

// Lays up to 14 stones from top to bottom along a sine bend. Each stone's place and size depend on
// its index alone, so the stones left in the broken path lie exactly where they do in the mended
// one.
void GardenPath(const Canvas& c, bool broken) {
    for (int i = 0; i < 14; ++i) {
        // Drops stones 1, 4, 6, 7, 10 and 13, leaving eight. The extra test for 6 joins with 7 to
        // make one wider gap.
        if (broken && (i % 3 == 1 || i == 6)) continue;
        float t = i / 13.0f;
        // The bend swings right by up to 0.22 near the middle, and the hash adds at most 0.03
        // either way. With the largest radius of 0.21 a stone reaches about 0.96, so it stays
        // inside the box.
        float x = 0.5f + std::sin(t * 3.0f) * 0.22f + (Hash(i, 3) - 0.5f) * 0.06f;
        float y = 0.04f + t * 0.92f;
        float r = 0.16f + Hash(i, 4) * 0.05f;
        Color stone = broken ? C(132, 124, 112) : C(222, 204, 170);
        c.Ellipse(x, y + 0.008f, r, 0.032f, C(40, 70, 40, 90));
        c.Ellipse(x, y, r, 0.03f, stone);
        c.Ellipse(x - r * 0.2f, y - 0.008f, r * 0.5f, 0.01f, broken ? C(150, 142, 128) : C(238, 226, 198));
        if (broken) c.Line(x - r * 0.5f, y - 0.01f, x + r * 0.3f, y + 0.012f, 0.008f, C(90, 84, 76));
    }
}

// Both states share the basin, column and upper bowl; the flag changes their colours and then adds
// either damage or water.
void GardenFountain(const Canvas& c, bool broken) {
    c.Shadow(0.5f, 0.88f, 0.48f, 0.09f);
    Color stone = broken ? C(150, 144, 136) : C(230, 222, 206);
    Color dark = broken ? C(110, 104, 98) : C(190, 178, 160);
    c.Ellipse(0.5f, 0.8f, 0.47f, 0.12f, dark);
    c.Ellipse(0.5f, 0.76f, 0.47f, 0.11f, stone);
    c.Ellipse(0.5f, 0.76f, 0.4f, 0.08f, broken ? C(92, 86, 70) : C(86, 170, 214));
    if (!broken) c.Ellipse(0.42f, 0.74f, 0.15f, 0.02f, C(200, 236, 250, 200));
    // The column ends at 0.76, the centre line of the pool, and is drawn over it, so it appears to
    // stand in the basin.
    c.Rect(0.44f, 0.38f, 0.12f, 0.38f, c.Across(0.44f, 0.56f, dark, stone));
    c.Ellipse(0.5f, 0.38f, 0.26f, 0.06f, dark);
    c.Ellipse(0.5f, 0.36f, 0.26f, 0.055f, stone);
    if (broken) {
        c.Line(0.3f, 0.74f, 0.38f, 0.82f, 0.012f, C(70, 64, 58));
        c.Line(0.48f, 0.46f, 0.53f, 0.6f, 0.01f, C(80, 74, 66));
        c.Poly({{0.66f, 0.36f}, {0.76f, 0.35f}, {0.72f, 0.4f}}, C(120, 112, 104));
        for (int i = 0; i < 5; ++i) c.Circle(0.2f + i * 0.15f, 0.9f + Hash(i, 9) * 0.04f, 0.02f, C(120, 110, 98));
    } else {
        c.Ellipse(0.5f, 0.35f, 0.2f, 0.035f, C(86, 170, 214));
        Paint water = Paint::Linear(c.At(0, 0.05f), c.At(0, 0.36f), C(220, 244, 255, 230), C(120, 196, 236, 200));
        c.Round(0.47f, 0.06f, 0.06f, 0.3f, 0.03f, water);
        for (int side : {-1, 1}) {
            for (int k = 0; k < 6; ++k) {
                // Drops fall in a parabola on both sides: x moves evenly with t while y grows with
                // its square. The first is at 0.06 from the centre and height 0.12, the last at
                // 0.28 and 0.62, just above the pool.
                float t = k / 5.0f;
                c.Circle(0.5f + side * (0.06f + t * 0.22f), 0.12f + t * t * 0.5f, 0.025f, C(200, 236, 252, 220));
            }
        }
        c.Circle(0.5f, 0.05f, 0.05f, C(235, 250, 255, 240));
    }
}

void GardenWeeds(const Canvas& c) {
    for (int i = 0; i < 22; ++i) {
        float x = 0.1f + Hash(i, 5) * 0.8f;
        float lean = (Hash(i, 6) - 0.5f) * 0.3f;
        float top = 0.1f + Hash(i, 7) * 0.4f;
        Color blade = Hash(i, 8) > 0.5f ? C(96, 110, 48) : C(128, 120, 60);
        // Each blade is a thin triangle with its foot at 0.95 and its tip moved sideways by up to
        // 0.15. The soil drawn after the loop hides the flat feet.
        c.Poly({{x - 0.03f, 0.95f}, {x + lean, top}, {x + 0.03f, 0.95f}}, blade);
    }
    c.Ellipse(0.5f, 0.95f, 0.45f, 0.06f, C(104, 84, 56));
}

void GardenFlowerbed(const Canvas& c) {
    c.Shadow(0.5f, 0.78f, 0.5f, 0.2f);
    c.Ellipse(0.5f, 0.7f, 0.48f, 0.26f, C(110, 78, 54));
    c.Ellipse(0.5f, 0.66f, 0.44f, 0.22f, C(132, 94, 64));
    const Color petals[] = {C(236, 96, 120), C(250, 196, 72), C(188, 120, 220), C(255, 255, 255), C(240, 140, 80)};
    for (int i = 0; i < 26; ++i) {
        // The square root spreads the flowers evenly over the bed. A plain random radius would
        // crowd them at the centre, whereas here a hash of 0.25 gives r = 0.5, so a quarter of
        // them fall in the inner quarter of the area.
        float a = Hash(i, 10) * 6.283f, r = std::sqrt(Hash(i, 11));
        // The head is raised by 0.12 and the stem is 0.16 long, so the feet scatter around 0.66,
        // the centre of the upper soil ellipse. Their spread of 0.38 by 0.18 is smaller than its
        // 0.44 by 0.22, so each stem is rooted in soil.
        float x = 0.5f + std::cos(a) * r * 0.38f, y = 0.62f + std::sin(a) * r * 0.18f - 0.12f;
        c.Line(x, y, x, y + 0.16f, 0.025f, C(62, 130, 62));
        c.Ellipse(x + 0.04f, y + 0.1f, 0.04f, 0.025f, C(80, 150, 70));
        Color col = petals[i % 5];
        // Five petals at steps of 1.256 radians, about a fifth of a turn. The yellow centre
        // follows to cover where they meet.
        for (int k = 0; k < 5; ++k) c.Circle(x + std::cos(k * 1.256f) * 0.035f, y + std::sin(k * 1.256f) * 0.05f, 0.035f, col);
        c.Circle(x, y, 0.025f, C(250, 220, 90));
    }
}

void GardenBench(const Canvas& c) {
    c.Shadow(0.5f, 0.92f, 0.48f, 0.07f);
    Color wood = C(176, 110, 64), woodDark = C(128, 76, 44), iron = C(58, 60, 66);
    for (float x : {0.12f, 0.82f}) c.Rect(x, 0.5f, 0.06f, 0.42f, iron);
    // Each slat gets a gradient over its own 0.09 of height; one shared range would shade the
    // three as a single board.
    for (int i = 0; i < 3; ++i) c.Round(0.05f, 0.12f + i * 0.12f, 0.9f, 0.09f, 0.02f, c.Down(0.12f + i * 0.12f, 0.21f + i * 0.12f, wood, woodDark));
    c.Round(0.03f, 0.5f, 0.94f, 0.1f, 0.02f, c.Down(0.5f, 0.6f, wood, woodDark));
    c.Round(0.03f, 0.62f, 0.94f, 0.06f, 0.02f, woodDark);
}

// The trunk and main limbs are common to both states. The bare tree adds twigs and fallen leaves
// and returns before the crown is painted.
void GardenTree(const Canvas& c, bool bare) {
    c.Shadow(0.5f, 0.94f, 0.4f, 0.05f);
    Paint bark = c.Across(0.42f, 0.58f, C(96, 64, 42), C(140, 98, 64));
    c.Poly({{0.42f, 0.96f}, {0.46f, 0.45f}, {0.54f, 0.45f}, {0.58f, 0.96f}}, bark);
    c.Line(0.5f, 0.55f, 0.26f, 0.3f, 0.045f, C(110, 74, 48));
    c.Line(0.5f, 0.5f, 0.74f, 0.26f, 0.045f, C(110, 74, 48));
    c.Line(0.5f, 0.48f, 0.5f, 0.16f, 0.04f, C(110, 74, 48));
    if (bare) {
        c.Line(0.26f, 0.3f, 0.16f, 0.22f, 0.02f, C(100, 70, 46));
        c.Line(0.74f, 0.26f, 0.86f, 0.2f, 0.02f, C(100, 70, 46));
        c.Line(0.5f, 0.16f, 0.44f, 0.08f, 0.02f, C(100, 70, 46));
        for (int i = 0; i < 6; ++i) c.Ellipse(0.2f + Hash(i, 12) * 0.6f, 0.9f + Hash(i, 13) * 0.06f, 0.03f, 0.01f, C(150, 110, 60));
        return;
    }
    const Color greens[] = {C(58, 128, 64), C(78, 152, 72), C(96, 170, 84)};
    for (int layer = 0; layer < 3; ++layer)
        for (int i = 0; i < 9; ++i) {
            // Adding the layer number turns each ring by one radian, so its blobs don't line up
            // with those beneath. Rings shrink from 0.28 to 0.14 across and get lighter, which
            // builds a rounded crown with its light in the middle.
            float a = i / 9.0f * 6.283f + layer;
            c.Circle(0.5f + std::cos(a) * (0.28f - layer * 0.07f), 0.3f + std::sin(a) * (0.18f - layer * 0.04f),
                     0.2f - layer * 0.04f, greens[layer]);
        }
    for (int i = 0; i < 7; ++i) c.Circle(0.25f + Hash(i, 14) * 0.5f, 0.18f + Hash(i, 15) * 0.3f, 0.03f, C(232, 80, 80));
}

// Serves both the garden and the reading room; only the post colour differs.
void Lamp(const Canvas& c, Color post) {
    c.Shadow(0.5f, 0.97f, 0.3f, 0.02f);
    // The gradient's radius equals the circle's and its outer stop is fully transparent, so the
    // glow fades out with no visible rim. It goes straight to the painter because the radial paint
    // needs its radii in pixels, and is drawn first to stay behind the post.
    c.p.FillCircle(c.At(0.5f, 0.14f), 0.45f * c.w, Paint::Radial(c.At(0.5f, 0.14f), {0.45f * c.w, 0.45f * c.w},
                                                                  {{0, C(255, 236, 160, 200)}, {1, C(255, 236, 160, 0)}}));
    c.Rect(0.46f, 0.2f, 0.08f, 0.76f, post);
    c.Round(0.36f, 0.93f, 0.28f, 0.05f, 0.02f, post);
    c.Poly({{0.3f, 0.1f}, {0.7f, 0.1f}, {0.62f, 0.22f}, {0.38f, 0.22f}}, post);
    c.Round(0.38f, 0.08f, 0.24f, 0.13f, 0.02f, C(255, 230, 140));
    c.Poly({{0.34f, 0.08f}, {0.5f, 0.02f}, {0.66f, 0.08f}}, post);
}

void Butterflies(const Canvas& c) {
    const Color wings[] = {C(250, 170, 60), C(120, 180, 250), C(240, 110, 170)};
    for (int i = 0; i < 3; ++i) {
        float x = 0.2f + i * 0.3f, y = 0.3f + Hash(i, 16) * 0.4f, s = 0.11f;
        c.Ellipse(x - s * 0.6f, y - s * 0.3f, s * 0.7f, s * 0.6f, wings[i]);
        c.Ellipse(x + s * 0.6f, y - s * 0.3f, s * 0.7f, s * 0.6f, wings[i]);
        // The lower wings take the next colour in the list, wrapping round, so the third butterfly
        // uses the first colour here. The body comes last to cover the joins.
        c.Ellipse(x - s * 0.4f, y + s * 0.4f, s * 0.45f, s * 0.4f, wings[(i + 1) % 3]);
        c.Ellipse(x + s * 0.4f, y + s * 0.4f, s * 0.45f, s * 0.4f, wings[(i + 1) % 3]);
        c.Ellipse(x, y, s * 0.12f, s * 0.7f, C(50, 40, 40));
    }
}

// ---- the terrace ----

void TerraceGround(const Canvas& c) {
    c.Rect(0, 0, 1, 0.2f, c.Down(0, 0.2f, C(252, 196, 140), C(250, 226, 190)));
    c.Circle(0.78f, 0.12f, 0.07f, C(255, 240, 200));
    c.Rect(0, 0.17f, 1, 0.08f, c.Down(0.17f, 0.25f, C(70, 140, 180), C(110, 176, 206)));
    c.Rect(0, 0.25f, 1, 0.75f, c.Down(0.25f, 1, C(214, 170, 128), C(172, 120, 86)));
    for (int row = 0; row < 16; ++row) {
        float y = 0.26f + row * 0.047f;
        c.Rect(0, y, 1, 0.003f, C(150, 104, 74, 140));
        // Odd rows shift by half a tile for a brick pattern: row 0 has its first joint at 0, row 1
        // at 0.5 / 6.5, about 0.077.
        for (int col = 0; col < 7; ++col) c.Rect((col + (row % 2) * 0.5f) / 6.5f, y, 0.003f, 0.047f, C(150, 104, 74, 120));
    }
}

void TerraceDebris(const Canvas& c) {
    c.Shadow(0.5f, 0.85f, 0.48f, 0.12f);
    c.p.FillPolygon({c.At(0.05f, 0.7f), c.At(0.7f, 0.45f), c.At(0.74f, 0.55f), c.At(0.09f, 0.8f)}, C(150, 110, 70));
    // The second plank crosses over the first, so these two must stay in this order.
    c.p.FillPolygon({c.At(0.3f, 0.4f), c.At(0.95f, 0.62f), c.At(0.92f, 0.72f), c.At(0.27f, 0.5f)}, C(128, 92, 58));
    for (int i = 0; i < 12; ++i) c.Circle(0.1f + Hash(i, 17) * 0.8f, 0.6f + Hash(i, 18) * 0.3f, 0.04f + Hash(i, 19) * 0.04f, C(140, 132, 120));
    c.Ellipse(0.6f, 0.82f, 0.2f, 0.06f, C(180, 170, 150));
}

void TerraceTiles(const Canvas& c, bool cracked) {
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col) {
            float x = col / 6.0f, y = row / 4.0f;
            bool alt = (row + col) % 2 == 0;
            // Both states use the same grid and the same alternation; cracking only swaps the
            // colours for two duller ones. The small inset of each tile leaves the joints
            // unpainted.
            Color tile = cracked ? (alt ? C(150, 128, 108) : C(136, 116, 98)) : (alt ? C(226, 110, 80) : C(244, 230, 206));
            c.Round(x + 0.008f, y + 0.01f, 1 / 6.0f - 0.016f, 0.25f - 0.02f, 0.02f, tile);
            if (!cracked && !alt) c.Circle(x + 1 / 12.0f, y + 0.125f, 0.035f, C(60, 130, 170));
            // The index row * 6 + col is different for each of the 24 tiles, so each gets its own
            // draw, and the same tiles crack on every painting.
            if (cracked && Hash(row * 6 + col, 20) > 0.5f)
                c.Line(x + 0.02f, y + 0.05f, x + 0.14f, y + 0.2f, 0.01f, C(90, 76, 64));
        }
}

void TerracePergola(const Canvas& c) {
    Color wood = C(240, 232, 218), shade = C(200, 186, 166);
    for (float x : {0.06f, 0.88f}) c.Rect(x, 0.12f, 0.06f, 0.86f, c.Across(x, x + 0.06f, wood, shade));
    c.Rect(0.0f, 0.08f, 1, 0.05f, wood);
    for (int i = 0; i < 7; ++i) c.Rect(0.04f + i * 0.145f, 0.03f, 0.03f, 0.14f, shade);
    // One in four blobs is a pink blossom, the rest are leaves: i % 4 is zero for 0, 4, 8 and so
    // on.
    for (int i = 0; i < 30; ++i) c.Circle(Hash(i, 21), 0.06f + Hash(i, 22) * 0.12f, 0.035f, i % 4 ? C(74, 150, 80) : C(240, 120, 170));
    // Even and odd leaves alternate between x = 0.09 and 0.91, the centre lines of the two posts,
    // climbing down them in steps of 0.07.
    for (int i = 0; i < 10; ++i) c.Circle(0.09f + (i % 2) * 0.82f, 0.2f + i * 0.07f, 0.03f, C(80, 156, 84));
}

void TerraceTable(const Canvas& c) {
    c.Shadow(0.5f, 0.9f, 0.46f, 0.08f);
    Color chair = C(70, 120, 170), chairDark = C(46, 86, 128);
    // The chairs come before the table so that its top, which spans 0.18 to 0.82, overlaps their
    // inner edges.
    for (float x : {0.02f, 0.74f}) {
        c.Round(x, 0.3f, 0.24f, 0.36f, 0.04f, chair);
        c.Round(x, 0.6f, 0.24f, 0.08f, 0.02f, chairDark);
        c.Rect(x + 0.02f, 0.66f, 0.03f, 0.28f, chairDark);
        c.Rect(x + 0.19f, 0.66f, 0.03f, 0.28f, chairDark);
    }
    c.Rect(0.47f, 0.42f, 0.06f, 0.5f, C(60, 60, 66));
    c.Ellipse(0.5f, 0.92f, 0.14f, 0.03f, C(60, 60, 66));
    c.Ellipse(0.5f, 0.42f, 0.32f, 0.08f, C(236, 236, 240));
    // A lighter ellipse set 0.02 higher leaves a strip of the one below showing, which reads as
    // the thickness of the tabletop.
    c.Ellipse(0.5f, 0.4f, 0.32f, 0.07f, C(250, 250, 252));
    c.Round(0.42f, 0.26f, 0.06f, 0.12f, 0.02f, C(150, 210, 230, 200));
    c.Circle(0.58f, 0.36f, 0.04f, C(250, 180, 60));
}

void TerraceUmbrella(const Canvas& c) {
    c.Rect(0.48f, 0.3f, 0.04f, 0.66f, C(90, 80, 70));
    c.Ellipse(0.5f, 0.96f, 0.16f, 0.03f, C(90, 80, 70));
    for (int i = 0; i < 6; ++i) {
        // Six panels of 0.16 cover 0.02 to 0.98 without gaps and meet at the tip. The pole was
        // drawn first and starts at 0.3, so the canopy, whose hem is at 0.34, hides its upper end.
        float x0 = 0.02f + i * 0.16f;
        c.Poly({{0.5f, 0.04f}, {x0, 0.34f}, {x0 + 0.16f, 0.34f}}, i % 2 ? C(250, 250, 246) : C(232, 84, 84));
    }
    c.Circle(0.5f, 0.04f, 0.03f, C(90, 80, 70));
}

void TerracePlanter(const Canvas& c) {
    c.Shadow(0.5f, 0.95f, 0.36f, 0.05f);
    c.Poly({{0.18f, 0.55f}, {0.82f, 0.55f}, {0.72f, 0.96f}, {0.28f, 0.96f}}, c.Across(0.2f, 0.8f, C(208, 112, 70), C(170, 84, 52)));
    c.Round(0.14f, 0.52f, 0.72f, 0.07f, 0.02f, C(222, 128, 84));
    for (int i = 0; i < 14; ++i) {
        // Angles run from -2.8 to -0.2. As y grows downwards, their negative sines lift the leaves
        // above the rim in a fan, highest near the middle.
        float a = -2.8f + i * 0.2f;
        c.Ellipse(0.5f + std::cos(a) * 0.26f, 0.5f + std::sin(a) * 0.38f, 0.09f, 0.05f, i % 2 ? C(70, 150, 80) : C(96, 176, 96));
    }
    c.Circle(0.4f, 0.22f, 0.06f, C(250, 220, 90));
    c.Circle(0.6f, 0.16f, 0.06f, C(250, 130, 150));
}

void TerraceLights(const Canvas& c) {
    for (int i = 0; i < 11; ++i) {
        float t0 = i / 11.0f, t1 = (i + 1) / 11.0f;
        // The cord is 11 straight pieces of a sine curve. It hangs from 0.3 at the ends to about
        // 0.7 in the middle, since a larger y is lower.
        c.Line(t0, 0.3f + std::sin(t0 * 3.14f) * 0.4f, t1, 0.3f + std::sin(t1 * 3.14f) * 0.4f, 0.04f, C(60, 56, 52));
    }
    // Bulbs hang at the ten inner joints of the cord, not at its ends, and 0.12 below it.
    for (int i = 1; i < 11; ++i) {
        float t = i / 11.0f, y = 0.3f + std::sin(t * 3.14f) * 0.4f + 0.12f;
        // The glow scales with the width but the bulb with the shorter side. In a 400 × 100 box
        // they are 20 and 6 pixels in radius; the glow shows past the bulb only when the box is
        // more than 1.2 times as wide as high.
        c.p.FillCircle(c.At(t, y), 0.05f * c.w, Paint::Radial(c.At(t, y), {0.05f * c.w, 0.05f * c.w},
                                                            {{0, C(255, 240, 170, 220)}, {1, C(255, 220, 120, 0)}}));
        c.Circle(t, y, 0.06f, C(255, 226, 130));
    }
}

void TerraceRailing(const Canvas& c, bool broken) {
    Color metal = broken ? C(120, 96, 80) : C(250, 250, 246);
    c.Rect(0, 0.1f, 1, 0.12f, metal);
    c.Rect(0, 0.85f, 1, 0.08f, metal);
    for (int i = 0; i < 14; ++i) {
        // Bars 2, 6 and 10 are missing. This test runs before the leaning one, so of bars 0, 5 and
        // 10 only the first two lean.
        if (broken && (i % 4 == 2)) continue;
        float x = 0.02f + i * 0.07f;
        if (broken && i % 5 == 0) c.Line(x, 0.2f, x + 0.03f, 0.7f, 0.02f, metal);
        else c.Rect(x, 0.2f, 0.025f, 0.66f, metal);
    }
    if (!broken) for (int i = 0; i < 7; ++i) c.Circle(0.07f + i * 0.14f, 0.08f, 0.04f, C(240, 110, 150));
}

// ---- the reading room ----

void RoomGround(const Canvas& c) {
    c.Rect(0, 0, 1, 0.62f, C(112, 62, 74));
    for (int i = 0; i < 14; ++i) c.Rect(i / 14.0f, 0, 0.025f, 0.62f, C(128, 74, 86));
    // The dots sit at odd fourteenths of the width, the left edge of every second stripe. Changing
    // the stripe count means changing this one too.
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 9; ++j) c.Circle((i + 0.5f) / 7.0f, 0.03f + j * 0.07f, 0.006f, C(214, 170, 110, 160));
    c.Rect(0, 0.6f, 1, 0.03f, C(230, 212, 180));
    c.Rect(0, 0.63f, 1, 0.37f, c.Down(0.63f, 1, C(150, 96, 58), C(104, 62, 36)));
    for (int i = 0; i < 9; ++i) c.Rect(0, 0.66f + i * 0.04f, 1, 0.003f, C(84, 50, 30, 150));
}

void RoomSheet(const Canvas& c) {
    c.Shadow(0.5f, 0.94f, 0.46f, 0.06f);
    c.p.FillPolygon({c.At(0.06f, 0.95f), c.At(0.1f, 0.3f), c.At(0.3f, 0.1f), c.At(0.7f, 0.08f), c.At(0.9f, 0.28f), c.At(0.95f, 0.95f)},
                    c.Down(0.08f, 0.95f, C(232, 228, 218), C(186, 180, 168)));
    // Folds are spaced 0.15 apart at the top and 0.16 at the bottom, so they spread slightly as
    // the cloth falls.
    for (int i = 0; i < 5; ++i) c.Line(0.2f + i * 0.15f, 0.3f, 0.18f + i * 0.16f, 0.93f, 0.01f, C(170, 164, 152));
    for (int i = 0; i < 8; ++i) c.Circle(Hash(i, 23), 0.2f + Hash(i, 24) * 0.7f, 0.01f, C(150, 146, 136));
}

void RoomShelf(const Canvas& c, bool empty) {
    c.Shadow(0.5f, 0.98f, 0.5f, 0.02f);
    c.Rect(0.02f, 0.02f, 0.96f, 0.96f, C(110, 66, 40));
    c.Rect(0.06f, 0.05f, 0.88f, 0.9f, C(76, 44, 28));
    const Color spines[] = {C(180, 60, 60), C(60, 110, 160), C(220, 180, 80), C(70, 140, 90), C(150, 90, 160), C(230, 220, 200)};
    for (int s = 0; s < 4; ++s) {
        // The four boards lie at 0.275, 0.5, 0.725 and 0.95. Books stand on y - 0.02, the top face
        // of the board.
        float y = 0.05f + (s + 1) * 0.225f;
        c.Rect(0.04f, y - 0.02f, 0.92f, 0.025f, C(130, 80, 48));
        if (empty) {
            if (s == 1) c.Rect(0.2f, y - 0.12f, 0.05f, 0.1f, C(120, 110, 100));
            continue;
        }
        float x = 0.08f;
        // Fills the shelf from the left with books of varying width. Each step is at least 0.046,
        // so the loop ends after at most 18 books; that is below the 20 indices set aside per
        // shelf, so no two books share a hash.
        for (int b = 0; x < 0.9f; ++b) {
            // Heights stay between 0.14 and 0.19, under the 0.2 of clear space between boards, so
            // a book cannot touch the board above.
            float bw = 0.04f + Hash(s * 20 + b, 25) * 0.04f, bh = 0.14f + Hash(s * 20 + b, 26) * 0.05f;
            c.Rect(x, y - 0.02f - bh, bw, bh, spines[(s * 7 + b) % 6]);
            c.Rect(x, y - 0.02f - bh * 0.8f, bw, 0.008f, C(240, 220, 160, 160));
            x += bw + 0.006f;
        }
    }
}

void RoomRug(const Canvas& c) {
    c.Ellipse(0.5f, 0.5f, 0.5f, 0.48f, C(150, 40, 50));
    c.Ellipse(0.5f, 0.5f, 0.44f, 0.4f, C(196, 80, 70));
    c.Ellipse(0.5f, 0.5f, 0.34f, 0.3f, C(232, 180, 100));
    c.Ellipse(0.5f, 0.5f, 0.24f, 0.2f, C(60, 90, 120));
    for (int i = 0; i < 12; ++i) {
        float a = i / 12.0f * 6.283f;
        // The dots run along an ellipse of 0.39 by 0.35, midway between the edges of the second
        // and third bands, so they sit centred in that border.
        c.Circle(0.5f + std::cos(a) * 0.39f, 0.5f + std::sin(a) * 0.35f, 0.03f, C(250, 230, 190));
    }
}

void RoomArmchair(const Canvas& c) {
    c.Shadow(0.5f, 0.95f, 0.46f, 0.05f);
    Color cloth = C(60, 120, 110), dark = C(40, 90, 84);
    c.Round(0.16f, 0.05f, 0.68f, 0.6f, 0.12f, c.Down(0.05f, 0.65f, cloth, dark));
    c.Round(0.02f, 0.35f, 0.22f, 0.5f, 0.08f, dark);
    c.Round(0.76f, 0.35f, 0.22f, 0.5f, 0.08f, dark);
    // The seat is drawn after the arms because it overlaps their inner edges by 0.06 on each side.
    c.Round(0.18f, 0.52f, 0.64f, 0.22f, 0.06f, cloth);
    c.Rect(0.1f, 0.84f, 0.06f, 0.12f, C(90, 56, 34));
    c.Rect(0.84f, 0.84f, 0.06f, 0.12f, C(90, 56, 34));
    c.Round(0.36f, 0.3f, 0.28f, 0.2f, 0.05f, C(232, 190, 110));
}

// The whole box is first filled with the frame colour, then the glass is laid on top. The view or
// the grime follows, and the bars and sill come last.
void RoomWindow(const Canvas& c, bool dirty) {
    c.Rect(0.02f, 0.02f, 0.96f, 0.96f, C(236, 226, 206));
    Paint sky = dirty ? c.Down(0.06f, 0.9f, C(120, 118, 100), C(96, 94, 82)) : c.Down(0.06f, 0.9f, C(120, 190, 240), C(200, 230, 246));
    c.Rect(0.08f, 0.06f, 0.84f, 0.84f, sky);
    if (!dirty) {
        c.Ellipse(0.3f, 0.8f, 0.3f, 0.12f, C(110, 170, 100));
        c.Ellipse(0.75f, 0.84f, 0.35f, 0.1f, C(90, 150, 90));
        c.Ellipse(0.65f, 0.25f, 0.12f, 0.04f, C(255, 255, 255, 220));
    } else {
        for (int i = 0; i < 20; ++i) c.Circle(0.1f + Hash(i, 27) * 0.8f, 0.1f + Hash(i, 28) * 0.8f, 0.02f + Hash(i, 29) * 0.04f, C(80, 74, 60, 140));
        c.Line(0.1f, 0.1f, 0.4f, 0.35f, 0.006f, C(220, 220, 220, 150));
        c.Line(0.4f, 0.1f, 0.1f, 0.35f, 0.006f, C(220, 220, 220, 150));
    }
    c.Rect(0.48f, 0.06f, 0.04f, 0.84f, C(236, 226, 206));
    c.Rect(0.08f, 0.46f, 0.84f, 0.03f, C(236, 226, 206));
    // The sill has to follow the hills: they reach down to 0.94 while the glass ends at 0.9, and
    // this strip covers the difference.
    c.Rect(0.0f, 0.9f, 1, 0.08f, C(214, 200, 176));
}

void RoomFireplace(const Canvas& c, bool lit) {
    c.Rect(0.02f, 0.05f, 0.96f, 0.1f, C(230, 222, 206));
    c.Rect(0.06f, 0.15f, 0.88f, 0.83f, C(196, 186, 170));
    c.Round(0.22f, 0.35f, 0.56f, 0.63f, 0.2f, C(40, 30, 28));
    // Squares off the bottom of the opening, so that only its top keeps the rounded corners of the
    // shape before it.
    c.Rect(0.22f, 0.65f, 0.56f, 0.33f, C(40, 30, 28));
    c.Rect(0.28f, 0.86f, 0.44f, 0.05f, C(100, 66, 40));
    if (lit) {
        c.p.FillEllipse(c.At(0.5f, 0.75f), 0.3f * c.w, 0.25f * c.h,
                        Paint::Radial(c.At(0.5f, 0.75f), {0.3f * c.w, 0.25f * c.h}, {{0, C(255, 200, 100, 230)}, {1, C(255, 120, 40, 0)}}));
        c.Poly({{0.34f, 0.88f}, {0.42f, 0.58f}, {0.5f, 0.7f}, {0.56f, 0.5f}, {0.66f, 0.88f}}, C(250, 130, 40));
        c.Poly({{0.4f, 0.88f}, {0.47f, 0.68f}, {0.52f, 0.74f}, {0.57f, 0.62f}, {0.62f, 0.88f}}, C(255, 214, 90));
    } else {
        c.Ellipse(0.5f, 0.88f, 0.16f, 0.03f, C(110, 104, 100));
    }
}

void RoomCat(const Canvas& c) {
    Color fur = C(240, 160, 80), dark = C(200, 120, 56);
    c.Shadow(0.5f, 0.94f, 0.4f, 0.05f);
    c.Ellipse(0.5f, 0.7f, 0.36f, 0.24f, fur);
    c.Line(0.82f, 0.8f, 0.96f, 0.5f, 0.08f, dark);
    // The head is sized by the shorter side, while the ears and eyes are placed by width and
    // height separately, so they fit together best in a roughly square box.
    c.Circle(0.3f, 0.42f, 0.2f, fur);
    c.Poly({{0.14f, 0.3f}, {0.18f, 0.1f}, {0.3f, 0.24f}}, fur);
    c.Poly({{0.3f, 0.24f}, {0.42f, 0.1f}, {0.46f, 0.3f}}, fur);
    c.Ellipse(0.23f, 0.42f, 0.03f, 0.015f, C(60, 50, 40));
    c.Ellipse(0.37f, 0.42f, 0.03f, 0.015f, C(60, 50, 40));
    c.Circle(0.3f, 0.5f, 0.015f, C(230, 110, 120));
    for (int i = 0; i < 3; ++i) c.Line(0.46f + i * 0.1f, 0.55f, 0.5f + i * 0.1f, 0.85f, 0.02f, dark);
}

void Gift(const Canvas& c) {
    c.Shadow(0.5f, 0.92f, 0.36f, 0.05f);
    c.Round(0.14f, 0.42f, 0.72f, 0.5f, 0.06f, c.Down(0.42f, 0.92f, C(236, 96, 110), C(196, 60, 80)));
    c.Round(0.08f, 0.3f, 0.84f, 0.16f, 0.05f, C(246, 118, 128));
    // The ribbon spans both lid and box, so it follows them; the knot comes last to cover the
    // inner ends of the loops.
    c.Rect(0.44f, 0.3f, 0.12f, 0.62f, C(250, 206, 90));
    c.Ellipse(0.36f, 0.24f, 0.14f, 0.09f, C(250, 206, 90));
    c.Ellipse(0.64f, 0.24f, 0.14f, 0.09f, C(250, 206, 90));
    c.Circle(0.5f, 0.28f, 0.07f, C(236, 176, 60));
}

void Placeholder(const Canvas& c) { c.Round(0, 0, 1, 1, 0.1f, C(200, 190, 180)); }

using Draw = std::function<void(const Canvas&)>;
// Built on the first call and unchanged afterwards, so references and iterators into it stay
// valid. Functions with a state or colour argument are wrapped in lambdas that fix it, which gives
// each state its own key. A new picture needs a drawing function and an entry here.
const std::map<std::string, Draw>& Table() {
    static const std::map<std::string, Draw> table = {
        {"garden.ground", GardenGround},
        {"garden.path", [](const Canvas& c) { GardenPath(c, false); }},
        {"garden.path.broken", [](const Canvas& c) { GardenPath(c, true); }},
        {"garden.fountain", [](const Canvas& c) { GardenFountain(c, false); }},
        {"garden.fountain.broken", [](const Canvas& c) { GardenFountain(c, true); }},
        {"garden.weeds", GardenWeeds},
        {"garden.flowerbed", GardenFlowerbed},
        {"garden.bench", GardenBench},
        {"garden.tree", [](const Canvas& c) { GardenTree(c, false); }},
        {"garden.tree.bare", [](const Canvas& c) { GardenTree(c, true); }},
        {"garden.lamp", [](const Canvas& c) { Lamp(c, C(44, 52, 60)); }},
        {"garden.butterflies", Butterflies},
        {"terrace.ground", TerraceGround},
        {"terrace.debris", TerraceDebris},
        {"terrace.tiles", [](const Canvas& c) { TerraceTiles(c, false); }},
        {"terrace.tiles.cracked", [](const Canvas& c) { TerraceTiles(c, true); }},
        {"terrace.pergola", TerracePergola},
        {"terrace.table", TerraceTable},
        {"terrace.umbrella", TerraceUmbrella},
        {"terrace.planter", TerracePlanter},
        {"terrace.lights", TerraceLights},
        {"terrace.railing", [](const Canvas& c) { TerraceRailing(c, false); }},
        {"terrace.railing.broken", [](const Canvas& c) { TerraceRailing(c, true); }},
        {"room.ground", RoomGround},
        {"room.sheet", RoomSheet},
        {"room.shelf", [](const Canvas& c) { RoomShelf(c, false); }},
        {"room.shelf.empty", [](const Canvas& c) { RoomShelf(c, true); }},
        {"room.rug", RoomRug},
        {"room.armchair", RoomArmchair},
        {"room.lamp", [](const Canvas& c) { Lamp(c, C(170, 130, 70)); }},
        {"room.window", [](const Canvas& c) { RoomWindow(c, false); }},
        {"room.window.dirty", [](const Canvas& c) { RoomWindow(c, true); }},
        {"room.fireplace", [](const Canvas& c) { RoomFireplace(c, true); }},
        {"room.fireplace.cold", [](const Canvas& c) { RoomFireplace(c, false); }},
        {"room.cat", RoomCat},
        {"ui.gift", Gift},
    };
    return table;
}

} // namespace

// An exact, case-sensitive match. It paints nothing and logs nothing, so it can be used to test a
// key before asking for its sprite.
bool RestorationArt::Known(const std::string& key) { return Table().count(key) != 0; }

std::shared_ptr<UI::UiSprite> RestorationArt::Sprite(const std::string& key, int width, int height) {
    // Clamped before the cache key is made, so a zero or negative size becomes 1 and requests that
    // clamp to the same size share one sprite.
    width = std::clamp(width, 1, 2048);
    height = std::clamp(height, 1, 2048);
    // Kept for the process: a hub is built for every visit, and its area's pictures are painted only once.
    static std::map<std::string, std::shared_ptr<UI::UiSprite>> cache;
    // The size is part of the key, for example "garden.bench@300x200", so each size of a picture
    // is a separate sprite.
    const std::string cacheKey = key + "@" + std::to_string(width) + "x" + std::to_string(height);
    // Indexing adds an empty entry on a miss. A null pointer therefore counts as not yet painted,
    // and the entry is filled at the end.
    if (auto cached = cache[cacheKey]) return cached;
    auto found = Table().find(key);
    // The placeholder is cached like any other picture, so an unknown key is logged once per size,
    // not on each request.
    if (found == Table().end()) Log::Error("[RestorationArt] no picture named '" + key + "'");
    Draw draw = found != Table().end() ? found->second : Draw(Placeholder);
    // Painted straight into the upload, at the size it is drawn at: an area's backdrop is a full-screen
    // picture, and a half-size screen needs a quarter of its pixels.
    auto sprite = UI::FittedImageSprite(width, height, [draw](int w, int h) {
        Image image(w, h);
        Painter painter(image);
        draw(Canvas{painter, static_cast<float>(w), static_cast<float>(h)});
        return image;
    });
    cache[cacheKey] = sprite;
    return sprite;
}

} // namespace Velmora::Graphics
