#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/Render/RenderContext.h"

namespace Velmora::Engine {
class Texture;
}

namespace Velmora::Engine::UI {

// An RGBA picture the UI draws from: pixels owned here (top row first), a nine-slice border in pixels
// (left, bottom, right, top) and pixels per unit. The texture is made lazily on the render context that
// draws it; changing the pixels bumps the version so the texture is refreshed.
class UiSprite {
public:
    UiSprite(int width, int height, std::vector<std::uint8_t> rgba, float pixelsPerUnit = 100.0f, Vector4 border = {});
    ~UiSprite();
    UiSprite(const UiSprite&) = delete;
    UiSprite& operator=(const UiSprite&) = delete;

    static std::shared_ptr<UiSprite> FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                                float pixelsPerUnit = 100.0f, Vector4 border = {});
    // A sprite whose pixels are painted on first use (its first draw): pictures that may never be shown
    // cost nothing until they are. `paint` returns width * height RGBA pixels; once they are uploaded they
    // are let go (the texture holds them), and `paint` runs again only if they are asked for later, so it
    // must paint the same picture each time.
    static std::shared_ptr<UiSprite> Painted(int width, int height, std::function<std::vector<std::uint8_t>()> paint,
                                             float pixelsPerUnit = 100.0f, Vector4 border = {});
    // As Painted, for a painter that paints into a picture of its own and hands its pixels (with their size)
    // to `use` while they live: each upload takes them as they are, so no copy of the picture outlives the
    // upload. The picture is never held between draws: it is painted again for every new texture (a new
    // context, or after the textures were released). See PaintedImageSprite for painters of an Image.
    using PixelsUser = std::function<void(const std::uint8_t* rgba, int width, int height)>;
    using InPlacePainter = std::function<void(const PixelsUser& use)>;
    static std::shared_ptr<UiSprite> PaintedInPlace(int width, int height, InPlacePainter paint,
                                                    float pixelsPerUnit = 100.0f, Vector4 border = {});
    // As PaintedInPlace, for a painter that can paint the picture at any size (`paint(w, h, use)`): it is
    // painted at the size it is drawn at on screen, rounded up to a step of √2 below full size (a quarter
    // at the least), so a full-screen picture on a half-size screen costs a quarter of its memory. Its
    // texture is painted again, larger, only once it is drawn more than a third larger than it (a
    // camera's zoom need not repaint it mid-move), and never shrinks while it lives. Sprites with a
    // border always paint at full size (their border is in pixels). See FittedImageSprite for painters
    // of an Image.
    using SizedPainter = std::function<void(int width, int height, const PixelsUser& use)>;
    static std::shared_ptr<UiSprite> PaintedToFit(int width, int height, SizedPainter paint,
                                                  float pixelsPerUnit = 100.0f, Vector4 border = {});
    // A sprite over a world texture: the UI and world sprites then share its pixels and its upload.
    static std::shared_ptr<UiSprite> Of(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f,
                                        Vector4 border = {});
    // A 1×1 white sprite (tinted by the image colour).
    static std::shared_ptr<UiSprite> White();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vector2 Size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    // x = left, y = bottom, z = right, w = top, in pixels.
    Vector4 Border() const { return m_border; }
    void SetBorder(Vector4 border) { m_border = border; }
    bool HasBorder() const { return m_border.x > 0 || m_border.y > 0 || m_border.z > 0 || m_border.w > 0; }
    const std::vector<std::uint8_t>& Pixels() const;
    // Replaces the pixels (same size); the texture is refreshed at the next draw. A sprite over a world
    // texture takes its own copy from then on.
    void SetPixels(std::vector<std::uint8_t> rgba);
    std::uint64_t Id() const { return m_id; }
    // The texture to draw with on `ctx`, uploaded first when needed.
    TextureId Bind(RenderContext& ctx) const;
    // As Bind, for a sprite drawn `drawnPixels` wide and high on the target: a PaintedToFit sprite paints
    // no larger than that needs. Others ignore the size.
    TextureId Bind(RenderContext& ctx, Vector2 drawnPixels) const;
    // The size a PaintedToFit sprite paints at when drawn at `drawnPixels` (the full size for others).
    std::pair<int, int> FittedSize(Vector2 drawnPixels) const;
    std::uint64_t Version() const { return m_version; }
    std::string name;

private:
    struct PaintLater {};
    UiSprite(PaintLater, int width, int height, std::function<std::vector<std::uint8_t>()> paint,
             SizedPainter paintImage, bool fits, float pixelsPerUnit, Vector4 border);
    TextureId PaintAndUpload(RenderContext& ctx, int width, int height) const;
    UiSprite(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vector4 border);
    int m_width, m_height;
    mutable std::vector<std::uint8_t> m_pixels;
    mutable std::function<std::vector<std::uint8_t>()> m_paint; // pending painter of a Painted sprite
    mutable std::function<std::vector<std::uint8_t>()> m_repaint; // its painter, kept to paint again
    SizedPainter m_paintImage;                                    // the painter of a PaintedInPlace sprite
    bool m_fits = false;                                          // PaintedToFit: painted at its drawn size
    mutable int m_fitWidth = 0, m_fitHeight = 0;                  // the size its texture was painted at
    std::shared_ptr<Texture> m_texture;                          // the world texture it draws, if any
    float m_pixelsPerUnit;
    Vector4 m_border;
    std::uint64_t m_id, m_version = 1;
};

} // namespace Velmora::Engine::UI
