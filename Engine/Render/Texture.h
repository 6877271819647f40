#pragma once
#include <cstdint>
#include <memory>
#include <vector>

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

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }
    // Replaces the pixels (same size); the upload follows on the next draw.
    void SetPixels(std::vector<std::uint8_t> rgba);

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
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
    std::uint64_t m_contextSerial = 0; // RenderContext::Serial of the context holding m_id
    TextureId m_id = 0;
    bool m_dirty = false;
    bool m_solidWhite = false;
    int m_mipLevels = 0;
    std::vector<std::unique_ptr<Texture>> m_mips; // level 1, 2, ...
    void Inspect();
};

} // namespace Velmora::Engine
