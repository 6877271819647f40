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
    Update(rgba);
}

namespace {
// Whether every texel that shows is white. A picture that is not gives itself away within its first few
// texels nearly always, so asking first costs little.
bool ShowsOnlyWhite(const std::uint8_t* rgba, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = rgba + i * 4;
        if (p[3] != 0 && (p[0] & p[1] & p[2]) != 255) return false;
    }
    return true;
}
} // namespace

void Texels::Update(const std::uint8_t* rgba) {
    const std::size_t n = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    if (n == 0) return;
    m_solidWhite = false;
    m_opaque = false;
    m_whiteWhereShown = !rgba || ShowsOnlyWhite(rgba, n);
    // One form at a time: a change to the other lets the first go.
    if (m_whiteWhereShown) {
        std::vector<std::uint32_t>().swap(m_texels);
        m_alphas.resize(n);
        if (!rgba) {
            std::fill(m_alphas.begin(), m_alphas.end(), std::uint8_t{0});
            return;
        }
        bool opaque = true;
        for (std::size_t i = 0; i < n; ++i) {
            m_alphas[i] = rgba[i * 4 + 3];
            opaque &= m_alphas[i] == 255;
        }
        m_solidWhite = opaque;
        m_opaque = opaque;
        return;
    }
    std::vector<std::uint8_t>().swap(m_alphas);
    m_texels.resize(n);
    bool opaque = true;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = rgba + i * 4;
        const std::uint32_t t = static_cast<std::uint32_t>(p[2]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
        m_texels[i] = t;
        opaque &= (t >> 24) == 255;
    }
    m_opaque = opaque;
}

std::size_t Texels::Bytes() const { return sizeof(*this) + m_texels.capacity() * sizeof(std::uint32_t) + m_alphas.capacity(); }

} // namespace Velmora::Engine::Raster
