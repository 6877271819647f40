#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Render/Paint/Image.h"
#include "Engine/Render/RenderContext.h"

namespace Velmora::Engine {

// RGBA8 pixels (row-major, top row first) kept on the CPU, uploaded lazily to whichever RenderContext draws
// them: a headless run that only draws on a screenshot frame uploads then, and a new context re-uploads.
class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(int width, int height, const std::uint8_t* rgba);
    // A plain texture of one colour.
    static std::shared_ptr<Texture> Solid(int width, int height, Color color);
    // Art painted only when its pixels are first needed (an upload to a context, a mipmap level, or a caller
    // asking for them), so art that is never drawn is never painted. `paint` must give a width × height
    // image, the same each time; one of another size is logged (with `name`) and fitted to that size, its
    // top-left corner kept. Once painted it keeps the pixels until its next upload (mipmaps are made from
    // them), then lets them go and paints again only when a new context needs them, as LetGoOnceUploaded.
    // A painted texture is never taken for solid white: that would need its pixels.
    static std::shared_ptr<Texture> Painted(int width, int height, std::function<Image()> paint, std::string name = {});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The pixels; a texture that lets its copy go once uploaded paints them again when asked.
    const std::vector<std::uint8_t>& Pixels() const;
    // Replaces the pixels (same size); the upload follows on the next draw. The texture keeps them from now on.
    void SetPixels(std::vector<std::uint8_t> rgba);

    // Painted art that can be painted again: the CPU copy of the pixels (and of its mipmaps) is let go once
    // uploaded (or at once, with `now`: art that may never be drawn), and `repaint` (which must give the same
    // pixels) makes it again when a new context needs an upload or someone asks for the pixels.
    void LetGoOnceUploaded(std::function<std::vector<std::uint8_t>()> repaint, bool now = false);
    // Whether the CPU copy is held now (for measuring).
    bool HoldsPixels() const { return !m_pixels.empty(); }
    // How many times the pixels were painted (or painted again) for this texture (for measuring).
    int PaintCount() const { return m_paints; }

    // Every pixel opaque white: drawing it tinted equals drawing flat colour, which is cheaper.
    bool IsSolidWhite() const { return m_solidWhite; }

    // Id on `context`, uploading the pixels first when needed; 0 when the texture is empty.
    TextureId Bind(RenderContext& context);

    // Opt-in mipmaps for art drawn well below its painted size: half-size copies (alpha-weighted 2 × 2
    // averages), up to `levels` below the full size, each made when first drawn. Sampling the level nearest
    // the drawn size keeps small text and edges smooth, also where the backend samples nearest texels.
    void EnableMipmaps(int levels = 3) { m_mipLevels = levels > 0 ? levels : 0; }
    bool Mipmapped() const { return m_mipLevels > 0; }
    // The level to draw at `texelsPerPixel` texels of this texture per target pixel: 0 when drawn near full
    // size or larger, one more per halving, at most the levels enabled.
    int LevelFor(float texelsPerPixel) const;
    // Id of that level on `context` (level 0 is Bind(context)); a texture without mipmaps binds level 0.
    TextureId Bind(RenderContext& context, int level);

private:
    struct Unpainted {};
    Texture(int width, int height, Unpainted);
    int m_width;
    int m_height;
    mutable std::vector<std::uint8_t> m_pixels;
    std::function<std::vector<std::uint8_t>()> m_repaint; // set: the pixels are let go once uploaded
    std::uint64_t m_contextSerial = 0; // RenderContext::Serial of the context holding m_id
    TextureId m_id = 0;
    bool m_dirty = false;
    bool m_solidWhite = false;
    int m_mipLevels = 0;
    mutable int m_paints = 0;
    std::vector<std::unique_ptr<Texture>> m_mips; // level 1, 2, ...
    void Inspect();
    void LetGo();
};

} // namespace Velmora::Engine
