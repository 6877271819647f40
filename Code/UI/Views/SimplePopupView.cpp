/*
 * Builds a dialog with empty labels and one button, then fills in the three texts from the model
 * when the view loads. The labels are made with the template and their pointers stay on the view,
 * which is how loading finds them later.
 */
#include "Code/UI/Views/SimplePopupView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Views/DialogTemplate.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

SimplePopupView* SimplePopupView::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {880, 700});
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-100, 110});
    auto* message = ViewKit::Box("Message", t.panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-120, -420});
    auto* button = ViewKit::Box("Button", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {460, 140});
    auto* view = root.AddComponent<SimplePopupView>();
    view->_titleText = ViewKit::Text(title, "", 62, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    view->_messageText = ViewKit::Text(message, "", 44, Palette::TEXT_MUTED, TextAnchor::MiddleCenter);
    // PillButton hands its caption label back through the last argument, so the caption can be set
    // on load like the other two texts.
    ViewKit::OnClick(ViewKit::PillButton(button, "", Palette::BUTTON_GREEN, 54, &view->_buttonText), view,
                     &SimplePopupView::UIEvent_OnButtonPressed);
    return view;
}

void SimplePopupView::OnViewLoaded(const SimplePopupModel& model) {
    if (_titleText) _titleText->SetText(model.Title);
    if (_messageText) _messageText->SetText(model.Message);
    if (_buttonText) _buttonText->SetText(model.ButtonText);
}

} // namespace Velmora::UI
