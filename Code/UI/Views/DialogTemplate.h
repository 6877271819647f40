#pragma once
#include "Code/UI/Helpers/ViewKit.h"

namespace Velmora::UI {

// The shared frame of the generic dialogs: a dim over the screen, a centred rounded panel, a canvas group
// on the root and the pop-in/out animation. Builders fill the panel.
struct DialogTemplate {
    Engine::UI::RectTransform* root = nullptr;
    Engine::UI::RectTransform* panel = nullptr;
    Engine::UI::CanvasGroup* group = nullptr;

    // `entry`: the length of the pop-in, in seconds.
    static DialogTemplate Make(Engine::SceneObject& root, Engine::Vector2 panelSize, float entry = ViewKit::DIALOG_ENTRY);
    // As Make, with the view's own animator (a UIViewAnimator) in place of the plain one.
    template <class Animator>
    static DialogTemplate MakeWith(Engine::SceneObject& root, Engine::Vector2 panelSize) {
        DialogTemplate t = MakeParts(root, panelSize);
        root.AddComponent<Animator>();
        return t;
    }

private:
    static DialogTemplate MakeParts(Engine::SceneObject& root, Engine::Vector2 panelSize, float entry = ViewKit::DIALOG_ENTRY);
};

} // namespace Velmora::UI
