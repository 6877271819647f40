/*
 * Builds the switch from two alternative looks on one track and keeps the right one showing. The
 * green half carries its own knob at the right; a separate knob at the left stands for off. The
 * toggle and the look sit together on the track's object, and the look polls the toggle in late
 * update, so a change made from code shows as well as a tap.
 */
#include "Code/UI/Helpers/SwitchToggle.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {
// Shows the lit half (green track, knob on the right) while the toggle is on, whoever set it.
class SwitchToggleLook : public Engine::Component {
public:
    Engine::Handle<Toggle> m_Toggle;
    Engine::Handle<Engine::SceneObject> m_On;
    Engine::Handle<Engine::SceneObject> m_Off;

protected:
    void OnLateUpdate() override {
        Toggle* toggle = m_Toggle.Get();
        if (!toggle) return;
        if (auto* on = m_On.Get(); on && on->ActiveSelf() != toggle->IsOn()) on->SetActive(toggle->IsOn());
        // Equal states mean the off knob is stale, as it must be the opposite of the toggle.
        if (auto* off = m_Off.Get(); off && off->ActiveSelf() == toggle->IsOn()) off->SetActive(!toggle->IsOn());
    }
};
} // namespace

Toggle* SwitchToggle::Build(RectTransform* rt, const std::string& caption, float fontSize) {
    // The 220 units kept free at the right hold the 180-wide track and a gap of 40.
    auto* label = ViewKit::Box("Caption", rt, {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {-220, 0});
    label->SetPivot({0, 0.5f});
    label->SetAnchoredPosition({0, 0});
    ViewKit::Text(label, caption, fontSize, Palette::TEXT_DARK, TextAnchor::MiddleLeft, true);
    auto* track = ViewKit::Box("Track", rt, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {180, 90});
    Image* trackImage = ViewKit::Panel(track, Palette::PANEL_SHADE, 45, false);
    auto* on = ViewKit::Box("On", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    ViewKit::Panel(on, Palette::BUTTON_GREEN, 45, false)->SetRaycastTarget(false);
    // A 74-unit knob in a 90-unit track leaves 8 units above and below, matching the 8 at its
    // side.
    auto* knobOn = ViewKit::Box("Knob", on, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-8, 0}, {74, 74});
    ViewKit::Panel(knobOn, Palette::TEXT_LIGHT, 37, false)->SetRaycastTarget(false);
    auto* knobOff = ViewKit::Box("KnobOff", track, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 0}, {74, 74});
    ViewKit::Panel(knobOff, Palette::TEXT_LIGHT, 37, false)->SetRaycastTarget(false);
    auto* toggle = track->Owner().AddComponent<Toggle>();
    toggle->SetTargetGraphic(trackImage);
    auto* look = track->Owner().AddComponent<SwitchToggleLook>();
    look->m_Toggle = toggle;
    look->m_On = &on->Owner();
    look->m_Off = &knobOff->Owner();
    return toggle;
}

} // namespace Velmora::UI
