/*
 * Builds the streak explanation popup in code: a dialog panel with a title, a message and one
 * button wired to the view's close handler.
 */
#include "Code/UI/Views/GameView_Components/StreakMeterPopup.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Views/DialogTemplate.h"

namespace Velmora::UI::Elements {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

StreakMeterPopup* StreakMeterPopup::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {880, 760});
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-100, 110});
    // Insets from the 880x760 panel leave a 760x320 box, from 250 to 570 above the bottom, between
    // the button's top at 210 and the title's lower edge at 580.
    auto* message = ViewKit::Box("Message", t.panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 30}, {-120, -440});
    auto* button = ViewKit::Box("Button", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {460, 140});
    auto* view = root.AddComponent<StreakMeterPopup>();
    ViewKit::Text(title, TITLE, 62, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* text = ViewKit::Text(message, MESSAGE, 40, Palette::TEXT_MUTED, TextAnchor::MiddleCenter);
    text->SetFontSizeRange(28, 40);
    text->SetAutoSize(true);
    ViewKit::OnClick(ViewKit::PillButton(button, "Got it", Palette::BUTTON_GREEN, 54), view, &StreakMeterPopup::UIEvent_OnButtonPressed);
    return view;
}

} // namespace Velmora::UI::Elements
