#pragma once
#include "Code/UI/Helpers/ViewKit.h"

namespace Velmora::UI {

// The shared frame of the generic dialogs: a dim over the screen, a centred rounded panel, a canvas group
// on the root and the pop-in/out animation. Builders fill the panel.
struct DialogTemplate {
    Engine::UI::RectTransform* root = nullptr;
    Engine::UI::RectTransform* panel = nullptr;
    Engine::UI::CanvasGroup* group = nullptr;

    static DialogTemplate Make(Engine::SceneObject& root, Engine::Vector2 panelSize);
    // As Make, with an entry of its own length (seconds).
    static DialogTemplate Make(Engine::SceneObject& root, Engine::Vector2 panelSize, float entry);
    // As Make, with the view's own animator (a UIViewAnimator) in place of the plain one.
    template <class Animator>
    static DialogTemplate MakeWith(Engine::SceneObject& root, Engine::Vector2 panelSize) {
        DialogTemplate t = MakeParts(root, panelSize);
        root.AddComponent<Animator>();
        return t;
    }

private:
    static DialogTemplate MakeParts(Engine::SceneObject& root, Engine::Vector2 panelSize, float entry = DEFAULT_ENTRY);
    static constexpr float DEFAULT_ENTRY = 0.22f;
};

} // namespace Velmora::UI
