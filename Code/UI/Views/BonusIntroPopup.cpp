/*
 * Builds the bonus level notice in code and, while preparing the view, asks a hub in the view
 * stack to make room for it. BuildTemplate stacks title, stars, message and button on a dialog
 * panel, and the button leads to Close().
 */
#include "Code/UI/Views/BonusIntroPopup.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/UI/Views/HubView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

void BonusIntroPopup::OnPrepareView() {
    HubView* hub = nullptr;
    // With no hub in the stack the request is skipped and the popup opens all the same.
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<BonusIntroPopup>(this);
}

BonusIntroPopup* BonusIntroPopup::BuildTemplate(SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {880, 820});
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -84}, {-100, 110});
    ViewKit::Text(title, "Bonus Levels", 64, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);

    // Three gold stars, the middle one raised and larger.
    auto* stars = ViewKit::Box("Stars", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -290}, {520, 200});
    // Offsets are from the centre of the stars box. The middle star reaches 84 to each side (168 /
    // 2) and its neighbours begin at 88 (150 - 124 / 2), so a larger size here soon makes them
    // overlap.
    const struct {
        float x, y, size;
    } places[] = {{-150, -14, 124}, {0, 12, 168}, {150, -14, 124}};
    for (const auto& p : places) {
        auto* starRt = ViewKit::Centred("Star", stars, {p.x, p.y}, {p.size, p.size});
        auto* image = starRt->Owner().AddComponent<Engine::UI::Image>();
        // The icon is requested at the size of its box, so the larger star gets its own larger
        // sprite.
        image->SetSprite(UiShapes::Icon(IconKind::Star, static_cast<int>(p.size), Palette::ACCENT_GOLD));
        image->SetRaycastTarget(false);
    }

    auto* message = ViewKit::Box("Message", t.panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -110}, {-140, -620});
    ViewKit::Text(message, "You have finished every level!\nBonus levels are next: keep playing for more.", 42,
                  Palette::TEXT_MUTED, TextAnchor::MiddleCenter);

    auto* button = ViewKit::Box("Button", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {460, 140});
    // The view component has to exist before the button, which takes it as the target of the
    // click.
    auto* view = root.AddComponent<BonusIntroPopup>();
    ViewKit::OnClick(ViewKit::PillButton(button, "Play", Palette::BUTTON_GREEN, 56), view, &BonusIntroPopup::UIEvent_OnButtonPressed);
    return view;
}

} // namespace Velmora::UI
