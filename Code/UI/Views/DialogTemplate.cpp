/*
 * Builds the common dialog frame on a given root object and hands back its root, panel and canvas
 * group for the caller to fill.
 */
#include "Code/UI/Views/DialogTemplate.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/UIViewAnimator.h"

namespace Velmora::UI {

DialogTemplate DialogTemplate::Make(Engine::SceneObject& root, Engine::Vector2 panelSize, float entry) {
    DialogTemplate t = MakeParts(root, panelSize, entry);
    // The animator goes on after MakeParts has set up the group and panel; MakeWith keeps the same
    // order.
    root.AddComponent<UIViewAnimator>();
    return t;
}

DialogTemplate DialogTemplate::MakeParts(Engine::SceneObject& root, Engine::Vector2 panelSize, float entry) {
    DialogTemplate t;
    t.root = ViewKit::FullScreenRoot(root);
    t.group = root.AddComponent<Engine::UI::CanvasGroup>();
    ViewKit::Dim(t.root);
    t.panel = ViewKit::Centred("Panel", t.root, {0, 0}, panelSize);
    ViewKit::Panel(t.panel, Graphics::Palette::PANEL, 48, true);
    // A gold rule along the top edge ties the dialogs to the table's accent.
    auto* rule = ViewKit::Box("Rule", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -58}, {140, 10});
    ViewKit::Panel(rule, Graphics::Palette::ACCENT_GOLD, 5, false)->SetRaycastTarget(false);
    // "Panel" names the box created above, so the two strings must change together.
    ViewKit::AddDialogAnimation(root, *t.group, "Panel", entry);
    return t;
}

} // namespace Velmora::UI
