#pragma once
#include <vector>

#include "Code/UI/Views/PromoPopupView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Code/UI/Elements/LockableProductRenderer.h"
#include "Code/UI/Elements/ProductRenderer.h"

namespace Velmora::UI {

// The shared look of the promotion popups: a dimmed screen, a tall panel with the title ribbon, a close
// control, and one product slot per product side by side (or stacked, for the tiers).
struct PromoPopupTemplate {
    std::vector<Elements::LockableProductRenderer*> slots;

    // Builds the frame and `count` slots on `root`, then adds the view of type T wired to the title.
    template <class T>
    static T* Make(Engine::SceneObject& root, int count, bool stacked, PromoPopupTemplate& out) {
        BuildFrame(root, count, stacked, out);
        auto* view = root.AddComponent<T>();
        view->m_LabelTitle = out.title;
        WireClose(out, view);
        return view;
    }

    Engine::UI::Label* title = nullptr;
    Engine::UI::Button* close = nullptr;

private:
    static void BuildFrame(Engine::SceneObject& root, int count, bool stacked, PromoPopupTemplate& out);
    static void WireClose(PromoPopupTemplate& out, UIView* view);
};

} // namespace Velmora::UI
