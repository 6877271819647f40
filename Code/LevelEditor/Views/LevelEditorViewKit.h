/*
 * Builds the editor's controls out of nested rects, coloured panels and labels, on top of the
 * general view kit. The caller makes and places a rect, then passes it to one of the control
 * functions, which adds the engine component to that rect's object, creates the child parts and
 * wires them to the component. The returned pointer is for further setup, such as adding listeners
 * or a starting value. Boxes are described by anchors, pivot, position and a size that is relative
 * to the parent along each stretched axis, which is why many sizes here are negative.
 */
#pragma once
// The editor's tool look: slate panels, small flat keys, one-line fields, toggles and dropdowns, in the
// colours of the editor's context menus. One place for it so every editor view reads as one tool.
#include <functional>
#include <string>

#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"

namespace Velmora::LevelEditor::EditorKit {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Engine::UI::TextAnchor;

// The one colour here given an explicit alpha, so what lies behind a panel shows through a little.
inline constexpr Color PANEL = Color::RGBA8(33, 36, 52, 236);
// Same values as the context menu's default backing, as HIGHLIGHT has those of its highlighted
// backing; they are separate constants, so a change of look has to be made in both places.
inline constexpr Color PANEL_EDGE = Color::RGBA8(43, 45, 66);
inline constexpr Color KEY = Color::RGBA8(64, 70, 98);
inline constexpr Color KEY_ACCENT = Color::RGBA8(72, 150, 112);
inline constexpr Color FIELD = Color::RGBA8(20, 22, 32);
inline constexpr Color TEXT = Color::RGBA8(236, 238, 246);
inline constexpr Color TEXT_DIM = Color::RGBA8(150, 158, 184);
inline constexpr Color HIGHLIGHT = Color::RGBA8(119, 152, 162);

inline RectTransform* Box(const char* name, RectTransform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                          Vector2 position, Vector2 size) {
    return UI::ViewKit::Box(name, parent, anchorMin, anchorMax, pivot, position, size);
}
// A box anchored to the top left of its parent, placed by its top-left corner.
inline RectTransform* TopLeft(const char* name, RectTransform* parent, Vector2 position, Vector2 size) {
    // The caller's y counts downwards while the rect's counts upwards, hence the sign: {10, 20}
    // puts the corner 10 right of and 20 below the parent's top-left corner.
    return Box(name, parent, {0, 1}, {0, 1}, {0, 1}, {position.x, -position.y}, size);
}
inline RectTransform* Stretch(const char* name, RectTransform* parent, float inset = 0) {
    // The inset is taken from both sides, so it counts twice in the size: an inset of 4 gives -8,
    // and a 100 wide parent leaves 92.
    return Box(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * inset, -2 * inset});
}

inline Engine::UI::Image* Panel(RectTransform* rt, Color color = PANEL, float radius = 14, bool shadow = true) {
    return UI::ViewKit::Panel(rt, color, radius, shadow);
}

inline Engine::UI::Label* Text(RectTransform* rt, const std::string& text, float size, Color color = TEXT,
                               TextAnchor align = TextAnchor::MiddleLeft, bool bold = false) {
    return UI::ViewKit::Text(rt, text, size, color, align, bold);
}

// The rect's own panel serves as the button's target graphic. The click handler is optional: an
// empty function is not added, so a key can be made first and given its listener later.
inline Engine::UI::Button* Key(RectTransform* rt, const std::string& caption, Color color = KEY, float size = 22,
                               std::function<void()> onClick = {}) {
    Engine::UI::Image* background = Panel(rt, color, 10, false);
    auto* button = rt->Owner().AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(background);
    Text(Stretch("Caption", rt, 4), caption, size, TEXT, TextAnchor::MiddleCenter, true);
    if (onClick) button->onClick.Add(std::move(onClick));
    return button;
}

