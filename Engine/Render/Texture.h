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

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
    std::uint64_t m_contextSerial = 0; // RenderContext::Serial of the context holding m_id
    TextureId m_id = 0;
    bool m_dirty = false;
    bool m_solidWhite = false;
    void Inspect();
};

} // namespace Velmora::Engine
