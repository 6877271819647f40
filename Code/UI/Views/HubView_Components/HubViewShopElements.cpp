/*
 * Builds the settings button and the promotion shelf in code and hangs them on a hub. For each
 * one, Attach looks for the slot registered with the hub's animator, so that the element slides
 * away with it, and otherwise anchors it to the hub's top right corner. The slots must therefore
 * be registered before Attach runs. The shelf receives its button builders first and is populated
 * last.
 */
#include "Code/UI/Views/HubView_Components/HubViewShopElements.h"

#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/UI/Views/HubView_Components/PromoButtons/HubViewPromoButtonDefault.h"
#include "Code/UI/Views/HubView_Components/PromoButtons/HubViewPromoButtonShelf.h"
#include "Code/UI/Views/SettingsView.h"
#include "Engine/UI/UiShapes.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {

// The 160 disc hangs from the top and the 62 ribbon stands on the bottom; together they need 222
// of the 210 height, so the ribbon covers the disc's lowest 12.
constexpr Engine::Vector2 BUTTON_SIZE{190, 210};

// A round badge with a ribbon for the promotion's countdown; the colour tells the offers apart.
HubViewPromoButton* PromoButton(RectTransform& parent, const char* name, Engine::Color color, Engine::UI::IconKind emblem) {
    auto* rt = ViewKit::Box(name, &parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, BUTTON_SIZE);
    auto* disc = ViewKit::Box("Disc", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {160, 160});
    Image* discImage = disc->Owner().AddComponent<Image>();
    discImage->SetSprite(Graphics::UIParticleIcons::Emblem(color, emblem));
    auto* ribbon = ViewKit::Box("Status", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {190, 62});
    // Takes no presses itself, so the ribbon doesn't get in the way of the button.
    ViewKit::Panel(ribbon, Palette::PANEL_DARK, 28, true)->SetRaycastTarget(false);
    Label* status = ViewKit::Text(ViewKit::Fill("Label", ribbon), "", 34, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    auto* button = rt->Owner().AddComponent<Button>();
    button->SetTargetGraphic(discImage);
    auto* promo = rt->Owner().AddComponent<HubViewPromoButtonDefault>();
    promo->m_StatusLabel = status;
    return promo;
}

// The slot an element slides away with (the hub animator's), or the hub itself.
RectTransform* SlotOf(HubView& hub, HubElement element) {
    if (auto* animator = hub.Owner().GetComponent<HubViewAnimator>())
        if (auto* slot = animator->Hideable(element))
            if (auto* rt = slot->Owner().GetComponent<RectTransform>()) return rt;
    // Null when the hub has no animator, nothing is registered for the element, or its object has
    // no RectTransform. The callers then pick a place on the hub.
    return nullptr;
}

void SettingsButton(HubView& hub) {
    RectTransform* slot = SlotOf(hub, HubElement::SettingsButton);
    auto* rt = slot ? ViewKit::Centred("SettingsButton", slot, {0, 0}, {120, 120})
                    : ViewKit::Box("SettingsButton", hub.ViewTransform(), {1, 1}, {1, 1}, {1, 1}, {-28, -200}, {120, 120});
    Image* bg = ViewKit::Panel(rt, Palette::PANEL_DARK, 60, true);
    // Three bars: the settings mark.
    for (int i = 0; i < 3; ++i) {
        // The offsets are 24, 0 and -24; with bars 12 high, that leaves gaps of 12.
        auto* bar = ViewKit::Centred("Bar", rt, {0, 24.0f - 24.0f * static_cast<float>(i)}, {62, 12});
        ViewKit::Panel(bar, Palette::ACCENT_CREAM, 6, false)->SetRaycastTarget(false);
    }
    auto* button = rt->Owner().AddComponent<Button>();
    button->SetTargetGraphic(bg);
    // The click handler keeps a handle, not the reference, so a press after the hub is gone does
    // nothing.
    Engine::Handle<HubView> owner(&hub);
    button->onClick.Add([owner] {
        if (HubView* h = owner.Get()) h->UIEvent_OnSettingsButtonPress();
    });
}

} // namespace

void HubViewShopElements::Attach(HubView& hub) {
    RectTransform* root = hub.ViewTransform();
    // Without a root transform there is nothing to build under, so the hub gets neither element.
    if (!root) return;
    SettingsButton(hub);
    RectTransform* slot = SlotOf(hub, HubElement::Promos);
    // In the fallback places, the settings button covers 200 to 320 below the top edge, and the
    // shelf starts at 350, clear of it.
    auto* shelfRt = slot ? ViewKit::Box("HubView Promo Shelf", slot, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 700})
                         : ViewKit::Box("HubView Promo Shelf", root, {1, 1}, {1, 1}, {1, 1}, {-10, -350}, {200, 700});
    auto* layout = shelfRt->Owner().AddComponent<VerticalLayoutGroup>();
    layout->spacing = 24;
    layout->childAlignment = TextAnchor::UpperCenter;
    // The layout positions the buttons but leaves their size alone. Each takes 210 plus 24 of
    // spacing, so three need 678 of the shelf's 700.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    shelfRt->Owner().AddComponent<HubViewPromoButtonShelfAnimator>();
    auto* shelf = shelfRt->Owner().AddComponent<HubViewPromoButtonShelf>();
    // The shelf gets functions, not finished buttons: each call makes a new button under the
    // parent it is given.
    shelf->m_ButtonDefault = {"HubView Promo Button (Default)", [](RectTransform& p) {
                                  return PromoButton(p, "HubView Promo Button (Default)", Palette::ACCENT_CORAL, IconKind::Star);
                              }};
    shelf->m_ButtonTemplates = {
        {"HubView Promo Button (Weekend)",
         [](RectTransform& p) { return PromoButton(p, "HubView Promo Button (Weekend)", Palette::WILD_VIOLET, IconKind::Star); }},
        {"HubView Promo Button (Midweek)",
         [](RectTransform& p) { return PromoButton(p, "HubView Promo Button (Midweek)", Palette::BACK_LIGHT, IconKind::Coin); }},
        {"HubView Promo Button (Climb)",
         [](RectTransform& p) { return PromoButton(p, "HubView Promo Button (Climb)", Palette::BUTTON_GREEN, IconKind::ArrowUp); }},
    };
    // Must follow the assignments above, which supply the builders the shelf works with.
    shelf->Populate(hub);
}

} // namespace Velmora::UI
