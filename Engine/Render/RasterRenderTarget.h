#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/RenderContext.h"

namespace Velmora::Engine {

class SurfaceRenderContext;

// An off-screen surface drawn by our own rasteriser, as a window is where the only OpenGL draws on the
// processor: for tests, benchmarks and tools that want the window's pixels without a window. Pixels read back
// as RGBA8 with the origin at the top left.
class RasterRenderTarget {
public:
    RasterRenderTarget(int width, int height);
    ~RasterRenderTarget();
    RasterRenderTarget(const RasterRenderTarget&) = delete;
    RasterRenderTarget& operator=(const RasterRenderTarget&) = delete;

    // Always true: its rows are its own (the same question as SoftwareRenderTarget's).
    bool Valid() const { return true; }
    RenderContext& Context();
    int Width() const;
    int Height() const;
    // Draws from now on into rows of this size, as a resized window does; the textures made so far stay.
    // False (and the size kept) for a size below one pixel.
    bool Resize(int width, int height);
    // Every pixel, RGBA8 rows top to bottom.
    std::vector<std::uint8_t> ReadPixels() const;
    bool SavePng(const std::string& path) const;

private:
    std::unique_ptr<SurfaceRenderContext> m_context;
};

} // namespace Velmora::Engine
