#pragma once
// A CPU rasteriser for the window's software path: flat and textured triangles blended straight-alpha into
// 32-bit pixel rows, with the pixel-centre coverage rule and a top-left tie rule, so meshes have no seams and
// nothing is blended twice. It allocates nothing while drawing and keeps no state between calls.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Render/RenderContext.h"

namespace Velmora::Engine::Raster {

// Where the channels of a 32-bit target pixel sit, as bit shifts (each a multiple of 8, all different).
// alphaShift < 0: the target has no alpha (an X11 window surface is usually XRGB8888: red 16, green 8,
// blue 0); its spare byte is then blended as if it were alpha and written 0xFF where a pixel is filled or
// drawn opaque, so a surface that holds 0xFF there keeps it. A layout that does not name four different
// bytes draws nothing.
struct PixelLayout {
    int redShift = 0, greenShift = 8, blueShift = 16, alphaShift = 24; // RGBA8 bytes on little-endian
};

// 32-bit pixels, rows `pitch` pixels apart, top row first.
struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

// A half-open pixel rectangle [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A texture's texels, converted once from straight-alpha RGBA8 rows (top row first) to the form the rasteriser
// samples; independent of any target layout. rgba null = all transparent. A size that is not positive, or
// beyond 32768 a side, holds no texels (and draws nothing). A texture white wherever it shows (a glyph atlas,
// a shape's mask) keeps its alpha alone, a byte a texel: it draws as the white texels it stands for.
class Texels {
public:
    Texels(int width, int height, const std::uint8_t* rgba);
    void Update(const std::uint8_t* rgba); // same size
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::size_t Bytes() const; // memory held
    // Texel (x, y) packed blue in bits 0-7, green 8-15, red 16-23, alpha 24-31, straight alpha: the order of
    // an XRGB or ARGB window surface, which then takes texels as they are. Null for a texture kept as alpha.
    const std::uint32_t* Data() const { return m_texels.empty() ? nullptr : m_texels.data(); }
    // The alpha of texel (x, y) of a texture white wherever it shows (else null); its colour is white.
    const std::uint8_t* Alphas() const { return m_alphas.empty() ? nullptr : m_alphas.data(); }
    // True when every texel that shows is white (a shape or glyph mask that its vertex colour tints).
    bool WhiteWhereShown() const { return m_whiteWhereShown; }
    // True when every texel is opaque white (a plain white sprite), which draws as its vertex colour alone.
    bool SolidWhite() const { return m_solidWhite; }
    // True when every texel is opaque (a backdrop, a card face without rounded corners).
    bool Opaque() const { return m_opaque; }

private:
    int m_width = 0;
    int m_height = 0;
    bool m_whiteWhereShown = true;
    bool m_solidWhite = false;
    bool m_opaque = false;
    std::vector<std::uint32_t> m_texels; // or, white wherever it shows:
    std::vector<std::uint8_t> m_alphas;
};

// Sets every pixel of `box` (clipped to the target) to `color`, no blending: a clear.
void Fill(const PixelRows& target, const PixelLayout& layout, PixelBox box, Color color);

// Draws triangles (three indices each; with `indices` null, the vertices in threes) blended over the target,
// clipped to `clip` (and to the target). `texels` null draws the vertex colour alone.
// A pixel is drawn when its centre lies inside the triangle (either winding); texels are sampled nearest,
// uv clamped to the texture; vertex colours are interpolated across the triangle. Triangles with an index out
// of range, a coordinate that is not finite or lies beyond a million pixels, or no area draw nothing.
void DrawTriangles(const PixelRows& target, const PixelLayout& layout, PixelBox clip, const Texels* texels,
                   const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount);

} // namespace Velmora::Engine::Raster
