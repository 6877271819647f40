#pragma once
#include <memory>

#include "Engine/Math/Color.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::Engine::UI {

enum class IconKind { Circle, Check, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Close, Plus, Star, Heart, Coin };

// UI art drawn by code into RGBA buffers with anti-aliased edges (signed distances, one pixel of
// coverage ramp). Panels carry a nine-slice border so a sliced image stretches them cleanly.
class UiShapes {
public:
    struct PanelStyle {
        int width = 96, height = 96;
        float radius = 24;
        Color fill = Color::White();
        Color border = Color::Clear();
        float borderWidth = 0;
        Color shadow = Color::Clear();
        float shadowBlur = 0;
        float shadowOffsetY = 0; // downwards, in pixels
    };
    // A rounded rectangle with an optional inner border and soft drop shadow; the sprite border covers the
    // corners (radius + shadow margin) so it can be sliced.
    static std::shared_ptr<UiSprite> RoundedPanel(const PanelStyle& style);
    static std::shared_ptr<UiSprite> RoundedPanel(int width, int height, float radius, Color fill);
    // The same, shared: while a sprite made for an equal style is alive, it is handed out again (one sprite
    // and one texture for every panel of a kind). Callers must not change the pixels of what they get.
    static std::shared_ptr<UiSprite> SharedRoundedPanel(const PanelStyle& style);
    // A square icon of `size` pixels; white shapes (to be tinted by the image colour) except the coin.
    // One shared sprite per kind, size and colour (painted on first use).
    static std::shared_ptr<UiSprite> Icon(IconKind kind, int size, Color color = Color::White());

private:
    static std::shared_ptr<UiSprite> PaintIcon(IconKind kind, int size, Color color);
};

} // namespace Velmora::Engine::UI
