#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Render/Raster/Rasteriser.h"
#include "Engine/Render/RenderContext.h"
#include "Engine/Render/SurfaceSnapshot.h"

namespace Velmora::Engine {

// A RenderContext rasterised on the processor by our own rasteriser, into 32-bit pixel rows it is pointed at
// (a window's surface, or rows of its own). Textures are kept as Raster::Texels, the only copy of their
// pixels; a copy of the surface for a frame recorder is a copy of the rows. Drawing matches SDL's blending:
// straight alpha, nearest texels, pixel centres inside each triangle.
class RasterRenderContext : public RenderContext, public ISurfaceSnapshot {
public:
    struct Target {
        Raster::PixelRows rows;
        Raster::PixelLayout layout;
    };

    RasterRenderContext() = default;
    ~RasterRenderContext() override = default;

    int Width() const override { return CurrentTarget().rows.width; }
    int Height() const override { return CurrentTarget().rows.height; }
    void Clear(Color color) override;
    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override;
    void UpdateTexture(TextureId id, const std::uint8_t* rgba) override;
    void DestroyTexture(TextureId id) override;
    void DrawTriangles(TextureId texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void SetClip(std::optional<Rect> pixels) override;

    bool CanSnapshot() const override { return true; }
    std::uint64_t SaveSnapshot() override;
    bool RestoreSnapshot(std::uint64_t stamp) override;
    void DropSnapshot() override;
    std::uint64_t TextureChanges() const override { return m_textureChanges; }

    // Destroys every texture uploaded so far; the next draw uploads what it needs again.
    void ReleaseTextures();
    // What was drawn, as straight RGBA8 rows top to bottom (opaque where the surface keeps no alpha).
    std::vector<std::uint8_t> ReadPixels() const;
    // The memory its textures hold.
    std::size_t TextureBytes() const;

protected:
    // The rows to draw into now: a window's surface may be made anew between frames (a resize).
    virtual Target CurrentTarget() const = 0;
    // Blends a straight-alpha RGBA8 picture with its top-left corner at `x`, `y`, through the clip.
    void DrawPicture(const std::uint8_t* rgba, int width, int height, int x, int y);

private:
    Raster::PixelBox ClipBox(const Target& target) const;
    std::map<TextureId, std::unique_ptr<Raster::Texels>> m_textures;
    TextureId m_next = 0;
    std::uint64_t m_textureChanges = 0;
    std::optional<Rect> m_clip;
    // The kept copy of the surface, with the size and layout it was taken at.
    std::vector<std::uint32_t> m_snapshot;
    int m_snapshotWidth = 0, m_snapshotHeight = 0;
    Raster::PixelLayout m_snapshotLayout;
    std::uint64_t m_snapshotStamp = 0, m_nextStamp = 0;
};

} // namespace Velmora::Engine
