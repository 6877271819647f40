/*
 * Builds a question dialog, fills its texts from the model and turns a button press into a
 * callback and a close. Both press handlers keep the same order: ignore the press if the view is
 * already closing, run the callback if there is one, then close.
 */
#include "Code/UI/Views/ConfirmationView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Views/DialogTemplate.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

ConfirmationView* ConfirmationView::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {900, 640});
    auto* description = ViewKit::Box("Description", t.panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 70}, {-120, -300});
    // The buttons sit 205 either side of the panel's centre; at 380 wide, that leaves a gap of 30.
    auto* dismiss = ViewKit::Box("DismissButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-205, 70}, {380, 140});
    auto* confirm = ViewKit::Box("ConfirmButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {205, 70}, {380, 140});
    auto* view = root.AddComponent<ConfirmationView>();
    view->m_DescriptionLabel = ViewKit::Text(description, "", 50, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    // The view must exist before its buttons, as each stores its label in it and sends its clicks
    // to it.
    ViewKit::OnClick(ViewKit::PillButton(dismiss, "", Palette::BUTTON_BLUE, 40, &view->m_DismissButtonLabel), view,
                     &ConfirmationView::UIEvent_OnDismissButtonPress);
    ViewKit::OnClick(ViewKit::PillButton(confirm, "", Palette::BUTTON_GREEN, 40, &view->m_ConfirmButtonLabel), view,
                     &ConfirmationView::UIEvent_OnConfirmButtonPress);
    return view;
}

void ConfirmationView::OnViewLoaded(const ConfirmationViewModel& model) {
    if (m_DescriptionLabel) m_DescriptionLabel->SetText(model.DescriptionText);
    if (m_ConfirmButtonLabel) m_ConfirmButtonLabel->SetText(model.ConfirmButtonLabel);
    if (m_DismissButtonLabel) m_DismissButtonLabel->SetText(model.DismissButtonLabel);
}

void ConfirmationView::UIEvent_OnConfirmButtonPress() {
    if (Closing()) return;
    // Calling an empty std::function throws, so without a callback the press just closes the view.
    if (m_OnConfirm) m_OnConfirm();
    Close();
}

void ConfirmationView::UIEvent_OnDismissButtonPress() {
    if (Closing()) return;
    if (m_OnDismiss) m_OnDismiss();
    Close();
}

} // namespace Velmora::UI
