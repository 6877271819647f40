/*
 * Builds a banner at the bottom of the screen on a canvas of its own and shows it while Prefs
 * reports that saving has failed. Only the panel is switched on and off; the root with the
 * component stays active. Build sets the first state, and later changes appear when Refresh is
 * called.
 */
#include "Code/UI/Helpers/SavingFailedNotice.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI {

using namespace Engine::UI;

SavingFailedNotice* SavingFailedNotice::Build() {
    auto* root = Engine::SceneObject::Create("SavingFailedNotice");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingLayerName("UI_3");
    RectTransform* rt = ViewKit::FullScreenRoot(*root);
    auto* panel = ViewKit::Box("Notice", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 28}, {820, 84});
    Image* background = ViewKit::Panel(panel, Graphics::Palette::PANEL_OVERLAY, 42, false);
    // Replaces the overlay colour given to Panel with a dark, nearly opaque red.
    background->SetColor(Engine::Color{0.30f, 0.05f, 0.05f, 0.88f});
    // Panel and label let touches through, so the banner does not block controls beneath it.
    background->SetRaycastTarget(false);
    Label* label = ViewKit::Text(ViewKit::Fill("Text", panel), TEXT, 36, Graphics::Palette::ACCENT_CREAM,
                                 TextAnchor::MiddleCenter, true);
    label->SetRaycastTarget(false);
    label->SetWordWrapping(false);
    auto* notice = root->AddComponent<SavingFailedNotice>();
    notice->m_Panel = &panel->Owner();
    panel->Owner().SetActive(Engine::Prefs::SavingFailed());
    return notice;
}

bool SavingFailedNotice::Shown() const {
    auto* panel = m_Panel.Get();
    // A panel that no longer exists counts as not shown.
    return panel && panel->ActiveSelf();
}

void SavingFailedNotice::Refresh() {
    auto* panel = m_Panel.Get();
    if (!panel) return;
    const bool failed = Engine::Prefs::SavingFailed();
    // Works in both directions, so the banner goes away once saving succeeds again; SetActive is
    // called only on a change.
    if (panel->ActiveSelf() != failed) panel->SetActive(failed);
}

} // namespace Velmora::UI
