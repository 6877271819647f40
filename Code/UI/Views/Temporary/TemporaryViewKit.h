#pragma once
// Building blocks of the temporary level-road views: boxes, rounded panels, labels and pill buttons in the
// game's palette. One place for their look so the temporary views read as one design.
#include <functional>
#include <memory>
#include <string>

#include "Code/Graphics/Palette.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeArea.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI::Temporary {

namespace Kit {
using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;
namespace P = Velmora::Graphics::Palette;

inline constexpr Color INK = Color::RGBA8(44, 52, 60);
inline constexpr Color SHADE = Color{0, 0, 0, 0.55f};

// A root canvas on its own object; sorting order keeps popups above the HUD and the curtain above all.
inline Canvas* RootCanvas(const char* name, int order) {
    auto* root = SceneObject::Create(name);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingLayerName("UI_1");
    canvas->SetSortingOrder(order);
    return canvas;
}

inline RectTransform* Box(const char* name, RectTransform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                          Vector2 pos, Vector2 size) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

inline RectTransform* Centered(const char* name, RectTransform* parent, Vector2 pos, Vector2 size) {
    return Box(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
}

inline RectTransform* Fill(const char* name, RectTransform* parent) {
    return Box(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
}

// Panel sprites are shared per radius and shadow (white, tinted by the image colour).
inline std::shared_ptr<UiSprite> PanelSprite(float radius, bool shadow) {
    UiShapes::PanelStyle s;
    s.width = s.height = static_cast<int>(radius * 2 + 24 + (shadow ? 36 : 0));
    s.radius = radius;
    s.fill = Color::White();
    if (shadow) {
        s.shadow = Color{0, 0, 0, 0.35f};
        s.shadowBlur = 14;
        s.shadowOffsetY = 6;
    }
    return UiShapes::SharedRoundedPanel(s);
}

inline Image* Panel(RectTransform* rt, Color color, float radius, bool shadow = false) {
    auto* img = rt->Owner().AddComponent<Image>();
    img->SetSprite(PanelSprite(radius, shadow));
    img->SetType(Image::Type::Sliced);
    img->SetColor(color);
    return img;
}

inline Image* Flat(RectTransform* rt, Color color) {
    auto* img = rt->Owner().AddComponent<Image>();
    img->SetColor(color);
    return img;
}

inline Label* Text(RectTransform* rt, const std::string& text, float size, Color color,
                   TextAnchor align = TextAnchor::MiddleCenter, bool bold = false) {
    auto* l = rt->Owner().AddComponent<Label>();
    l->SetText(text);
    l->SetFontSize(size);
    l->SetColor(color);
    l->SetAlignment(align);
    l->SetBold(bold);
    l->SetRaycastTarget(false);
    return l;
}

inline Button* PillButton(RectTransform* rt, const std::string& caption, Color color, std::function<void()> onClick,
                          float fontSize = 44) {
    Image* bg = Panel(rt, color, 40, true);
    auto* b = rt->Owner().AddComponent<Button>();
    b->SetTargetGraphic(bg);
    auto* label = Box("Caption", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 3}, {});
    Text(label, caption, fontSize, Color::White(), TextAnchor::MiddleCenter, true);
    if (onClick) b->onClick.Add(std::move(onClick));
    return b;
}

// A modal popup: a shade over the screen that swallows taps, and a cream panel of `size` in the centre.
inline RectTransform* Popup(Canvas* canvas, Vector2 size) {
    auto* root = canvas->Owner().GetComponent<RectTransform>();
    auto* shade = Fill("Shade", root);
    shade->Owner().AddComponent<ScreenFill>();
    Flat(shade, SHADE);
    auto* panel = Centered("Panel", root, {}, size);
    Panel(panel, P::ACCENT_CREAM, 48, true);
    return panel;
}
} // namespace Kit

} // namespace Velmora::UI::Temporary
