#include "Engine/UI/UiSprite.h"

#include <algorithm>
#include <cmath>

#include "Engine/Log/Log.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/UiTextures.h"

namespace Velmora::Engine::UI {
namespace {
// How much larger than its texture a sprite painted to fit may be drawn before it is painted again.
constexpr float FIT_MAGNIFY_LIMIT = 1.35f;
} // namespace

UiSprite::UiSprite(int width, int height, std::vector<std::uint8_t> rgba, float pixelsPerUnit, Vector4 border)
    : m_width(width > 0 ? width : 1), m_height(height > 0 ? height : 1), m_pixels(std::move(rgba)),
      m_pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f), m_border(border), m_id(UiTextures::NewSourceId()) {
    // A buffer of the wrong size would be read past its end by the texture upload.
    m_pixels.resize(static_cast<size_t>(m_width) * m_height * 4, 0);
}

UiSprite::~UiSprite() { UiTextures::Release(m_id); }

std::shared_ptr<UiSprite> UiSprite::Painted(int width, int height, std::function<std::vector<std::uint8_t>()> paint,
                                            float pixelsPerUnit, Vector4 border) {
    return std::shared_ptr<UiSprite>(
        new UiSprite(PaintLater{}, width, height, std::move(paint), nullptr, false, pixelsPerUnit, border));
}

UiSprite::UiSprite(PaintLater, int width, int height, std::function<std::vector<std::uint8_t>()> paint,
                   SizedPainter paintImage, bool fits, float pixelsPerUnit, Vector4 border)
    : m_width(width > 0 ? width : 1), m_height(height > 0 ? height : 1), m_paint(std::move(paint)),
      m_paintImage(std::move(paintImage)), m_fits(fits && m_paintImage && !(border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0)),
      m_pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f), m_border(border), m_id(UiTextures::NewSourceId()) {
    if (!m_paint && !m_paintImage) m_pixels.resize(static_cast<size_t>(m_width) * m_height * 4, 0);
}

std::shared_ptr<UiSprite> UiSprite::PaintedInPlace(int width, int height, InPlacePainter paint, float pixelsPerUnit,
                                                   Vector4 border) {
    SizedPainter sized;
    if (paint) sized = [paint = std::move(paint)](int, int, const PixelsUser& use) { paint(use); };
    return std::shared_ptr<UiSprite>(
        new UiSprite(PaintLater{}, width, height, nullptr, std::move(sized), false, pixelsPerUnit, border));
}

std::shared_ptr<UiSprite> UiSprite::PaintedToFit(int width, int height, SizedPainter paint, float pixelsPerUnit,
                                                 Vector4 border) {
    return std::shared_ptr<UiSprite>(
        new UiSprite(PaintLater{}, width, height, nullptr, std::move(paint), true, pixelsPerUnit, border));
}

namespace {
// The bytes of a painted picture of `w` × `h`, padded or cut to the sprite's size.
std::vector<std::uint8_t> BytesOf(const std::uint8_t* rgba, int w, int h, int width, int height) {
    const size_t have = rgba && w > 0 && h > 0 ? static_cast<size_t>(w) * static_cast<size_t>(h) * 4 : 0;
    std::vector<std::uint8_t> bytes(rgba, rgba + have);
    bytes.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    return bytes;
}
} // namespace

std::shared_ptr<UiSprite> UiSprite::Of(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vector4 border) {
    if (!texture) return FromPixels(1, 1, {0, 0, 0, 0}, pixelsPerUnit, border);
    return std::shared_ptr<UiSprite>(new UiSprite(std::move(texture), pixelsPerUnit, border));
}

UiSprite::UiSprite(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vector4 border)
    : m_width(texture->Width() > 0 ? texture->Width() : 1), m_height(texture->Height() > 0 ? texture->Height() : 1),
      m_texture(std::move(texture)), m_pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f), m_border(border),
      m_id(UiTextures::NewSourceId()) {}

// Paints the picture at `width` × `height` and uploads it as it is handed over.
TextureId UiSprite::PaintAndUpload(RenderContext& ctx, int width, int height) const {
    TextureId id = 0;
    m_paintImage(width, height, [&](const std::uint8_t* rgba, int w, int h) {
        if (rgba && w == width && h == height) {
            id = UiTextures::Resolve(ctx, m_id, width, height, m_version, rgba);
            return;
        }
        Log::Warning("[UiSprite] a picture of " + std::to_string(w) + "x" + std::to_string(h) + " painted for a sprite of " +
                     std::to_string(width) + "x" + std::to_string(height) + "; padded with transparent pixels");
        const std::vector<std::uint8_t> bytes = BytesOf(rgba, w, h, width, height);
        id = UiTextures::Resolve(ctx, m_id, width, height, m_version, bytes.data());
    });
    if (id) {
        m_fitWidth = width;
        m_fitHeight = height;
    }
    return id;
}

