#pragma once
#include <memory>

#include "Engine/UI/UiSprite.h"

namespace Velmora::Engine::UI {

// Small generated pictures for UI effects (kept once per process and size). White shapes are tinted by the
// effect's colours; the coin keeps its own colours.
class UiEffectSprites {
public:
    enum class Kind { SoftDot, Sparkle, Star, Coin };
    static std::shared_ptr<UiSprite> Get(Kind kind, int size = 64);
    // A four-pointed glint with a soft glow around its centre.
    static std::shared_ptr<UiSprite> Sparkle(int size);
    // A round dot fading out towards its edge.
    static std::shared_ptr<UiSprite> SoftDot(int size);
    // The cross-section of a trail: opaque across the middle, soft at both long edges (v runs across).
    static std::shared_ptr<UiSprite> TrailStrip();
    // The same shape as `source` in white: rgb 255, the source's alpha (for highlights over any colours).
    static std::shared_ptr<UiSprite> Silhouette(const UiSprite& source);
};

} // namespace Velmora::Engine::UI
