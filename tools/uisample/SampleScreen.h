/*
 * Builds a static rewards screen from a few small helpers. Box() makes a placed rectangle, and
 * Panel(), Text() and Icon() each add one graphic to a rectangle they are given; CheckToggle() and
 * PillButton() combine these into controls. Build() stacks the parts from the top and bottom edges
 * of one panel, and layout groups place the reward rows and the settings. No callbacks are
 * attached here, so a caller that wants the controls to act has to find them under the returned
 * canvas.
 */
#pragma once
// A sample screen of the UI toolkit: a rounded panel with a title, a masked scroll list of reward rows,
// toggles, a slider, rich text and buttons. Built by the headless sample-screen test (which writes a PNG)
// and usable from any scene for a look at the toolkit in the window.
#include <string>

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::Tools::UiSample {

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;

// The rich text in Build() repeats some of these colours in hex: #E8A317 is ACCENT (232, 163, 23),
// #4CAF50 is GREEN and #4285F4 is BLUE. Change both places together.
struct Palette {
    static constexpr Color BACKGROUND = Color::RGBA8(30, 42, 68);
    static constexpr Color PANEL = Color::RGBA8(247, 244, 238);
    static constexpr Color ROW = Color::RGBA8(255, 255, 255);
    static constexpr Color INK = Color::RGBA8(44, 52, 72);
    static constexpr Color MUTED = Color::RGBA8(120, 128, 146);
    static constexpr Color ACCENT = Color::RGBA8(232, 163, 23);
    static constexpr Color GREEN = Color::RGBA8(76, 175, 80);
    static constexpr Color BLUE = Color::RGBA8(66, 133, 244);
    static constexpr Color TRACK = Color::RGBA8(222, 218, 210);
};

// `size` is relative to the anchors: where they coincide it is the size itself, where they are
// apart it is added to the span between them. With anchors 0 to 1, a width of -120 means 120
// narrower than the parent.
inline RectTransform* Box(const char* name, RectTransform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                          Vector2 pos, Vector2 size) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// The sprite is drawn just large enough for its corners and then sliced, so one small square fits
// a rectangle of any larger size. Radius 26 gives 26 * 2 + 24 = 76 pixels; radius 48 with a shadow
// gives 96 + 24 + 36 = 156. The fill is white so that the image's colour alone decides the tint.
inline Image* Panel(RectTransform* rt, Color color, float radius, bool shadow = false) {
    UiShapes::PanelStyle s;
    s.width = s.height = static_cast<int>(radius * 2 + 24 + (shadow ? 36 : 0));
    s.radius = radius;
    s.fill = Color::White();
    if (shadow) {
        s.shadow = Color{0, 0, 0, 0.35f};
        s.shadowBlur = 14;
        s.shadowOffsetY = 6;
    }
    auto* img = rt->Owner().AddComponent<Image>();
    img->SetSprite(UiShapes::RoundedPanel(s));
    img->SetType(Image::Type::Sliced);
    img->SetColor(color);
    return img;
}

inline Label* Text(RectTransform* rt, const std::string& text, float size, Color color, TextAnchor align,
                   bool bold = false) {
    auto* l = rt->Owner().AddComponent<Label>();
    l->SetText(text);
    l->SetFontSize(size);
    l->SetColor(color);
    l->SetAlignment(align);
    l->SetBold(bold);
    // A caption must not take the press meant for the button or toggle beneath it.
    l->SetRaycastTarget(false);
    return l;
}

// With `pixels` at 0 the sprite's resolution comes from the width in SizeDelta. That works only if
// the left and right anchors coincide; a stretched rectangle has to pass its pixel size, as
// CheckToggle() does.
inline Image* Icon(RectTransform* rt, IconKind kind, Color color, int pixels = 0) {
    auto* img = rt->Owner().AddComponent<Image>();
    img->SetSprite(UiShapes::Icon(kind, pixels > 0 ? pixels : static_cast<int>(rt->SizeDelta().x)));
    img->SetColor(color);
    img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
    return img;
}

inline Toggle* CheckToggle(RectTransform* parent, const char* name, const std::string& caption, bool on) {
    auto* row = RectTransform::Create(name, parent);
    // The height takes effect through the parent's layout group, so `parent` needs one that
    // controls its children's height.
    row->Owner().AddComponent<LayoutElement>()->preferredHeight = 72;
    auto* box = Box("Box", row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {64, 64});
    Panel(box, Palette::TRACK, 14);
    auto* toggle = row->Owner().AddComponent<Toggle>();
    // Finds the image that Panel() has just added to the box, so it has to come after that call.
    toggle->SetTargetGraphic(box->Owner().GetComponent<Image>());
    auto* check = Box("Check", box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-12, -12});
    // The mark is stretched over the 64 unit box less 12, which makes 52. Its SizeDelta is -12, so
    // the 52 is passed by hand.
    Image* mark = Icon(check, IconKind::Check, Palette::GREEN, 52);
    toggle->SetCheckGraphic(mark);
    // Set once the check graphic is known, and without notifying, as this is the starting state
    // and not a user's change.
    toggle->SetIsOnWithoutNotify(on);
    // The caption starts at 88, the 64 of the box plus a gap of 24, and is narrower by the same 88
    // so that it ends at the row's right edge.
    auto* label = Box("Caption", row, {0, 0}, {1, 1}, {0, 0.5f}, {88, 0}, {-88, 0});
    Text(label, caption, 38, Palette::INK, TextAnchor::MiddleLeft);
    // The whole row is the hit area.
    auto* hit = row->Owner().AddComponent<Image>();
    // Invisible, but still a raycast target, unlike the graphics made by Text() and Icon().
    hit->SetColor(Color::Clear());
    return toggle;
}

