#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/WeakReference.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::Engine {
class Animator;
class Image;
}

namespace Velmora::UI::ViewKit {

// The building blocks every view template is made of: one palette (Graphics::Palette), one font, rounded
// panels, pill buttons and a dimmed backdrop, at reference resolution (1080 × 1920 canvas units).

// A root canvas on an object of its own, on the UI sorting layer at `order` (for screens that live outside
// the view manager's canvas, such as the level editor's status bar).
Engine::UI::Canvas* RootCanvas(const char* name, int order);
// Makes a template's root fill its parent (the view manager's canvas) and returns its rect.
Engine::UI::RectTransform* FullScreenRoot(Engine::SceneObject& root);
Engine::UI::RectTransform* Box(const char* name, Engine::UI::RectTransform* parent, Engine::Vector2 anchorMin,
                               Engine::Vector2 anchorMax, Engine::Vector2 pivot, Engine::Vector2 position,
                               Engine::Vector2 size);
// A child centred on its parent's centre at `position`.
Engine::UI::RectTransform* Centred(const char* name, Engine::UI::RectTransform* parent, Engine::Vector2 position,
                                   Engine::Vector2 size);
Engine::UI::RectTransform* Fill(const char* name, Engine::UI::RectTransform* parent);

// A rounded panel with a soft shadow (sliced, so any size stays crisp).
Engine::UI::Image* Panel(Engine::UI::RectTransform* rt, Engine::Color color, float radius, bool shadow = true);
Engine::UI::Label* Text(Engine::UI::RectTransform* rt, const std::string& text, float size, Engine::Color color,
                        Engine::UI::TextAnchor align = Engine::UI::TextAnchor::MiddleCenter, bool bold = false);
// A pill button with a bold caption; the caption's label is returned through `caption` when asked.
Engine::UI::Button* PillButton(Engine::UI::RectTransform* rt, const std::string& text, Engine::Color color,
                               float fontSize = 52, Engine::UI::Label** caption = nullptr,
                               Engine::Color textColor = Engine::Color::White());
// A picture that keeps its aspect and lets taps through.
Engine::UI::Image* Picture(Engine::UI::RectTransform* rt, std::shared_ptr<Engine::UI::UiSprite> sprite);
// A full-screen dim that swallows taps on what lies beneath.
Engine::UI::Image* Dim(Engine::UI::RectTransform* parent);
// The table felt behind the start-up screens.
Engine::UI::Image* Backdrop(Engine::UI::RectTransform* parent);
// A fan of a few cards, for the title screens.
void CardFan(Engine::UI::RectTransform* parent, Engine::Vector2 centre, float scale);
// The game's name as a logo: a gold title over a soft shadow, with a small subtitle.
void Logo(Engine::UI::RectTransform* parent, Engine::Vector2 centre, float size);

std::shared_ptr<Engine::UI::UiSprite> SpriteOf(const Engine::Image& image);
// A picture of `width` × `height` painted when it is drawn and let go once uploaded (no copy is kept
// between draws): for art kept for the process or shown now and then. `paint` must paint the same picture
// each time.
std::shared_ptr<Engine::UI::UiSprite> PaintedSprite(int width, int height, std::function<Engine::Image()> paint);
// As PaintedSprite, for one of the art's square pictures (`paint(size)` paints it at `size` pixels): the
// chest and treasure-map pictures of templates cost nothing until they are shown.
std::shared_ptr<Engine::UI::UiSprite> PaintedSquare(int size, Engine::Image (*paint)(int size));
// The table felt (shared with the table's backdrop).
std::shared_ptr<Engine::UI::UiSprite> BackdropSprite();

// Wires a button to a handler of a component, tied to the component's life so a late click after the view
// is gone is a no-op.
template <class T>
void OnClick(Engine::UI::Button* button, T* target, void (T::*handler)()) {
    button->onClick.Add(Engine::WhileAlive(target, [target, handler] { (target->*handler)(); }));
}

// The dialogs' entry and exit: a state machine with "View Entry" (fade in, panel pops from 0.92) and
// "View Exit" (fade out, panel shrinks a little), driving the root's canvas group. `panel` may be null.
inline constexpr float DIALOG_ENTRY = 0.22f; // seconds
Engine::Animator* AddDialogAnimation(Engine::SceneObject& root, Engine::UI::CanvasGroup& group, const char* panelPath,
                                     float entry = DIALOG_ENTRY, float exit = 0.16f);

} // namespace Velmora::UI::ViewKit
