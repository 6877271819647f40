#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/RenderContext.h"

namespace Velmora::Engine {

// An off-screen software-rendered surface with its RenderContext, for tests, benchmarks and tools that need
// pixels without a window. Pixels read back as RGBA8 with the origin at the top left.
class SoftwareRenderTarget {
public:
    SoftwareRenderTarget(int width, int height);
    ~SoftwareRenderTarget();
    SoftwareRenderTarget(const SoftwareRenderTarget&) = delete;
    SoftwareRenderTarget& operator=(const SoftwareRenderTarget&) = delete;

    // False when SDL could not make the surface (then Context() draws nowhere).
    bool Valid() const;
    RenderContext& Context();
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Draws from now on into a new surface of this size, as a resized window does; the textures made so far
    // stay. False (and the size kept) when SDL cannot make it.
    bool Resize(int width, int height);
    std::array<std::uint8_t, 4> ReadPixel(int x, int y) const;
    // Every pixel, RGBA8 rows top to bottom.
    std::vector<std::uint8_t> ReadPixels() const;
    bool SavePng(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    int m_width;
    int m_height;
};

} // namespace Velmora::Engine
