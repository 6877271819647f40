/*
 * Builds and runs the dialog that tells the player to earn more tokens. Its two buttons both close
 * it, but Play first sets m_LaunchLevelSetup and closes the task log. OnViewUnloaded reads that
 * flag and passes the press on to the hub, so the level set-up is asked for only once this dialog
 * has been unloaded.
 */
#include "Code/Restoration/Views/RestorationExplanationView.h"

#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/UI/Views/HubView.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

RestorationExplanationView* RestorationExplanationView::BuildTemplate(SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {860, 900});
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -90}, {-100, 110});
    ViewKit::Text(title, "Need more tokens", 62, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* iconRt = ViewKit::Centred("Token", t.panel, {0, 130}, {200, 200});
    auto* icon = iconRt->Owner().AddComponent<Engine::UI::Image>();
    icon->SetSprite(Graphics::UIParticleIcons::Sprite("particle.RestorationToken"));
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    auto* message = ViewKit::Box("Message", t.panel, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -90}, {-120, 200});
    ViewKit::Text(message, "Win levels to earn restoration tokens, then spend them here to restore the area.", 42,
                  Palette::TEXT_MUTED, TextAnchor::MiddleCenter);
    auto* play = ViewKit::Box("Play", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {460, 140});
    // The view has to be on the root before the buttons are wired, as both handlers are bound to
    // it.
    auto* view = root.AddComponent<RestorationExplanationView>();
    ViewKit::OnClick(ViewKit::PillButton(play, "Play", Palette::BUTTON_GREEN, 58), view,
                     &RestorationExplanationView::UIEvent_OnPlayButtonPressed);
    // Anchored by its centre to the panel's top right corner: 58 in from each edge with a half
    // size of 48 leaves a gap of 10.
    auto* closeRt = ViewKit::Box("Close", t.panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-58, -58}, {96, 96});
    auto* closeImage = closeRt->Owner().AddComponent<Engine::UI::Image>();
    closeImage->SetSprite(Graphics::UIParticleIcons::Emblem(Palette::ACCENT_CORAL, IconKind::Close));
    auto* close = closeRt->Owner().AddComponent<Button>();
    close->SetTargetGraphic(closeImage);
    ViewKit::OnClick(close, view, &RestorationExplanationView::UIEvent_OnClosePressed);
    return view;
}

// The model is an int that OnViewLoaded ignores, so the 0 carries no meaning.
RestorationExplanationView* RestorationExplanationView::Create() {
    return UIViewController::CreateView<RestorationExplanationView>(0);
}

// The task log, if it is open, is asked to give up its space to this dialog.
void RestorationExplanationView::OnPrepareView() {
    RestorationTaskLogView* log = nullptr;
    if (UIViewController::HasViewInStack<RestorationTaskLogView>(log) && log) log->AttemptViewSpaceOverride(this);
}

void RestorationExplanationView::UIEvent_OnPlayButtonPressed() {
    // Set before Close, because OnViewUnloaded decides by this flag whether to go on to the level.
    m_LaunchLevelSetup = true;
    RestorationTaskLogView* log = nullptr;
    if (UIViewController::HasViewInStack<RestorationTaskLogView>(log) && log) log->Close();
    Close();
}

void RestorationExplanationView::OnViewUnloaded() {
    // A close by the corner button leaves the flag false and ends here, with the task log left
    // open.
    if (!m_LaunchLevelSetup) return;
    // The hub's play button opens the current level's set-up, as a press on it would.
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->UIEvent_OnPlayButtonPress();
}

} // namespace Velmora::UI
