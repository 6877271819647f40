/*
 * Builds the scene objects the promotion popups share and hands back pointers to the parts a view
 * needs. The header's Make runs BuildFrame, adds the view, then calls WireClose; that order
 * matters because WireClose needs both the frame's close button and the view. BuildFrame lays out
 * the dim, panel and ribbon and calls BuildSlot once per product, collecting the renderers in
 * out.slots in index order. The title, prices and coin amounts are still blank at this stage.
 */
#include "Code/UI/Views/PromoPopupTemplate.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/Graphics/RewardIcons.h"
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/Widgets/Shop/CostButton.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {
// Returns the slot's renderer, set to unlocked and not purchased. The index affects only the
// caption: 0 gives a plain "Offer", 2 gives "Offer 2".
Elements::LockableProductRenderer* BuildSlot(RectTransform* parent, Engine::Vector2 position, Engine::Vector2 size, int index) {
    auto* rt = ViewKit::Centred("ProductSlot", parent, position, size);
    // The background is decoration, so it gives up raycasts and leaves presses to the controls.
    ViewKit::Panel(rt, Palette::PANEL, 36, true)->SetRaycastTarget(false);
    auto* tier = ViewKit::Box("Tier", rt, {0, 1}, {1, 1}, {0.5f, 1}, {0, -16}, {0, 56});
    ViewKit::Text(tier, index > 0 ? "Offer " + std::to_string(index) : "Offer", 36, Palette::TEXT_MUTED, TextAnchor::MiddleCenter, true);
    // The coins in large type beside their icon, the other rewards in a grid beneath.
    const bool wide = size.x > size.y;
    // A wide slot (a tier) puts its coins on the left and its other rewards on the right.
    auto* coins = wide ? ViewKit::Box("Coins", rt, {0, 1}, {0.42f, 1}, {0.5f, 1}, {0, -110}, {-20, 90})
                       : ViewKit::Box("Coins", rt, {0, 1}, {1, 1}, {0.5f, 1}, {0, -80}, {-40, 90});
    auto* coinIcon = ViewKit::Box("CoinIcon", coins, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {80, 80});
    auto* coinImage = coinIcon->Owner().AddComponent<Image>();
    coinImage->SetSprite(Graphics::RewardIcons::Sprite("icon.coin"));
    coinImage->SetPreserveAspect(true);
    coinImage->SetRaycastTarget(false);
    auto* coinsText = ViewKit::Box("Amount", coins, {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    // The icon starts 30 from the left and is 80 wide, ending at 110, so an offset of 130 leaves a
    // gap of 20 before the amount.
    coinsText->SetOffsetMin({130, 0});
    Label* coinsLabel = ViewKit::Text(coinsText, "", 60, Palette::ACCENT_GOLD_DARK, TextAnchor::MiddleLeft, true);
    auto* items = wide ? ViewKit::Box("Items", rt, {0.42f, 0}, {1, 1}, {0.5f, 1}, {0, -20}, {-20, -180})
                       : ViewKit::Box("Items", rt, {0, 0}, {1, 1}, {0.5f, 1}, {0, -190}, {-30, -360});
    auto* grid = items->Owner().AddComponent<GridLayoutGroup>();
    // In a 440 wide slot the grid box is 410 wide, exactly three cells of 130 with two gaps of 10.
    // Changing the cell size, the spacing or the box margin changes how many fit in a row.
    grid->cellSize = wide ? Engine::Vector2{150, 170} : Engine::Vector2{130, 170};
    grid->spacing = {10, 10};
    grid->childAlignment = TextAnchor::UpperCenter;
    // The width is capped at 360; the slot's own width only counts below 420, where a margin of 60
    // is kept instead.
    auto* buy = ViewKit::Box("BuyButton", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {std::min(size.x - 60, 360.0f), 120});
    Label* price = nullptr;
    // PillButton hands its caption label back through the last argument, and CostButton needs that
    // label to show the price.
    Button* button = ViewKit::PillButton(buy, "", Palette::BUTTON_GREEN, 48, &price);
    auto* cost = buy->Owner().AddComponent<CostButton>();
    cost->m_Button = button;
    cost->m_LabelCostAmount = price;
    // Uses the same position and size as the buy button, so the slot keeps its layout when one
    // replaces the other.
    auto* purchased = ViewKit::Box("Purchased", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {std::min(size.x - 60, 360.0f), 120});
    ViewKit::Panel(purchased, Palette::PANEL_SHADE, 60, false)->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Fill("Caption", purchased), "Purchased", 44, Palette::BUTTON_GREEN, TextAnchor::MiddleCenter, true);
    // Created after the buy button and the purchased plate so that it lies over both. Its panel
    // has to keep its raycasts, or the buy button beneath could be pressed in a locked slot.
    auto* locked = ViewKit::Fill("Locked", rt);
    ViewKit::Panel(locked, Engine::Color{0.05f, 0.14f, 0.16f, 0.72f}, 36, false); // swallows presses
    auto* lock = ViewKit::Centred("Lock", locked, {0, 20}, {140, 140});
    ViewKit::Panel(lock, Palette::LOCK_STEEL, 70, true)->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Fill("Mark", lock), "?", 80, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);
    auto* hint = ViewKit::Box("Hint", locked, {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-40, 80});
    ViewKit::Text(hint, "Buy the offer before to unlock", 34, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    // A point of zero size near the top right corner; whatever is placed under it brings its own
    // size.
    auto* badge = ViewKit::Box("BadgeParent", rt, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-70, -10}, {0, 0});

    auto* renderer = rt->Owner().AddComponent<Elements::LockableProductRenderer>();
    // The references are assigned before the setters below run, so the objects that make up each
    // state are already known to the renderer.
    renderer->m_CoinsLabel = coinsLabel;
    renderer->m_ItemTemplate = Elements::RewardableItemRenderer::DefaultTemplate(wide ? 96 : 90, 32);
    renderer->m_ItemLayout = items;
    renderer->m_ProductBadgeParent = badge;
    renderer->m_RenderStateParentPurchased = &purchased->Owner();
    renderer->m_RenderStateParentUnpurchased = &buy->Owner();
    renderer->m_RenderStateParentLocked = &locked->Owner();
    renderer->SetCostButton(cost);
    renderer->SetLocked(false);
    renderer->SetRenderPurchased(false);
    return renderer;
}
} // namespace

