/*
 * Builds the hub button that opens the list of restoration areas, and handles its press. Build
 * finds or makes a slot, stacks face, icon and caption inside it, and only then adds the component
 * and connects the click to it. The component keeps no state: a press fetches the main collection
 * and hands it to a new list view.
 */
#include "Code/Restoration/Views/HubViewRestorationAreaListView.h"

#include "Code/Graphics/Palette.h"
#include "Code/Graphics/RestorationArt.h"
#include "Code/Restoration/RestorationAreaProvider.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/Restoration/Views/RestorationAreaCollectionListView.h"
#include "Code/UI/Elements/UIHideableElement.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

HubViewRestorationAreaListView* HubViewRestorationAreaListView::Build(SceneObject& hubRoot) {
    // The hub keeps a bottom-left slot for this button that slides away with its elements.
    RectTransform* slot = nullptr;
    // The slot stays null if the animator, the hideable element or its RectTransform is missing,
    // and the next step then makes one.
    if (auto* animator = hubRoot.GetComponent<HubViewAnimator>())
        if (auto* hideable = animator->Hideable(HubElement::AreaListButton)) slot = hideable->Owner().GetComponent<RectTransform>();
    // Centred at (136, 170) from the bottom-left corner with a side of 220, it spans x 26 to 246
    // and y 60 to 280.
    if (!slot) slot = ViewKit::Box("AreaListButtonSlot", hubRoot.GetComponent<RectTransform>(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {136, 170}, {220, 220});
    auto* rt = ViewKit::Fill("RestorationAreaListButton", slot);
    auto* face = ViewKit::Box("Face", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {170, 170});
    auto* faceImage = ViewKit::Panel(face, Palette::EXTRA_GREEN, 85, true);
    auto* button = face->Owner().AddComponent<Button>();
    button->SetTargetGraphic(faceImage);
    // The plate fills the face less 64, so 170 leaves 106. The 85 and 53 given to the two panels
    // are half of those sides; keep them in step when resizing the round button.
    auto* iconBack = ViewKit::Box("IconBack", face, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-64, -64});
    ViewKit::Panel(iconBack, Palette::PANEL, 53, false)->SetRaycastTarget(false);
    auto* iconRt = ViewKit::Box("Icon", iconBack, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-24, -24});
    auto* icon = iconRt->Owner().AddComponent<Engine::UI::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    if (Graphics::RestorationArt::Known("garden.tree")) icon->SetSprite(Graphics::RestorationArt::Sprite("garden.tree", 120, 120));
    // In a slot 220 high the caption spans 8 to 58 and the face starts at 50, so they overlap.
    // With raycasts off, the caption's panel does not take presses meant for the face there.
    auto* caption = ViewKit::Box("Caption", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 8}, {200, 50});
    ViewKit::Panel(caption, Palette::PANEL_DARK, 25, false)->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Fill("Label", caption), "Areas", 32, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    auto* component = rt->Owner().AddComponent<HubViewRestorationAreaListView>();
    ViewKit::OnClick(button, component, &HubViewRestorationAreaListView::UIEvent_OnPressed);
    return component;
}

void HubViewRestorationAreaListView::UIEvent_OnPressed() {
    RestorationAreaCollectionListView::Create(Restoration::RestorationAreaProvider::MainRestorationCollection());
}

} // namespace Velmora::UI
