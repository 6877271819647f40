#include "Engine/Render/Texture.h"

#include "Engine/Log/Log.h"

namespace Velmora::Engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0), m_pixels(std::move(rgba)) {
    size_t want = static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4;
    if (m_pixels.size() != want) {
        Log::Warning("[Texture] pixel buffer size does not match " + std::to_string(m_width) + "x" +
                     std::to_string(m_height) + "; padded with transparent pixels");
        m_pixels.resize(want, 0);
    }
    Inspect();
}

void Texture::Inspect() {
    m_solidWhite = !m_pixels.empty();
    for (std::uint8_t b : m_pixels)
        if (b != 255) {
            m_solidWhite = false;
            return;
        }
}

// The context may already be gone when a texture outlives it, so nothing is released here: the backend frees
// its textures when it closes.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Create(int width, int height, const std::uint8_t* rgba) {
    size_t n = static_cast<size_t>(width > 0 ? width : 0) * static_cast<size_t>(height > 0 ? height : 0) * 4;
    std::vector<std::uint8_t> px(n, 0);
    if (rgba) px.assign(rgba, rgba + n);
    return std::make_shared<Texture>(width, height, std::move(px));
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color c) {
    std::vector<std::uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.R8();
        px[i + 1] = c.G8();
        px[i + 2] = c.B8();
        px[i + 3] = c.A8();
    }
    return std::make_shared<Texture>(width, height, std::move(px));
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != m_pixels.size()) {
        Log::Warning("[Texture] SetPixels with a buffer of the wrong size ignored");
        return;
    }
    m_pixels = std::move(rgba);
    m_dirty = true;
    Inspect();
}

TextureId Texture::Bind(RenderContext& context) {
    if (m_width == 0 || m_height == 0) return 0;
    if (m_contextSerial != context.Serial() || m_id == 0) {
        m_id = context.CreateTexture(m_width, m_height, m_pixels.data());
        m_contextSerial = context.Serial();
        m_dirty = false;
    } else if (m_dirty) {
        context.UpdateTexture(m_id, m_pixels.data());
        m_dirty = false;
    }
    return m_id;
}

} // namespace Velmora::Engine
