/*
 * Builds a dialog with a title, a message and one button on the shared dialog template, and opens
 * it through the view controller; the button does nothing but close the view.
 */
#include "Code/Restoration/Views/RestorationOutOfContentView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Button.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

RestorationOutOfContentView* RestorationOutOfContentView::BuildTemplate(SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {860, 720});
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {-100, 110});
    ViewKit::Text(title, "All restored", 66, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* text = ViewKit::Box("Text", t.panel, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 20}, {-140, 200});
    ViewKit::Text(text, "There is nothing left to restore for now. Keep playing levels to collect tokens!", 40, Palette::TEXT_MUTED);
    auto* view = root.AddComponent<RestorationOutOfContentView>();
    auto* ok = ViewKit::Box("Ok", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {460, 140});
    // The click callback holds a handle, not the raw pointer, so a press that arrives after the
    // view is destroyed finds nothing and does nothing.
    Handle<RestorationOutOfContentView> self(view);
    ViewKit::PillButton(ok, "OK", Palette::BUTTON_GREEN, 58)->onClick.Add([self] {
        if (auto* v = self.Get()) v->Close();
    });
    return view;
}

// The 0 only fills the view's int model, which OnViewLoaded ignores.
RestorationOutOfContentView* RestorationOutOfContentView::Create() { return UIViewController::CreateView<RestorationOutOfContentView>(0); }

} // namespace Velmora::UI
