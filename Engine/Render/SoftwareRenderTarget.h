#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/RenderContext.h"

namespace Velmora::Engine {

class SurfaceRenderContext;

// An off-screen surface drawn on the processor by our rasteriser, the one drawer of every headless screenshot
// and of a window without a GPU: for tests, benchmarks and tools that need pixels without a window. Pixels
// read back as RGBA8 with the origin at the top left.
class SoftwareRenderTarget {
public:
    SoftwareRenderTarget(int width, int height);
    ~SoftwareRenderTarget();
    SoftwareRenderTarget(const SoftwareRenderTarget&) = delete;
    SoftwareRenderTarget& operator=(const SoftwareRenderTarget&) = delete;

    // False for a size below one pixel (then Context() draws nowhere).
    bool Valid() const;
    RenderContext& Context();
    int Width() const;
    int Height() const;
    // Draws from now on into rows of this size, as a resized window does; the textures made so far stay.
    // False (and the size kept) for a size below one pixel.
    bool Resize(int width, int height);
    std::array<std::uint8_t, 4> ReadPixel(int x, int y) const;
    // Every pixel, RGBA8 rows top to bottom.
    std::vector<std::uint8_t> ReadPixels() const;
    bool SavePng(const std::string& path) const;

private:
    std::unique_ptr<SurfaceRenderContext> m_context;
};

} // namespace Velmora::Engine
