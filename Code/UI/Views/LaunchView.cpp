/*
 * Builds the launch screen and switches it from loading to failure on request. BuildTemplate lays
 * out both states under one root, leaves the failure panel inactive and stores the objects
 * ShowFailure needs later. ShowFailure swaps the loading line for the panel, whose Quit button
 * leads to UIEvent_OnQuitPressed.
 */
#include "Code/UI/Views/LaunchView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/Utility/GameInfo.h"
#include "Engine/Backend/Application.h"
#include "Engine/Platform/AppInfo.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

LaunchView* LaunchView::BuildTemplate(Engine::SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    ViewKit::Backdrop(rt);
    ViewKit::Logo(rt, {0, 430}, 190);
    ViewKit::CardFan(rt, {0, -150}, 1.0f);
    auto* loading = ViewKit::Box("Loading", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 230}, {700, 70});
    ViewKit::Text(loading, "Shuffling the deck…", 40, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter);
    auto* version = ViewKit::Box("Version", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 80}, {700, 50});
    ViewKit::Text(version, std::string("version ") + GameVersion(), 28, Palette::TABLE_LIGHT, TextAnchor::MiddleCenter);

    // Hidden until the start-up stops: what went wrong, and the way out.
    auto* failure = ViewKit::Box("Failure", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 150}, {960, 560});
    // The panel is background only and takes no pointer input; the Quit button on it handles
    // presses.
    ViewKit::Panel(failure, Palette::PANEL_OVERLAY, 36, false)->SetRaycastTarget(false);
    auto* title = ViewKit::Box("Title", failure, {0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {-60, 70});
    ViewKit::Text(title, FAILURE_TITLE, 46, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    auto* reason = ViewKit::Box("Reason", failure, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-70, -260});
    Label* reasonLabel = ViewKit::Text(reason, "", 30, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter);
    auto* quit = ViewKit::Box("Quit", failure, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {360, 110});
    // The component has to exist before the Quit button can be bound to its method.
    auto* view = root.AddComponent<LaunchView>();
    ViewKit::OnClick(ViewKit::PillButton(quit, "Quit", Palette::BUTTON_GREEN, 48), view, &LaunchView::UIEvent_OnQuitPressed);
    // Deactivating the parent hides the title, reason and button with it, so one call brings them
    // all back.
    failure->Owner().SetActive(false);
    view->m_Loading = &loading->Owner();
    view->m_Failure = &failure->Owner();
    view->m_FailureLabel = reasonLabel;
    return view;
}

void LaunchView::ShowFailure(const std::string& reason) {
    // Kept apart from the label, so FailureText returns the reason even when no label is set.
    m_FailureText = reason;
    if (auto* loading = m_Loading.Get()) loading->SetActive(false);
    if (m_FailureLabel) m_FailureLabel->SetText(reason);
    // Activated last, so the panel appears with its reason already filled in.
    if (auto* failure = m_Failure.Get()) failure->SetActive(true);
}

void LaunchView::UIEvent_OnQuitPressed() { Engine::AppInfo::RequestQuit(Engine::Application::EXIT_FAILED); }

} // namespace Velmora::UI
