#pragma once
#include "Code/Startup/PrivacyGateViewModel.h"
#include "Code/UI/UIView.h"

namespace Velmora::UI {

// The links the gate offers (the start-up's model).
using PrivacyGateViewModel = Velmora::PrivacyGateViewModel;

// Shown after the services until the privacy policy has been accepted once: two links, opened in the
// system browser through the engine's link opener (the gate stays open), and an accept button that closes
// the gate, which ends the start-up's wait and records the acceptance.
class PrivacyGateView : public UIViewOf<PrivacyGateViewModel> {
public:
    void UIEvent_OnTermsOfUseButtonPress();
    void UIEvent_OnPrivacyPolicyButtonPress();
    // Accepting is closing the gate; the press is logged as it is taken.
    void UIEvent_OnAcceptButtonPress();

    static PrivacyGateView* BuildTemplate(Engine::SceneObject& root);
    // Seconds of the gate's entry (the other dialogs take ViewKit::DIALOG_ENTRY).
    static constexpr float GATE_ENTRY = 0.16f;

protected:
    void OnViewLoaded(const PrivacyGateViewModel&) override {}
};

} // namespace Velmora::UI