TextureId UiSprite::Bind(RenderContext& ctx) const { return Bind(ctx, Size()); }

std::pair<int, int> UiSprite::FittedSize(Vector2 drawnPixels) const {
    if (!m_fits) return {m_width, m_height};
    // The largest share of the full size the drawing needs, a hair of rounding aside. A quarter at the
    // least: a picture that pops in from nothing would otherwise be painted at every step of its growth.
    const float need = std::max(drawnPixels.x / static_cast<float>(m_width), drawnPixels.y / static_cast<float>(m_height)) * 0.999f;
    float scale = 1.0f;
    for (int step = 0; step < 4 && scale * 0.70710678f >= need; ++step) scale *= 0.70710678f;
    const auto side = [scale](int full) { return std::clamp(static_cast<int>(std::ceil(full * scale - 0.01f)), 1, full); };
    return {side(m_width), side(m_height)};
}

TextureId UiSprite::Bind(RenderContext& ctx, Vector2 drawnPixels) const {
    if (m_texture) return m_texture->Bind(ctx);
    if (m_paintImage && m_pixels.empty()) {
        auto [w, h] = FittedSize(drawnPixels);
        if (m_fitWidth > 0) {
            if (TextureId current = UiTextures::Current(ctx, m_id, m_fitWidth, m_fitHeight, m_version)) {
                // The texture it has serves unless a larger one is wanted and it is drawn more than a little
                // larger (a camera's zoom for a moment would otherwise repaint it mid-move). A texture at full
                // size, or one not painted to fit, always serves. It grows, never shrinking.
                const bool larger = w > m_fitWidth || h > m_fitHeight;
                const bool magnified = drawnPixels.x > m_fitWidth * FIT_MAGNIFY_LIMIT || drawnPixels.y > m_fitHeight * FIT_MAGNIFY_LIMIT;
                if (!larger || !magnified) return current;
                w = std::max(w, m_fitWidth);
                h = std::max(h, m_fitHeight);
            }
        }
        return PaintAndUpload(ctx, w, h);
    }
    if (TextureId current = UiTextures::Current(ctx, m_id, m_width, m_height, m_version)) return current;
    TextureId id = UiTextures::Resolve(ctx, m_id, m_width, m_height, m_version, Pixels().data());
    if (id && m_paintImage) {
        std::vector<std::uint8_t>().swap(m_pixels);
        m_fitWidth = m_width;
        m_fitHeight = m_height;
    }
    if (id && m_repaint) {
        // Uploaded: a painted sprite's pixels can be painted again if anyone asks for them.
        std::vector<std::uint8_t>().swap(m_pixels);
        m_paint = m_repaint;
    }
    return id;
}

const std::vector<std::uint8_t>& UiSprite::Pixels() const {
    if (m_texture) return m_texture->Pixels();
    if (m_paintImage && m_pixels.empty())
        m_paintImage(m_width, m_height,
                     [&](const std::uint8_t* rgba, int w, int h) { m_pixels = BytesOf(rgba, w, h, m_width, m_height); });
    // A painter that never handed its pixels over leaves a transparent picture.
    if (m_paintImage && m_pixels.empty()) m_pixels.resize(static_cast<size_t>(m_width) * m_height * 4, 0);
    if (m_paint) {
        m_repaint = std::move(m_paint);
        m_paint = nullptr;
        m_pixels = m_repaint();
        m_pixels.resize(static_cast<size_t>(m_width) * m_height * 4, 0);
    }
    return m_pixels;
}

std::shared_ptr<UiSprite> UiSprite::FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                               float pixelsPerUnit, Vector4 border) {
    return std::make_shared<UiSprite>(width, height, std::move(rgba), pixelsPerUnit, border);
}

std::shared_ptr<UiSprite> UiSprite::White() {
    static std::shared_ptr<UiSprite> white = FromPixels(1, 1, {255, 255, 255, 255});
    return white;
}

void UiSprite::SetPixels(std::vector<std::uint8_t> rgba) {
    m_paintImage = nullptr;
    m_fits = false;
    m_fitWidth = m_fitHeight = 0;
    m_paint = nullptr;
    m_repaint = nullptr;
    m_texture.reset();
    rgba.resize(static_cast<size_t>(m_width) * m_height * 4, 0);
    m_pixels = std::move(rgba);
    ++m_version;
}

} // namespace Velmora::Engine::UI
