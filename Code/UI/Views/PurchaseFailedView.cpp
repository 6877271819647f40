/*
 * Builds the dialog for a refused purchase and fills it with the reason. BuildTemplate creates the
 * canvas, the texts and the OK button, leaving the reason blank. Create sends the failure reason
 * through the model, and OnViewLoaded turns it into text and raises the canvas.
 */
#include "Code/UI/Views/PurchaseFailedView.h"

#include "Code/Graphics/Palette.h"
#include "Code/Service/Store/PurchaseService.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

PurchaseFailedView* PurchaseFailedView::BuildTemplate(Engine::SceneObject& root) {
    root.AddComponent<Canvas>();
    DialogTemplate t = DialogTemplate::Make(root, {880, 760});
    auto* badge = ViewKit::Box("Badge", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -150}, {120, 120});
    ViewKit::Panel(badge, Palette::ACCENT_CORAL, 60, false)->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Fill("Mark", badge), "!", 84, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -235}, {-100, 100});
    ViewKit::Text(title, "Purchase failed", 60, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    // Stretches with the panel: at a height of 760 it is 200 tall and starts at 270, which is 60
    // above the top of the button.
    auto* reason = ViewKit::Box("Reason", t.panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -10}, {-120, -560});
    auto* ok = ViewKit::Box("DismissButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {440, 140});
    auto* view = root.AddComponent<PurchaseFailedView>();
    view->m_LabelReason = ViewKit::Text(reason, "", 42, Palette::TEXT_MUTED, TextAnchor::MiddleCenter);
    // Close is taken from UIView, so that type is named explicitly and the view pointer converts
    // to its base.
    ViewKit::OnClick<UIView>(ViewKit::PillButton(ok, "OK", Palette::BUTTON_BLUE, 56), view, &UIView::Close);
    return view;
}

PurchaseFailedView* PurchaseFailedView::Create(Engine::PurchaseFailureReason reason) {
    return UIViewController::CreateView<PurchaseFailedView, PurchaseFailedViewModel>(PurchaseFailedViewModel{reason});
}

void PurchaseFailedView::OnViewLoaded(const PurchaseFailedViewModel& model) {
    // The wording comes from PurchaseService; this view holds no text of its own per reason.
    if (m_LabelReason) m_LabelReason->SetText(Services::PurchaseService::PurchaseFailedText(model.FailureReason));
    if (auto* canvas = Owner().GetComponent<Canvas>()) {
        // PurchaseSuccessView and QuickRewardView use the same layer and order, so these values
        // alone do not rank the three among themselves.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName("UI_1");
        canvas->SetSortingOrder(20);
    }
}

} // namespace Velmora::UI