inline Button* PillButton(RectTransform* rt, const std::string& caption, Color color) {
    Image* bg = Panel(rt, color, 44, true);
    auto* b = rt->Owner().AddComponent<Button>();
    b->SetTargetGraphic(bg);
    auto* label = Box("Caption", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 3}, {});
    Text(label, caption, 44, Color::White(), TextAnchor::MiddleCenter, true);
    return b;
}

// Builds the screen under a new root canvas and returns it.
inline Canvas* Build() {
    auto* root = SceneObject::Create("SampleCanvas");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingLayerName("UI_1");
    // Fetched after the Canvas is added, and used unchecked as the parent of the background, the
    // panel and the footer.
    auto* rootRt = root->GetComponent<RectTransform>();

    auto* bg = Box("Background", rootRt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    bg->Owner().AddComponent<Image>()->SetColor(Palette::BACKGROUND);

    // Leaves 60 units free at each side. The height is 360 less than the canvas and the centre is
    // 20 lower, so 200 stay free above and 160 below; the footer uses 70 to 130 of the latter.
    auto* panel = Box("Panel", rootRt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -20}, {-120, -360});
    Panel(panel, Palette::PANEL, 48, true);

    auto* title = Box("Title", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -56}, {-120, 90});
    Text(title, "Daily <color=#E8A317>Rewards</color>", 68, Palette::INK, TextAnchor::MiddleCenter, true);

    // The centre lies 24 units in from the panel's corner and the button is 96 wide, so it sticks
    // out by 48 - 24 = 24 on both sides.
    auto* close = Box("Close", panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-24, -24}, {96, 96});
    Image* closeBg = close->Owner().AddComponent<Image>();
    closeBg->SetSprite(UiShapes::Icon(IconKind::Circle, 96));
    closeBg->SetColor(Color::RGBA8(228, 87, 76));
    close->Owner().AddComponent<Button>()->SetTargetGraphic(closeBg);
    Icon(Box("Cross", close, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {52, 52}), IconKind::Close, Color::White());

    auto* intro = Box("Intro", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -160}, {-120, 110});
    Text(intro,
         "Come back every day: rewards grow each day in a row, and the <b>seventh day</b> gives a "
         "<color=#4285F4>chest</color>.",
         34, Palette::MUTED, TextAnchor::UpperLeft);

    // Scroll list.
    auto* viewport = Box("Viewport", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -290}, {-80, 760});
    viewport->Owner().AddComponent<Image>()->SetColor(Color::RGBA8(236, 232, 224));
    viewport->Owner().AddComponent<RectMask>();
    auto* scroll = viewport->Owner().AddComponent<ScrollView>();
    scroll->horizontal = false;
    // Anchored and pivoted at the top with no height of its own: the size fitter below sets the
    // height, and the content grows downwards. Eight rows of 128, seven gaps of 16 and 40 of
    // padding make 1176, against a viewport of 760, so 416 are left to scroll.
    auto* content = Box("Content", viewport, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0});
    auto* column = content->Owner().AddComponent<VerticalLayoutGroup>();
    column->padding = {20, 20, 20, 20};
    column->spacing = 16;
    column->childControlWidth = column->childControlHeight = true;
    // Keeps the rows at their preferred height instead of sharing out spare space among them.
    column->childForceExpandHeight = false;
    content->Owner().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->SetContent(content);

    const IconKind icons[] = {IconKind::Coin, IconKind::Star, IconKind::Heart, IconKind::Coin, IconKind::Plus,
                              IconKind::Star, IconKind::Coin, IconKind::Heart};
    const Color iconColors[] = {Color::White(), Palette::ACCENT, Color::RGBA8(228, 87, 76), Color::White(),
                                Palette::GREEN, Palette::ACCENT, Color::White(), Color::RGBA8(228, 87, 76)};
    // The count has to match both arrays above, which are read by the same index. Row 2 plays the
    // current day: rows 0 and 1 read "Done", row 2 "Claim" and the later ones "Soon".
    for (int i = 0; i < 8; ++i) {
        auto* row = RectTransform::Create("Row", content);
        row->Owner().AddComponent<LayoutElement>()->preferredHeight = 128;
        Panel(row, i == 2 ? Color::RGBA8(255, 246, 222) : Palette::ROW, 26);
        Icon(Box("Icon", row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {28, 0}, {84, 84}), icons[i], iconColors[i]);
        // The text starts at 136, which is 28 + 84 for the icon plus a gap of 24. The 200 kept
        // free on the right hold the button's 160, its margin of 24 and a gap of 16.
        auto* label = Box("Text", row, {0, 0}, {1, 1}, {0, 0.5f}, {136, 0}, {-136 - 200, 0});
        Text(label,
             "Day " + std::to_string(i + 1) + "  <color=#E8A317><b>" + std::to_string(100 * (i + 1)) +
                 "</b></color> coins" + (i == 2 ? "  <size=28><color=#4CAF50>today</color></size>" : ""),
             40, Palette::INK, TextAnchor::MiddleLeft);
        auto* claim = Box("Claim", row, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {160, 76});
        Image* cbg = Panel(claim, i < 2 ? Palette::TRACK : i == 2 ? Palette::GREEN : Palette::BLUE, 38);
        claim->Owner().AddComponent<Button>()->SetTargetGraphic(cbg);
        Text(Box("Caption", claim, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 2}, {}), i < 2 ? "Done" : i == 2 ? "Claim" : "Soon",
             32, i < 2 ? Palette::MUTED : Color::White(), TextAnchor::MiddleCenter, true);
    }

    // Settings: toggles and a slider.
    auto* settings = Box("Settings", panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 250}, {-120, 250});
    // Two toggles of 72, the slider row of 60 and two gaps of 14 make 232, which fits the 250 of
    // this box. The box spans 250 to 500 from the panel's bottom and the list ends 1050 below its
    // top, so the panel needs a height of at least 1550 to keep them apart.
    auto* sv = settings->Owner().AddComponent<VerticalLayoutGroup>();
    sv->spacing = 14;
    sv->childControlWidth = sv->childControlHeight = true;
    sv->childForceExpandHeight = false;
    CheckToggle(settings, "Music", "Music", true);
    CheckToggle(settings, "Hints", "Show hints", false);
    auto* sliderRow = RectTransform::Create("Volume", settings);
    sliderRow->Owner().AddComponent<LayoutElement>()->preferredHeight = 60;
    auto* track = Box("Track", sliderRow, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-40, 18});
    Panel(track, Palette::TRACK, 9);
    auto* fill = Box("Fill", track, {0, 0}, {0.6f, 1}, {0, 0.5f}, {}, {});
    Panel(fill, Palette::BLUE, 9);
    // Inset by the same 40 as the track, so that a given fraction falls at the same x for the fill
    // and the handle.
    auto* handleArea = Box("HandleArea", sliderRow, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-40, 0});
    auto* handle = Box("Handle", handleArea, {0.6f, 0}, {0.6f, 1}, {0.5f, 0.5f}, {}, {56, 0});
    Image* knob = handle->Owner().AddComponent<Image>();
    knob->SetSprite(UiShapes::Icon(IconKind::Circle, 56));
    knob->SetColor(Color::White());
    knob->SetPreserveAspect(true);
    auto* slider = sliderRow->Owner().AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetTargetGraphic(knob);
    // Agrees with the 0.6 in the anchors of the fill and the handle, and comes after both have
    // been handed to the slider.
    slider->SetValue(0.6f);
    // A transparent image over the whole row, 60 high, so the slider can be caught beyond its 18
    // unit track.
    sliderRow->Owner().AddComponent<Image>()->SetColor(Color::Clear());

    auto* claimAll = Box("ClaimAll", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 80}, {560, 120});
    PillButton(claimAll, "Claim all", Palette::GREEN);

    auto* footer = Box("Footer", rootRt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 70}, {-120, 60});
    Text(footer, "Next reward in <b>05:42:10</b>", 36, Color::RGBA8(200, 208, 228), TextAnchor::MiddleCenter);
    return canvas;
}

} // namespace Velmora::Tools::UiSample
