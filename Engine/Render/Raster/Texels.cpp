#include "Engine/Render/Raster/Rasteriser.h"

#include <algorithm>

namespace Velmora::Engine::Raster {

namespace {
// Textures beyond this many texels a side are refused rather than risk an overflowing size.
constexpr int MAX_SIDE = 1 << 15;
} // namespace

Texels::Texels(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) return;
    m_width = width;
    m_height = height;
    m_texels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    Update(rgba);
}

void Texels::Update(const std::uint8_t* rgba) {
    if (m_texels.empty()) return;
    m_whiteWhereShown = true;
    m_solidWhite = false;
    m_opaque = false;
    if (!rgba) {
        std::fill(m_texels.begin(), m_texels.end(), 0u);
        return;
    }
    const std::size_t n = m_texels.size();
    bool white = true, solid = true, opaque = true;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = rgba + i * 4;
        const std::uint32_t t = static_cast<std::uint32_t>(p[2]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
        m_texels[i] = t;
        white &= (t >> 24) == 0 || (t & 0xFFFFFFu) == 0xFFFFFFu;
        solid &= t == 0xFFFFFFFFu;
        opaque &= (t >> 24) == 255;
    }
    m_whiteWhereShown = white;
    m_solidWhite = solid;
    m_opaque = opaque;
}

std::size_t Texels::Bytes() const { return sizeof(*this) + m_texels.capacity() * sizeof(std::uint32_t); }

} // namespace Velmora::Engine::Raster
