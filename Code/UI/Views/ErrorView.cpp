/*
 * Builds and fills a message dialog with a badge, a title, a detail text and one button. Create
 * packs the two strings into the model, and the labels made empty by the template get them when
 * the view loads.
 */
#include "Code/UI/Views/ErrorView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

ErrorView* ErrorView::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {880, 760});
    auto* badge = ViewKit::Box("Badge", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -150}, {120, 120});
    ViewKit::Panel(badge, Palette::ACCENT_CORAL, 60, false)->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Fill("Mark", badge), "!", 84, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -235}, {-100, 100});
    // With anchors stretched over the panel, the size is an amount taken off the panel's own: 880
    // - 120 = 760 wide and 760 - 560 = 200 high.
    auto* detail = ViewKit::Box("Detail", t.panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -10}, {-120, -560});
    auto* ok = ViewKit::Box("DismissButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {440, 140});
    auto* view = root.AddComponent<ErrorView>();
    // Both labels start empty, because the template is built before there is a model to show.
    view->m_LabelTitle = ViewKit::Text(title, "", 60, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    view->m_LabelDetail = ViewKit::Text(detail, "", 42, Palette::TEXT_MUTED, TextAnchor::MiddleCenter);
    // No handler of its own: the dismiss control calls the view's Close.
    ViewKit::OnClick<UIView>(ViewKit::PillButton(ok, "OK", Palette::BUTTON_BLUE, 56), view, &UIView::Close);
    return view;
}

ErrorView* ErrorView::Create(const std::string& title, const std::string& detail) {
    return UIViewController::CreateView<ErrorView, ErrorViewModel>(ErrorViewModel{title, detail});
}

void ErrorView::OnViewLoaded(const ErrorViewModel& model) {
    // Each label is checked separately, so a template without one of them still shows the other.
    if (m_LabelTitle) m_LabelTitle->SetText(model.TitleText);
    if (m_LabelDetail) m_LabelDetail->SetText(model.DetailText);
}

} // namespace Velmora::UI
