/*
 * Sells a fixed number of one booster for coins. The three booster kinds differ in their templates
 * alone: each adds its own component and lets Build lay out the shared dialog around its icon and
 * texts. When opened, the view brings the coin balance into sight and writes the price from the
 * model; a purchase checks the balance, then moves coins and boosters in one transaction and
 * closes. Unloading hides the balance again.
 */
#include "Code/UI/Views/BoosterPurchaseView.h"

#include "Code/Data/BalanceData.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/RewardIcons.h"
#include "Code/UI/Elements/CoinBalanceLabel.h"
#include "Code/UI/Elements/UIHideableElement.h"
#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

void BoosterPurchaseView::OnPrepareView() {
    Elements::CoinBalanceLabel* label = nullptr;
    // With no coin label to be found the popup works without a balance display, and the handles
    // stay empty for OnViewUnloaded.
    if (!Elements::BalanceLabel::TryFetchLabelInstance<Elements::CoinBalanceLabel>(label) || !label) return;
    // The element that slides the balance in and out: on the label's parent, or (as on the hub, where the
    // chip itself slides) on the label's own object.
    Engine::SceneObject* parent = label->Owner().Parent();
    auto* hideable = parent ? parent->GetComponent<Elements::UIHideableElement>() : nullptr;
    // The label's own object is tried second, so an element on the parent wins when both have one.
    if (!hideable) hideable = label->Owner().GetComponent<Elements::UIHideableElement>();
    if (!hideable) return;
    // Kept so that OnViewUnloaded hides the very element shown here.
    m_BalanceLabelHideable = hideable;
    hideable->Show();
    if (auto* own = Owner().GetComponent<Canvas>()) {
        m_BalanceLabelCanvas = own;
        return;
    }
    auto* canvas = hideable->Owner().AddComponent<Canvas>();
    // Override sorting lets this nested canvas use a sorting layer of its own instead of following
    // the canvas it sits in.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI_1");
    m_BalanceLabelCanvas = canvas;
}

// Build leaves "0" in the label because the price is not known until the model arrives. The
// purchase withdraws the same model.Cost, so the price shown and the price paid agree.
void BoosterPurchaseView::OnViewLoaded(const BoosterPurchaseViewModel& model) {
    if (Label* label = m_LabelBoosterCost.Get()) label->SetText(std::to_string(model.Cost));
}

void BoosterPurchaseView::OnViewUnloaded() {
    // The handle is empty if no balance was found on opening, or if its object has been destroyed
    // since; there is then nothing to hide.
    if (auto* hideable = m_BalanceLabelHideable.Get()) {
        hideable->Hide();
        if (Canvas* canvas = m_BalanceLabelCanvas.Get()) Engine::SceneObject::Destroy(canvas);
    }
}

void BoosterPurchaseView::UIEvent_OnPurchaseButtonPress() {
    const BoosterPurchaseViewModel& model = ViewModel();
    // The popup stays open beneath the shop, and each press checks the balance anew, so the player
    // can buy after getting more coins.
    if (!Data::BalanceData::CanWithdraw(Data::BalanceType::Coins, model.Cost)) {
        CommonViewBuilder::CreateShop();
        return;
    }
    {
        // The price and the boosters reach the store together: a kill never keeps one without the other.
        Engine::Prefs::Transaction together;
        Data::BalanceData::WithdrawCoins("booster purchase", model.Cost);
        if (model.BoosterBank) model.BoosterBank->Deposit("quick_purchase", PURCHASE_QUANTITY);
    }
    // The block above ends first, so the transaction is over before the view starts to close.
    Close();
}

