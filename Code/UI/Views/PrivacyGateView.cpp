#include "Code/UI/Views/PrivacyGateView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/UrlOpener.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

PrivacyGateView* PrivacyGateView::BuildTemplate(Engine::SceneObject& root) {
    // The first screen a new player meets, and the one the start-up waits on: it pops in a little quicker
    // than the other dialogs.
    DialogTemplate t = DialogTemplate::Make(root, {920, 1180}, GATE_ENTRY);
    // The gate stands on the table's own backdrop: the launch screen's logo and loading line are not left
    // showing through its dim.
    ViewKit::Backdrop(t.root)->Owner().SetSiblingIndex(0);
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -80}, {-100, 110});
    ViewKit::Text(title, "Welcome to Velmora", 64, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* body = ViewKit::Box("Body", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -210}, {-130, 330});
    ViewKit::Text(body,
                  "Before you deal your first hand, please take a moment to read how we look after your game "
                  "and your data.",
                  42, Palette::TEXT_MUTED, TextAnchor::MiddleCenter);
    auto* terms = ViewKit::Box("TermsOfUseButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 520}, {640, 120});
    auto* privacy = ViewKit::Box("PrivacyPolicyButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 370}, {640, 120});
    auto* accept = ViewKit::Box("AcceptButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 80}, {640, 160});
    auto* view = root.AddComponent<PrivacyGateView>();
    ViewKit::OnClick(ViewKit::PillButton(terms, "Terms of Use", Palette::PANEL_SHADE, 44, nullptr, Palette::BUTTON_BLUE),
                     view, &PrivacyGateView::UIEvent_OnTermsOfUseButtonPress);
    ViewKit::OnClick(
        ViewKit::PillButton(privacy, "Privacy Policy", Palette::PANEL_SHADE, 44, nullptr, Palette::BUTTON_BLUE), view,
        &PrivacyGateView::UIEvent_OnPrivacyPolicyButtonPress);
    ViewKit::OnClick(ViewKit::PillButton(accept, "Accept & Play", Palette::BUTTON_GREEN, 58), view,
                     &PrivacyGateView::UIEvent_OnAcceptButtonPress);
    return view;
}

void PrivacyGateView::UIEvent_OnTermsOfUseButtonPress() { Engine::UrlOpener::Open(ViewModel().TermsOfUseURL); }
void PrivacyGateView::UIEvent_OnPrivacyPolicyButtonPress() { Engine::UrlOpener::Open(ViewModel().PrivacyPolicyURL); }

void PrivacyGateView::UIEvent_OnAcceptButtonPress() {
    Engine::Log::Info("[PrivacyGateView] accept pressed");
    Close();
}

} // namespace Velmora::UI
