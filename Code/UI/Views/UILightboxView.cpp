/*
 * Lays a dark layer over the screen, moves chosen objects into it and puts them back on unload.
 * Loading makes one record per element with its old parent, layout and canvas sorting, and
 * unloading works from those records alone. Sorting is handled apart from parenting, because an
 * element with its own overriding canvas is ordered by that canvas and not by its place in the
 * hierarchy. Whatever is to be restored must be recorded before the element is changed.
 */
#include "Code/UI/Views/UILightboxView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Animation/UILightboxViewAnimator.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/UI/RectTransform.h"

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
    // An alpha of 190 out of 255 leaves the screen behind about a quarter visible.
    dim->SetColor(Engine::Color::RGBA8(4, 16, 20, 190));
    auto* view = root.AddComponent<UILightboxView>();
    root.AddComponent<Animation::UILightboxViewAnimator>();
    return view;
}

UILightboxView* UILightboxView::Create(const std::vector<Engine::SceneObject*>& elements) {
    return UIViewController::CreateView<UILightboxView, LightboxModel>(LightboxModel{elements});
}

void UILightboxView::SetSortingOrder(int order) {
    Canvas* canvas = Owner().GetComponent<Canvas>();
    if (!canvas) return;
    canvas->SetSortingOrder(order);
    // Elements raised above the old order follow the dark layer to its new place.
    for (std::size_t i = 0; i < m_Elements.size(); ++i) {
        LightboxElement& record = m_Elements[i];
        Engine::SceneObject* element = record.Element.Get();
        Canvas* own = element ? element->GetComponent<Canvas>() : nullptr;
        if (record.OwnCanvas && own && own->SortingLayerId() == record.OwnCanvas->LayerLifted &&
            own->SortingOrder() == record.OwnCanvas->OrderLifted) {
            // Lowered first so that the raise below records the true origin and not the earlier
            // lifted value. With the dark layer at 200, an element from order 5 stands at 201;
            // moving the layer to 150 takes it to 5 and then to 151, with 5 still on record. If
            // the new order is 3, the element simply stays at 5.
            LowerBack(record);
            record.OwnCanvas.reset();
        }
        RaiseAboveDarkLayer(record, static_cast<int>(i));
    }
}

// Does nothing for an element without an overriding canvas of its own, or for one that already
// draws above the dark layer.
void UILightboxView::RaiseAboveDarkLayer(LightboxElement& record, int index) {
    Canvas* dark = Owner().GetComponent<Canvas>();
    Engine::SceneObject* element = record.Element.Get();
    Canvas* own = element ? element->GetComponent<Canvas>() : nullptr;
    if (!dark || !own || !own->OverrideSorting() || own == dark) return;
    // Layers are compared by their place in the drawing order, since an id need not follow it.
    const int ownLayer = Engine::SortingLayers::OrderOf(own->SortingLayerId());
    const int darkLayer = Engine::SortingLayers::OrderOf(dark->SortingLayerId());
    // An equal order counts as below, because a tie would not ensure that the element draws on
    // top.
    const bool below = ownLayer < darkLayer || (ownLayer == darkLayer && own->SortingOrder() <= dark->SortingOrder());
    if (!below) return;
    LightboxElement::Sorting sorting;
    sorting.LayerOrigin = own->SortingLayerId();
    sorting.OrderOrigin = own->SortingOrder();
    own->SetSortingLayerId(dark->SortingLayerId());
    // The index keeps lifted elements apart and in list order: over a dark layer at 200, the first
    // two get 201 and 202.
    own->SetSortingOrder(dark->SortingOrder() + 1 + index);
    // Read back from the canvas, so later checks compare against exactly what it reports.
    sorting.LayerLifted = own->SortingLayerId();
    sorting.OrderLifted = own->SortingOrder();
    record.OwnCanvas = sorting;
}

void UILightboxView::LowerBack(LightboxElement& record) {
    if (!record.OwnCanvas) return;
    Engine::SceneObject* element = record.Element.Get();
    Canvas* own = element ? element->GetComponent<Canvas>() : nullptr;
    // A layer or order that differs from the lifted one was set by someone else since, and is left
    // alone.
    if (!own || own->SortingLayerId() != record.OwnCanvas->LayerLifted || own->SortingOrder() != record.OwnCanvas->OrderLifted)
        return;
    own->SetSortingLayerId(record.OwnCanvas->LayerOrigin);
    own->SetSortingOrder(record.OwnCanvas->OrderOrigin);
}