// The label has to be attached before the starting text is set, as it is the component that shows
// it. That text goes in without notifying, so filling a field does not look like an edit to
// listeners.
inline Engine::UI::InputField* Field(RectTransform* rt, const std::string& text, float size = 22,
                                     Engine::UI::InputField::ContentType type = Engine::UI::InputField::ContentType::Standard) {
    Engine::UI::Image* background = Panel(rt, FIELD, 8, false);
    auto* field = rt->Owner().AddComponent<Engine::UI::InputField>();
    field->SetTargetGraphic(background);
    field->colors.selected = HIGHLIGHT;
    field->SetContentType(type);
    // Stretched over the field but 20 narrower, leaving a margin of 10 on each side.
    auto* textBox = Box("Text", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0});
    auto* label = Text(textBox, "", size, TEXT, TextAnchor::MiddleLeft);
    label->SetOverflow(Engine::UI::Label::Overflow::Ellipsis);
    field->SetTextComponent(label);
    field->SetTextWithoutNotify(text);
    return field;
}

// A 34 by 34 box at the left, centred vertically, with the caption filling the rest of the rect.
// The toggle starts off, set without notifying; callers apply their own state afterwards.
inline Engine::UI::Toggle* Check(RectTransform* rt, const std::string& caption, float size = 20) {
    auto* toggle = rt->Owner().AddComponent<Engine::UI::Toggle>();
    auto* box = Box("Box", rt, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {34, 34});
    toggle->SetTargetGraphic(Panel(box, FIELD, 8, false));
    // Stretched over the 34 wide box less 12, so the mark is 22 by 22 with a border of 6 all
    // round.
    auto* mark = Box("Checkmark", box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-12, -12});
    auto* check = Panel(mark, KEY_ACCENT, 5, false);
    check->SetRaycastTarget(false);
    toggle->SetCheckGraphic(check);
    // The caption takes clicks too.
    auto* label = Text(Box("Label", rt, {0, 0}, {1, 1}, {0, 0.5f}, {40, 0}, {-40, 0}), caption, size, TEXT);
    label->SetRaycastTarget(true);
    label->SetWordWrapping(false);
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

// The list's row height follows the font size: at 22 a row is 22 * 1.7 = 37.4 high.
inline Engine::UI::Dropdown* Choice(RectTransform* rt, const std::vector<std::string>& options, float size = 22) {
    auto* dropdown = rt->Owner().AddComponent<Engine::UI::Dropdown>();
    dropdown->SetTargetGraphic(Panel(rt, FIELD, 8, false));
    dropdown->listStyle.fontSize = size;
    dropdown->listStyle.itemHeight = size * 1.7f;
    dropdown->listStyle.background = PANEL_EDGE;
    dropdown->listStyle.item = KEY;
    dropdown->listStyle.itemSelected = KEY_ACCENT;
    // In a 200 wide rect the caption is 200 - 48 = 152 wide and runs from 14 to 166, which keeps
    // long options off the right edge where the arrow sits.
    auto* caption = Text(Box("Caption", rt, {0, 0}, {1, 1}, {0, 0.5f}, {14, 0}, {-48, 0}), "", size, TEXT);
    Text(Box("Arrow", rt, {1, 0}, {1, 1}, {1, 0.5f}, {-10, 0}, {28, 0}), "\xE2\x96\xBE", size, TEXT_DIM, TextAnchor::MiddleCenter);
    dropdown->AddOptions(options);
    dropdown->SetCaption(caption);
    return dropdown;
}

// The track and the fill area share one geometry, 10 high and 8 in from each side, so the fill
// covers the track exactly. No value is set here; that and the listeners are left to the caller.
inline Engine::UI::Slider* Bar(RectTransform* rt, float min, float max, bool whole) {
    auto* track = Box("Track", rt, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {-16, 10});
    Panel(track, FIELD, 5, false);
    auto* fillArea = Box("Fill Area", rt, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {-16, 10});
    // Starts with no width at the left end of its area; its extent is the slider's business once
    // it is handed over as the fill rect.
    auto* fill = Box("Fill", fillArea, {0, 0}, {0, 1}, {0, 0.5f}, {}, {0, 0});
    Panel(fill, KEY_ACCENT, 5, false)->SetRaycastTarget(false);
    auto* handleArea = Box("Handle Area", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-16, 0});
    auto* handle = Box("Handle", handleArea, {0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {26, 0});
    auto* knob = Panel(handle, TEXT, 12, true);
    auto* slider = rt->Owner().AddComponent<Engine::UI::Slider>();
    slider->SetTargetGraphic(knob);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetRange(min, max);
    slider->SetWholeNumbers(whole);
    return slider;
}

} // namespace Velmora::LevelEditor::EditorKit
