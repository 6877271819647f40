#pragma once
#include <functional>
#include <memory>

#include "Engine/Render/Paint/Image.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::Engine::UI {

// A sprite of `width` × `height` over a painter of an Image (UiSprite::PaintedInPlace): the image is painted
// when the sprite is drawn, uploaded as it is and let go, so no copy of it is kept between draws. `paint`
// must paint the same picture each time.
inline std::shared_ptr<UiSprite> PaintedImageSprite(int width, int height, std::function<Engine::Image()> paint,
                                                    float pixelsPerUnit = 100.0f, Vector4 border = {}) {
    if (!paint) return UiSprite::Painted(width, height, nullptr, pixelsPerUnit, border);
    return UiSprite::PaintedInPlace(
        width, height,
        [paint = std::move(paint)](const UiSprite::PixelsUser& use) {
            const Engine::Image image = paint();
            use(image.Bytes(), image.Width(), image.Height());
        },
        pixelsPerUnit, border);
}

// As PaintedImageSprite, for a painter that paints the picture at any size asked (`paint(w, h)`): it is
// painted at the size it is drawn at (UiSprite::PaintedToFit). Asked for its pixels, it paints at
// `width` × `height`.
inline std::shared_ptr<UiSprite> FittedImageSprite(int width, int height, std::function<Engine::Image(int, int)> paint,
                                                   float pixelsPerUnit = 100.0f, Vector4 border = {}) {
    if (!paint) return UiSprite::Painted(width, height, nullptr, pixelsPerUnit, border);
    return UiSprite::PaintedToFit(
        width, height,
        [paint = std::move(paint)](int w, int h, const UiSprite::PixelsUser& use) {
            const Engine::Image image = paint(w, h);
            use(image.Bytes(), image.Width(), image.Height());
        },
        pixelsPerUnit, border);
}

} // namespace Velmora::Engine::UI