void PromoPopupTemplate::BuildFrame(Engine::SceneObject& root, int count, bool stacked, PromoPopupTemplate& out) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* group = root.AddComponent<CanvasGroup>();
    ViewKit::Dim(rt);
    // The sizes follow the slots: two side by side take 2 * 440 + 30 = 910 of the 940 left by the
    // margin, and three stacked take 3 * 430 + 2 * 30 = 1350 of 1360. Change panel, slot and gap
    // together.
    const Engine::Vector2 panelSize = stacked ? Engine::Vector2{980, 1620} : Engine::Vector2{count > 1 ? 1000.0f : 820.0f, 1180};
    auto* panel = ViewKit::Centred("Panel", rt, {0, 0}, panelSize);
    ViewKit::Panel(panel, Palette::PANEL_DARK, 48, true)->SetRaycastTarget(false);
    auto* ribbon = ViewKit::Box("Ribbon", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -10}, {panelSize.x - 120, 150});
    ViewKit::Panel(ribbon, Palette::ACCENT_CORAL, 40, true)->SetRaycastTarget(false);
    out.title = ViewKit::Text(ViewKit::Fill("Title", ribbon), "", 70, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);
    auto* tag = ViewKit::Box("Tag", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {-80, 70});
    ViewKit::Text(tag, "Limited time offer", 40, Palette::ACCENT_GOLD, TextAnchor::MiddleCenter, true);
    auto* slots = ViewKit::Box("Products", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -40}, {-60, -260});
    for (int i = 0; i < count; ++i) {
        if (stacked) {
            const float h = 430;
            // Centres the stack with the first slot on top: three slots sit at y = 460, 0 and
            // -460.
            out.slots.push_back(BuildSlot(slots, {0, (static_cast<float>(count - 1) * 0.5f - static_cast<float>(i)) * (h + 30)},
                                          {panelSize.x - 100, h}, i + 1));
        } else {
            const float w = count > 1 ? 440.0f : 680.0f;
            // Centres the row from left to right: two slots sit at x = -235 and 235. A single slot
            // sits at 0 and passes index 0, so its caption carries no number.
            out.slots.push_back(BuildSlot(slots, {(static_cast<float>(i) - (static_cast<float>(count) - 1) * 0.5f) * (w + 30), 0},
                                          {w, 860}, count > 1 ? i + 1 : 0));
        }
    }
    auto* close = ViewKit::Box("CloseButton", panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-30, -30}, {110, 110});
    out.close = ViewKit::PillButton(close, "X", Palette::ACCENT_CORAL, 52);
    // The name must match the one given to the panel object above.
    ViewKit::AddDialogAnimation(root, *group, "Panel", 0.25f, 0.18f);
}

void PromoPopupTemplate::WireClose(PromoPopupTemplate& out, UIView* view) {
    // Adds an animator only when the view's object has none, so one that is already there is kept
    // and not doubled.
    if (!view->Owner().GetComponent<UIViewAnimator>()) view->Owner().AddComponent<UIViewAnimator>();
    ViewKit::OnClick<UIView>(out.close, view, &UIView::Close);
}

} // namespace Velmora::UI
