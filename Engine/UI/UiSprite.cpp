#include "Engine/UI/UiSprite.h"

#include "Engine/Log/Log.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/UiTextures.h"

namespace Velmora::Engine::UI {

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
        new UiSprite(PaintLater{}, width, height, std::move(paint), nullptr, pixelsPerUnit, border));
}

UiSprite::UiSprite(PaintLater, int width, int height, std::function<std::vector<std::uint8_t>()> paint,
                   InPlacePainter paintImage, float pixelsPerUnit, Vector4 border)
    : m_width(width > 0 ? width : 1), m_height(height > 0 ? height : 1), m_paint(std::move(paint)),
      m_paintImage(std::move(paintImage)), m_pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f), m_border(border),
      m_id(UiTextures::NewSourceId()) {
    if (!m_paint && !m_paintImage) m_pixels.resize(static_cast<size_t>(m_width) * m_height * 4, 0);
}

std::shared_ptr<UiSprite> UiSprite::PaintedInPlace(int width, int height, InPlacePainter paint, float pixelsPerUnit,
                                                   Vector4 border) {
    return std::shared_ptr<UiSprite>(
        new UiSprite(PaintLater{}, width, height, nullptr, std::move(paint), pixelsPerUnit, border));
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

TextureId UiSprite::Bind(RenderContext& ctx) const {
    if (m_texture) return m_texture->Bind(ctx);
    if (TextureId current = UiTextures::Current(ctx, m_id, m_width, m_height, m_version)) return current;
    if (m_paintImage && m_pixels.empty()) {
        TextureId id = 0;
        m_paintImage([&](const std::uint8_t* rgba, int w, int h) {
            if (rgba && w == m_width && h == m_height) {
                id = UiTextures::Resolve(ctx, m_id, m_width, m_height, m_version, rgba);
                return;
            }
            Log::Warning("[UiSprite] a picture of " + std::to_string(w) + "x" + std::to_string(h) + " painted for a sprite of " +
                         std::to_string(m_width) + "x" + std::to_string(m_height) + "; padded with transparent pixels");
            const std::vector<std::uint8_t> bytes = BytesOf(rgba, w, h, m_width, m_height);
            id = UiTextures::Resolve(ctx, m_id, m_width, m_height, m_version, bytes.data());
        });
        return id;
    }
    TextureId id = UiTextures::Resolve(ctx, m_id, m_width, m_height, m_version, Pixels().data());
    if (id && m_paintImage) std::vector<std::uint8_t>().swap(m_pixels);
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
        m_paintImage([&](const std::uint8_t* rgba, int w, int h) { m_pixels = BytesOf(rgba, w, h, m_width, m_height); });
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
    m_paint = nullptr;
    m_repaint = nullptr;
    m_texture.reset();
    rgba.resize(static_cast<size_t>(m_width) * m_height * 4, 0);
    m_pixels = std::move(rgba);
    ++m_version;
}

} // namespace Velmora::Engine::UI
