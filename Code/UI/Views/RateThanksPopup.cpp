/*
 * Builds a small thank-you dialog with a heart, two lines of text and an OK button that closes it;
 * it takes no model and reports no result, so its opener has nothing to wait for.
 */
#include "Code/UI/Views/RateThanksPopup.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/UI/Views/HubView.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

RateThanksPopup* RateThanksPopup::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {860, 640});
    auto* heart = ViewKit::Box("Heart", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -170}, {140, 140});
    auto* img = heart->Owner().AddComponent<Image>();
    img->SetSprite(UiShapes::Icon(IconKind::Heart, 140, Palette::ACCENT_CORAL));
    // The heart is a picture and must not catch presses.
    img->SetRaycastTarget(false);
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -270}, {-100, 100});
    ViewKit::Text(title, "Thank you!", 64, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* text = ViewKit::Box("Detail", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -370}, {-140, 80});
    ViewKit::Text(text, "Your support means a lot to us.", 42, Palette::TEXT_MUTED);
    // The component has to exist before the button is wired, as the click handler is bound to it.
    auto* view = root.AddComponent<RateThanksPopup>();
    auto* ok = ViewKit::Box("CloseButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {440, 140});
    ViewKit::OnClick(ViewKit::PillButton(ok, "OK", Palette::BUTTON_BLUE, 56), view, &RateThanksPopup::UIEvent_OnCloseButtonPressed);
    return view;
}

void RateThanksPopup::OnPrepareView() {
    HubView* hub = nullptr;
    // Without an open hub there is no view space to override, and the popup is shown without that
    // step.
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<RateThanksPopup>(this);
}

} // namespace Velmora::UI