// Needs a view already added to the root: the click handlers are bound to it and the cost label is
// stored in it. The handlers are those of the base class, which is why one Build serves each
// booster kind.
void BoosterPurchaseView::Build(Engine::SceneObject& root, BoosterPurchaseView* view, const std::string& icon,
                                const std::string& title, const std::string& description) {
    DialogTemplate t = DialogTemplate::Make(root, {820, 1000});
    auto* titleRt = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -84}, {-100, 100});
    ViewKit::Text(titleRt, title, 60, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);

    auto* pictureRt = ViewKit::Box("Picture", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -340}, {300, 300});
    auto* picture = pictureRt->Owner().AddComponent<Image>();
    picture->SetSprite(Graphics::RewardIcons::Sprite(icon));
    picture->SetRaycastTarget(false);
    auto* quantity = ViewKit::Box("Quantity", pictureRt, {1, 0}, {1, 0}, {0.5f, 0.5f}, {-10, 30}, {130, 90});
    ViewKit::Panel(quantity, Palette::ACCENT_GOLD, 45, true)->SetRaycastTarget(false);
    // Badge and deposit both read PURCHASE_QUANTITY, so a value of 3 shows "x3" and adds three
    // boosters.
    ViewKit::Text(ViewKit::Fill("Text", quantity), "x" + std::to_string(PURCHASE_QUANTITY), 50, Engine::Color::White(),
                  TextAnchor::MiddleCenter, true);

    // Measured from the bottom of the 1000 high panel, the button fills 70 to 220, this text 270
    // to 450, the picture 510 to 810 and the title 816 to 916. A longer description has to fit its
    // 180 units or the parts above must move.
    auto* descriptionRt = ViewKit::Box("Description", t.panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 270}, {-120, 180});
    auto* text = ViewKit::Text(descriptionRt, description, 40, Palette::TEXT_MUTED, TextAnchor::MiddleCenter);
    text->SetWordWrapping(true);

    // The buy button shows the price beside a coin.
    auto* buyRt = ViewKit::Box("Buy", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {480, 150});
    Label* caption = nullptr;
    ViewKit::OnClick(ViewKit::PillButton(buyRt, "", Palette::BUTTON_GREEN, 60, &caption), view,
                     &BoosterPurchaseView::UIEvent_OnPurchaseButtonPress);
    // The button's caption is left empty, and coin and price take its place. From the button's
    // centre the coin spans -154 to -66 and the price starts at -50, growing to the right, so more
    // digits never push into the coin.
    auto* coinRt = ViewKit::Box("Coin", buyRt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-110, 4}, {88, 88});
    auto* coin = coinRt->Owner().AddComponent<Image>();
    coin->SetSprite(Graphics::RewardIcons::Sprite("icon.coin"));
    coin->SetRaycastTarget(false);
    auto* costRt = ViewKit::Box("Cost", buyRt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {-50, 0}, {240, 120});
    view->m_LabelBoosterCost = ViewKit::Text(costRt, "0", 60, Engine::Color::White(), TextAnchor::MiddleLeft, true);

    // Centred 30 units inside the top right corner and 110 wide, so it sticks out 25 units past
    // the panel's edges.
    auto* closeRt = ViewKit::Box("Close", t.panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-30, -30}, {110, 110});
    Label* x = nullptr;
    ViewKit::OnClick(ViewKit::PillButton(closeRt, "", Palette::ACCENT_CORAL, 50, &x), view, &BoosterPurchaseView::UIEvent_OnClosePress);
    auto* cross = ViewKit::Centred("X", closeRt, {0, 0}, {56, 56})->Owner().AddComponent<Image>();
    cross->SetSprite(UiShapes::Icon(IconKind::Close, 56, Engine::Color::White()));
    cross->SetRaycastTarget(false);
}

ThreeWildcardsBoosterPurchaseView* ThreeWildcardsBoosterPurchaseView::BuildTemplate(Engine::SceneObject& root) {
    // Added before Build, which needs the component as its click target; the other two kinds keep
    // the same order.
    auto* view = root.AddComponent<ThreeWildcardsBoosterPurchaseView>();
    Build(root, view, "icon.booster_three_wildcards", "Three Wild Cards",
          "Three wild cards join the board, each on top of a face-down card.");
    return view;
}

TornadoBoosterPurchaseView* TornadoBoosterPurchaseView::BuildTemplate(Engine::SceneObject& root) {
    auto* view = root.AddComponent<TornadoBoosterPurchaseView>();
    Build(root, view, "icon.booster_clear_faceups", "Tornado", "A tornado waits in your deck: drawn, it clears every open card it can.");
    return view;
}

WindmillBoosterPurchaseView* WindmillBoosterPurchaseView::BuildTemplate(Engine::SceneObject& root) {
    auto* view = root.AddComponent<WindmillBoosterPurchaseView>();
    Build(root, view, "icon.booster_windmill", "Windmill", "The windmill blows up to three open cards off the board before you start.");
    return view;
}

} // namespace Velmora::UI