void UILightboxView::OnViewLoaded(const LightboxModel& model) {
    m_Elements.clear();
    RectTransform* root = Owner().GetComponent<RectTransform>();
    // The lightbox is laid out over the screen before anything is placed in it.
    if (root) root->ApplyToTransform();
    for (Engine::SceneObject* element : model.Elements) {
        LightboxElement record;
        // A null element still gets an empty record, so the records keep the positions of the
        // model's list.
        if (element) {
            // The name is copied so that the unload message can still name an element that has
            // been destroyed.
            record.Name = element->Name();
            record.Parent = element->Parent();
            record.Element = element;
            RectTransform* rt = root ? element->GetComponent<RectTransform>() : nullptr;
            if (!rt) {
                // Keeps the world pose. Rect stays empty, which tells the unload to keep the world
                // pose on the way back too.
                element->SetParent(&Owner(), true);
            } else {
                rt->ApplyToTransform();
                const Engine::Transform& t = element->GetTransform();
                record.Rect = LightboxElement::Placement{rt->AnchorMin(), rt->AnchorMax(), rt->Pivot(), rt->AnchoredPosition(),
                                                         rt->SizeDelta(), t.LocalScale(), t.LocalRotation()};
                // Size and pivot point must be read under the old parent, because stretched
                // anchors take their size from it. An element stretched over an 800 wide parent
                // may have a size delta of 0, yet needs 800 once pinned.
                const Engine::Vector2 size = rt->Size();
                const Engine::Vector3 pivot = rt->Position();
                element->SetParent(&Owner(), true);
                // Pinned at its own size about the lightbox's centre, where it stood on screen.
                rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                rt->SetSizeDelta(size);
                const Engine::Vector2 local = root->WorldToLocal(pivot);
                // The local point is measured from the root's pivot, but the anchors sit at the
                // centre of its rectangle. With that centre at (500, 300), a local point of (700,
                // 300) becomes an offset of (200, 0).
                rt->SetAnchoredPosition(local - root->GetRect().Center());
            }
        }
        RaiseAboveDarkLayer(record, static_cast<int>(m_Elements.size()));
        m_Elements.push_back(std::move(record));
    }
}

void UILightboxView::OnViewUnloaded() {
    if (!m_ReleaseElementsOnClose) return;
    for (LightboxElement& record : m_Elements) {
        // Done before the parent check, so an element whose parent is gone still gets its sorting
        // back.
        LowerBack(record);
        Engine::SceneObject* element = record.Element.Get();
        Engine::SceneObject* parent = record.Parent.Get();
        if (!element) {
            Engine::Log::Info("<color=yellow>LightboxElement: " + record.Name +
                              " instance is longer referenced. Parent relationship cannot be restored without reference</color>");
            // One lost object only skips its own record; the remaining elements are still handed
            // back.
            continue;
        }
        if (!parent) {
            Engine::Log::Info("<color=yellow>LightboxElement: " + record.Name +
                              " element parent is longer referenced. Parent relationship cannot be restored without reference</color>");
            continue;
        }
        if (const auto& rect = record.Rect) {
            // Back exactly where it was laid out in its own screen.
            element->SetParent(parent, false);
            element->GetTransform().SetLocalScale(rect->LocalScale);
            element->GetTransform().SetLocalRotation(rect->LocalRotation);
            if (auto* rt = element->GetComponent<RectTransform>()) {
                rt->SetAnchors(rect->AnchorMin, rect->AnchorMax);
                rt->SetPivot(rect->Pivot);
                rt->SetSizeDelta(rect->SizeDelta);
                rt->SetAnchoredPosition(rect->AnchoredPosition);
                rt->ApplyToTransform();
            }
        } else {
            element->SetParent(parent, true);
        }
        // The old sibling index is not recorded, so the element returns as the last child. Several
        // elements of one parent end up in list order.
        element->SetAsLastSibling();
    }
}

} // namespace Velmora::UI
