#include "Code/UI/Views/PurchaseSuccessView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/RewardLines.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

PurchaseSuccessView* PurchaseSuccessView::BuildTemplate(Engine::SceneObject& root) {
    root.AddComponent<Canvas>();
    DialogTemplate t = DialogTemplate::Make(root, {880, 900});
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -110}, {-100, 100});
    ViewKit::Text(title, "Thank you!", 68, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* subtitle = ViewKit::Box("Subtitle", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -205}, {-100, 60});
    ViewKit::Text(subtitle, "Added to your balance", 40, Palette::TEXT_MUTED);
    auto* contents = ViewKit::Box("Contents", t.panel, {0, 0}, {1, 1}, {0.5f, 1}, {0, -290}, {-260, -470});
    auto* ok = ViewKit::Box("CollectButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {440, 140});
    auto* view = root.AddComponent<PurchaseSuccessView>();
    view->m_ContentsParent = contents;
    view->m_Panel = t.panel;
    ViewKit::OnClick<UIView>(ViewKit::PillButton(ok, "Collect", Palette::BUTTON_GREEN, 56), view, &UIView::Close);
    return view;
}

PurchaseSuccessView* PurchaseSuccessView::Create(std::vector<std::shared_ptr<Data::Rewards::RewardableItem>> contents) {
    return UIViewController::CreateView<PurchaseSuccessView, PurchaseSuccessViewModel>(
        PurchaseSuccessViewModel{std::move(contents)});
}

void PurchaseSuccessView::OnPrepareView() {
    // Above every other popup, the shop and the promotion popups included.
    if (auto* canvas = Owner().GetComponent<Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName("UI_1");
        canvas->SetSortingOrder(20);
    }
}

void PurchaseSuccessView::OnViewLoaded(const PurchaseSuccessViewModel& model) {
    if (!m_ContentsParent) return;
    // The list's bottom edge runs behind the top of the Collect button.
    constexpr float COLLECT_CLEARANCE = 40;
    // A bundle of many items lists them in closer rows on a taller panel, so every line stays inside it.
    const bool many = model.Contents.size() > 4;
    const float rowHeight = many ? 84.0f : 96.0f;
    const float needed = rowHeight * static_cast<float>(model.Contents.size());
    // The list stretches with the panel, which it fills but for a fixed margin.
    const float room = m_Panel ? m_Panel->SizeDelta().y + m_ContentsParent->SizeDelta().y : needed;
    if (m_Panel && needed > room) {
        const Engine::Vector2 size = m_Panel->SizeDelta();
        m_Panel->SetSizeDelta({size.x, size.y + needed - room + COLLECT_CLEARANCE});
    }
    RewardLines::Build(m_ContentsParent, model.Contents, rowHeight, many ? 44.0f : 50.0f, Palette::TEXT_DARK);
}

} // namespace Velmora::UI
