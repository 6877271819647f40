#include "Engine/UI/UiSprite.h"

#include "Engine/UI/UiTextures.h"

namespace Velmora::Engine::UI {

UiSprite::UiSprite(int width, int height, std::vector<std::uint8_t> rgba, float pixelsPerUnit, Vector4 border)
    : m_width(width > 0 ? width : 1), m_height(height > 0 ? height : 1), m_pixels(std::move(rgba)),
      m_pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f), m_border(border), m_id(UiTextures::NewSourceId()) {
    // A buffer of the wrong size would be read past its end by the texture upload.
    m_pixels.resize(static_cast<size_t>(m_width) * m_height * 4, 0);
}

UiSprite::~UiSprite() { UiTextures::Release(m_id); }

std::shared_ptr<UiSprite> UiSprite::FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                               float pixelsPerUnit, Vector4 border) {
    return std::make_shared<UiSprite>(width, height, std::move(rgba), pixelsPerUnit, border);
}

std::shared_ptr<UiSprite> UiSprite::White() {
    static std::shared_ptr<UiSprite> white = FromPixels(1, 1, {255, 255, 255, 255});
    return white;
}

void UiSprite::SetPixels(std::vector<std::uint8_t> rgba) {
    rgba.resize(static_cast<size_t>(m_width) * m_height * 4, 0);
    m_pixels = std::move(rgba);
    ++m_version;
}

} // namespace Velmora::Engine::UI
