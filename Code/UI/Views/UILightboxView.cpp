#include "Code/UI/Views/UILightboxView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Animation/UILightboxViewAnimator.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI {

using namespace Engine::UI;

UILightboxView* UILightboxView::BuildTemplate(Engine::SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* canvas = root.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI_1");
    canvas->SetSortingOrder(SORTING_ORDER);
    root.AddComponent<CanvasGroup>();
    // The dark layer takes every tap aimed past the lifted elements.
    Image* dim = ViewKit::Dim(rt);
    dim->SetColor(Engine::Color::RGBA8(4, 16, 20, 190));
    auto* view = root.AddComponent<UILightboxView>();
    root.AddComponent<Animation::UILightboxViewAnimator>();
    return view;
}

UILightboxView* UILightboxView::Create(const std::vector<Engine::SceneObject*>& elements) {
    return UIViewController::CreateView<UILightboxView, LightboxModel>(LightboxModel{elements});
}

void UILightboxView::SetSortingOrder(int order) {
    if (auto* canvas = Owner().GetComponent<Canvas>()) canvas->SetSortingOrder(order);
}

void UILightboxView::OnViewLoaded(const LightboxModel& model) {
    m_Elements.clear();
    for (Engine::SceneObject* element : model.Elements) {
        LightboxElement record;
        if (element) {
            record.Name = element->Name();
            record.Parent = element->Parent();
            record.Element = element;
            element->SetParent(&Owner(), true);
        }
        m_Elements.push_back(std::move(record));
    }
}

void UILightboxView::OnViewUnloaded() {
    if (!m_ReleaseElementsOnClose) return;
    for (LightboxElement& record : m_Elements) {
        Engine::SceneObject* element = record.Element.Get();
        Engine::SceneObject* parent = record.Parent.Get();
        if (!element) {
            Engine::Log::Info("<color=yellow>LightboxElement: " + record.Name +
                              " instance is longer referenced. Parent relationship cannot be restored without reference</color>");
            continue;
        }
        if (!parent) {
            Engine::Log::Info("<color=yellow>LightboxElement: " + record.Name +
                              " element parent is longer referenced. Parent relationship cannot be restored without reference</color>");
            continue;
        }
        element->SetParent(parent, true);
        element->SetAsLastSibling();
    }
}

} // namespace Velmora::UI
