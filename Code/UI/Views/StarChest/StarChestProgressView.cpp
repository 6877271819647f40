/*
 * Shows the stars collected so far against the chest's capacity, in a dialog built in code. While
 * it is being prepared, the view offers itself to the hub as an override of the hub's view space,
 * and loading writes the current count into the progress label.
 */
#include "Code/UI/Views/StarChest/StarChestProgressView.h"

#include "Code/Data/StarsData.h"
#include "Code/Graphics/ChestArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/StarChestProgressRenderer.h"
#include "Code/Utility/TimeFormatter.h"
#include "Engine/UI/Image.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

void StarChestProgressView::OnPrepareView() {
    HubView* hub = nullptr;
    // The stack lookup fills in hub through its argument. With no hub in the stack, the override
    // is skipped and the popup carries on without it.
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<StarChestProgressView>(this);
}

void StarChestProgressView::OnViewLoaded() {
    // The count comes from StarChestProgressRenderer; StarsData supplies just the capacity.
    if (auto* label = m_LabelProgress.Get())
        label->SetText(TimeFormatter::ProgressAmountString(StarChestProgressRenderer::ShownStars(), Data::StarsData::STAR_CHEST_CAPACITY));
}

StarChestProgressView* StarChestProgressView::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {860, 860});
    // The whole screen takes the closing tap.
    if (auto* dim = root.GetComponentInChildren<Image>(true)) dim->SetRaycastTarget(true);
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-100, 110});
    ViewKit::Text(title, "Star Chest", 66, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* chestRt = ViewKit::Box("Chest", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -350}, {360, 360});
    auto* chest = chestRt->Owner().AddComponent<Image>();
    chest->SetSprite(ViewKit::PaintedSquare(360, Graphics::ChestArt::Closed));
    chest->SetRaycastTarget(false);
    auto* view = root.AddComponent<StarChestProgressView>();
    auto* progress = ViewKit::Box("Progress", t.panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 190}, {-120, 100});
    // Placeholder text, replaced in OnViewLoaded.
    view->m_LabelProgress = ViewKit::Text(progress, "0 / 20", 72, Palette::ACCENT_GOLD_DARK, TextAnchor::MiddleCenter, true);
    auto* hint = ViewKit::Box("Hint", t.panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 90}, {-120, 80});
    // The 20 is plain text here, while the progress label follows STAR_CHEST_CAPACITY, so the two
    // have to be changed together.
    ViewKit::Text(hint, "Win levels to earn stars: 20 open the chest.", 38, Palette::TEXT_MUTED, TextAnchor::MiddleCenter);
    return view;
}

} // namespace Velmora::UI
