#pragma once
#include <array>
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
//
// A frame's triangles are gathered and drawn at Flush (or before anything that reads the surface or
// changes a texture) by a few threads at once, each over its own band of rows: every pixel sees the same
// draws in the same order as drawn one by one, so the picture is the same.
class RasterRenderContext : public RenderContext, public ISurfaceSnapshot {
public:
    struct Target {
        Raster::PixelRows rows;
        Raster::PixelLayout layout;
    };

    RasterRenderContext();
    ~RasterRenderContext() override;

    int Width() const override { return CurrentTarget().rows.width; }
    int Height() const override { return CurrentTarget().rows.height; }
    void Clear(Color color) override;
    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override;
    void UpdateTexture(TextureId id, const std::uint8_t* rgba) override;
    void DestroyTexture(TextureId id) override;
    void DrawTriangles(TextureId texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void SetClip(std::optional<Rect> pixels) override;
    void Flush() override;
    // How many threads help draw besides the caller (0: the caller alone); by default one fewer than the
    // processor's cores, at most three.
    void SetHelpers(int helpers);

    bool CanSnapshot() const override { return true; }
    std::uint64_t SaveSnapshot() override;
    bool RestoreSnapshot(std::uint64_t stamp) override;
    void DropSnapshot() override;
    std::uint64_t TextureChanges() const override { return m_textureChanges; }

    // Destroys every texture uploaded so far; the next draw uploads what it needs again.
    void ReleaseTextures();
    // What was drawn, as straight RGBA8 rows top to bottom (opaque where the surface keeps no alpha).
    std::vector<std::uint8_t> ReadPixels() const;
    // One pixel as RGBA8 (what was asked is drawn first); zeros outside the surface.
    std::array<std::uint8_t, 4> ReadPixel(int x, int y) const;
    // The memory its textures hold.
    std::size_t TextureBytes() const;

protected:
    // The rows to draw into now: a window's surface may be made anew between frames (a resize).
    virtual Target CurrentTarget() const = 0;
    // Blends a straight-alpha RGBA8 picture with its top-left corner at `x`, `y`, through the clip.
    void DrawPicture(const std::uint8_t* rgba, int width, int height, int x, int y);

private:
    struct Bands;
    // A draw gathered for the next flush: its triangles' vertices and indices are kept in m_vertices and
    // m_indices from these offsets.
    struct Gathered {
        const Raster::Texels* texels;
        Raster::PixelBox clip;
        std::size_t firstVertex, firstIndex;
        int vertexCount, indexCount; // indexCount < 0: no indices
    };
    void DrawGathered(const Target& target, int fromRow, int toRow) const;
    Raster::PixelBox ClipBox(const Target& target) const;
    std::vector<Gathered> m_gathered;
    std::vector<RenderVertex> m_vertices;
    std::vector<int> m_indices;
    std::int64_t m_gatheredArea = 0;
    std::unique_ptr<Bands> m_bands;
    int m_helpers;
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
