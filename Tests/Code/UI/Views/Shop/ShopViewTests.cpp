/*
 * Drives the shop view from JSON tiles through layout, expansion, purchase and closing, and checks
 * what a player and the analytics would see. Tile and ShopJson build the configuration text,
 * OpenShop turns it into a view, and clicks on the view's components start purchases at the
 * simulated store, whose answer a test selects beforehand. Results arrive over several frames, so
 * a test steps time between an action and its checks. The number of steps matters: too few and a
 * wait, success or failure view is not yet in the state that is checked.
 */
#include "Code/UI/Animation/ShopViewAnimator.h"
#include "Code/UI/Views/ErrorView.h"
#include "Code/UI/Views/PurchaseFailedView.h"
#include "Code/UI/Views/PurchaseSuccessView.h"
#include "Code/UI/Views/WaitView.h"
#include "Code/UI/Views/PromoPopupView.h"
#include "Code/UI/Widgets/Shop/BundleComponent.h"
#include "Code/UI/Widgets/Shop/PromoComponent.h"
#include "Code/UI/Widgets/Shop/SingleItemComponent.h"
#include "Tests/Code/UI/Views/Shop/ShopFixture.h"

namespace Velmora::Tests {
namespace {

using UI::ShopView;
using Engine::StoreStandIn;

// Builds one tile's JSON by joining text, so the arguments must not contain characters that need
// escaping. The amount is 500 for every tile, and a bundle name is added for the type "Bundle"
// alone. To pass a variant the currency has to be spelled out first, as FullShop does for coins.x.
std::string Tile(const std::string& type, const std::string& product, bool reduced, const std::string& currency = "IAP",
                 const std::string& variant = "") {
    return R"({"componentType": ")" + type + R"(", "product": ")" + product + R"(", "cost": {"currencyType": ")" + currency +
           R"(", "amount": 500}, "componentVariant": ")" + variant + R"(", "inReducedShop": )" + (reduced ? "true" : "false") +
           (type == "Bundle" ? R"(, "bundleName": "Starter")" : "") + "}";
}
// The comma goes in front of each tile except the first, which keeps the list valid JSON for one
// tile and gives an empty array for none.
std::string ShopJson(std::initializer_list<std::string> tiles) {
    std::string s = R"({"components": [)";
    bool first = true;
    for (const auto& t : tiles) {
        s += (first ? "" : ",") + t;
        first = false;
    }
    return s + "]}";
}
// Three bundles and three single tiles for the reduced shop, one single and one bundle only when expanded.
std::string FullShop() {
    return ShopJson({Tile("SingleItem", "coins.s", true), Tile("Bundle", "bundle.a", true), Tile("SingleItem", "coins.m", true),
                     Tile("Bundle", "bundle.b", true), Tile("SingleItem", "coins.l", false), Tile("Bundle", "bundle.c", true),
                     Tile("SingleItem", "coins.x", true, "IAP", "Nope")});
}

class ShopViewTest : public ShopFixture {
protected:
    // Lists the product ids of a column in child order, which is the order the layout is judged
    // by. Children without a shop component are skipped, and a tile for which Purchasable returns
    // false appears as "expand".
    static std::vector<std::string> Products(const std::vector<UI::BaseShopItemComponent*>& tiles, Engine::SceneObject& column) {
        std::vector<std::string> ids;
        for (auto* child : column.Children()) {
            Config::Product p;
            if (auto* tile = child->GetComponent<UI::BaseShopItemComponent>()) ids.push_back(tile->Purchasable(p) ? p.BundleID() : "expand");
        }
        (void)tiles;
        return ids;
    }
    // Stops after 200 frames even if the expansion hangs, so that the caller's check of Expanding
    // fails instead of the test running for ever.
    static void StepUntilSettled(ShopView* shop) {
        for (int i = 0; i < 200 && shop->Expanding(); ++i) StepDt();
    }
};

TEST_F(ShopViewTest, TheReducedShopShowsTwoLargeTilesThenTheReducedSinglesAndTheExpandedShopShowsEveryTile) {
    ShopView* shop = OpenShop(FullShop());
    // Caused by the variant "Nope" on coins.x. The tile is still built with the default variant,
    // which is why coins.x turns up in the columns below.
    EXPECT_TRUE(Engine::Log::Contains("failed to resolve component variant of type: 1 with expected name: ShopComponent (Single) (Nope).. using default"));
    const auto& large = shop->ColumnsInUse(ShopView::ColumnSize::Large);
    const auto& small = shop->ColumnsInUse(ShopView::ColumnSize::Small);
    ASSERT_EQ(large.size(), 2u);
    ASSERT_EQ(small.size(), 2u);
    // Each bundle fills a large column of its own, while singles share small columns in pairs.
    // coins.s and coins.m therefore sit together although bundle.a stands between them in the
    // configuration.
    EXPECT_EQ(Products(shop->Components(), large[0]->Owner()), (std::vector<std::string>{"bundle.a"}));
    EXPECT_EQ(Products(shop->Components(), large[1]->Owner()), (std::vector<std::string>{"bundle.b"}));
    EXPECT_EQ(Products(shop->Components(), small[0]->Owner()), (std::vector<std::string>{"coins.s", "coins.m"}));
    EXPECT_EQ(Products(shop->Components(), small[1]->Owner()), (std::vector<std::string>{"coins.x", "expand"}))
        << "the third single starts a new column, which also takes the expand tile";
    // The seven configured tiles and the expand tile. The columns above show only six of these:
    // coins.l is not meant for the reduced shop, and bundle.c finds no place in the two large
    // columns.
    EXPECT_EQ(shop->Components().size(), 8u);

    UI::ExpandShopComponent* expand = shop->ExpandComponent();
    ASSERT_NE(expand, nullptr);
    StepDt(20);
    expand->UIEvent_OnClick();
    expand->UIEvent_OnClick(); // a second tap while expanding is ignored
    EXPECT_TRUE(shop->Expanding());
    StepUntilSettled(shop);
    EXPECT_FALSE(shop->Expanding());
    EXPECT_TRUE(shop->Expanded());
    EXPECT_EQ(shop->ExpandComponent(), nullptr);
    // The expand tile is gone, which leaves the seven configured ones. Three bundles take three
    // large columns, and four singles at two to a column take two small ones.
    EXPECT_EQ(shop->Components().size(), 7u);
    EXPECT_EQ(shop->ColumnsInUse(ShopView::ColumnSize::Large).size(), 3u);
    EXPECT_EQ(shop->ColumnsInUse(ShopView::ColumnSize::Small).size(), 2u);
    // The width is added up from the active columns alone, because the layout may also hold
    // inactive children that take no room. The scrollable content must be exactly that sum plus
    // the margin.
    float columns = 0;
    for (auto* child : shop->m_LayoutExpanded->Owner().Children())
        if (child->ActiveSelf()) columns += child->GetComponent<Engine::UI::RectTransform>()->SizeDelta().x;
    EXPECT_FLOAT_EQ(shop->m_ContentExpanded->SizeDelta().x, columns + ShopView::EXPANDED_CONTENT_MARGIN);
    for (auto* tile : shop->Components()) EXPECT_FLOAT_EQ(tile->Alpha(), 1.0f);
    EXPECT_FALSE(shop->m_ContentReduced->Owner().ActiveSelf());
}

// A reduced shop whose tiles are all for the expanded shop used to have no column for its expand tile.
TEST_F(ShopViewTest, AReducedShopWithoutTilesGivesTheExpandTileASmallColumnOfItsOwn) {
    // Both tiles are marked as not for the reduced shop, so no bundle opens a large column and no
    // single opens a small one. The expand tile must still have a parent column, or the player
    // could not reach the two tiles.
    ShopView* shop = OpenShop(ShopJson({Tile("Bundle", "bundle.a", false), Tile("SingleItem", "coins.s", false)}));
    ASSERT_NE(shop->ExpandComponent(), nullptr);
    ASSERT_EQ(shop->ColumnsInUse(ShopView::ColumnSize::Small).size(), 1u);
    EXPECT_EQ(shop->ExpandComponent()->Owner().Parent(), &shop->ColumnsInUse(ShopView::ColumnSize::Small)[0]->Owner());
    EXPECT_TRUE(shop->ColumnsInUse(ShopView::ColumnSize::Large).empty());
}

TEST_F(ShopViewTest, WithoutAStoreTheShopClosesShowsTheErrorAndCountsOneVisit) {
    // Both steps are needed to be without a store: the reset clears the service's static state,
    // and destroying the object removes the component that the fixture started. The store member
    // must not be used after this.
    Services::PurchaseService::ResetForTests();
    Engine::SceneObject::Destroy(&store->Owner());
    StepDt();
    ShopView* shop = OpenShop(FullShop());
    (void)shop;
    // The shop closes itself during these frames, so the pointer returned by OpenShop is not used
    // again and the view stack is searched instead.
    StepDt(10);
    UI::ErrorView* error = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::ErrorView>(error));
    EXPECT_EQ(error->m_LabelTitle->Text(), "Error");
    EXPECT_EQ(error->m_LabelDetail->Text(), "Store unavailable right now, please check back later");
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<ShopView>());
    EXPECT_EQ(ShopVisits(), 1);
}

// The visit used to be logged on every close call, the ignored second one included.
TEST_F(ShopViewTest, OnlyTheRealCloseCountsAVisitAsMenuWhileAHubIsOpen) {
    // The hub has to be open before the shop closes, since the visit's ui_context is expected to
    // be "menu" on account of it.
    OpenHub();
    ShopView* shop = OpenShop(FullShop());
    StepDt(20);
    // The two calls follow each other without a frame between them, so the second meets a shop
    // that is already closing.
    shop->Close();
    shop->Close();
    StepDt(10);
    // Asserted before the loop, because with no record at all the loop body would not run and the
    // checks inside it would pass unnoticed.
    ASSERT_EQ(ShopVisits(), 1);
    for (const auto& r : sinks.analytics)
        if (r.name == "shop_visited") {
            ASSERT_NE(r.Find("ui_context"), nullptr);
            EXPECT_EQ(r.Find("ui_context")->text, "menu");
            // The shop was closed without a click on its expand tile, so the value is 0.
            EXPECT_EQ(r.Find("expanded_shop")->integer, 0);
        }
}

// The contents used to be paid only as the success view opened; they are paid (and saved) when the store
// delivers, once, and the view only lists them.
TEST_F(ShopViewTest, ABoughtTileIsPaidOnceWhenTheStoreDeliversAndTheShopCanBuyAgain) {
    ShopView* shop = OpenShop(FullShop());
    StepDt(20);
    const int before = Coins();
    // Takes the last configured tile. While the shop is reduced the expand tile can be the last
    // component, and then the one before it is wanted. The cast below makes sure that it is a
    // single tile.
    auto* single = dynamic_cast<UI::SingleItemComponent*>(shop->Components().back() == shop->ExpandComponent()
                                                               ? shop->Components()[shop->Components().size() - 2]
                                                               : shop->Components().back());
    ASSERT_NE(single, nullptr);
    Config::Product product;
    // Fills product from the tile itself, so the amounts expected below follow the tile and need
    // no change when FullShop is reordered.
    ASSERT_TRUE(single->Purchasable(product));
    single->UIEvent_OnClick();
    // The wait view is up in the same frame as the click, before the store has had time to answer.
    EXPECT_TRUE(UI::UIViewController::HasViewInStack<UI::WaitView>());
    StepDt(5);
    EXPECT_EQ(Coins(), before + product.Contents()[0].Amount);
    // Compares the stored value with the balance in memory. The success view is still open here,
    // so the payment cannot depend on the player closing it.
    EXPECT_EQ(Engine::Prefs::GetInt("VLData_BalCoin"), Coins()) << "saved at once";
    UI::PurchaseSuccessView* success = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::PurchaseSuccessView>(success));
    EXPECT_EQ(success->ViewModel().Contents.size(), 1u);
    StepDt(10);
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::WaitView>());
    success->Close();
    StepDt(10);
    EXPECT_EQ(Coins(), before + product.Contents()[0].Amount) << "closing the view pays nothing more";
    // The same tile is bought again in the same shop. Two payments in total show that the first
    // purchase has released the tile and the service, and that nothing of it was paid a second
    // time.
    single->UIEvent_OnClick();
    StepDt(5);
    EXPECT_EQ(Coins(), before + 2 * product.Contents()[0].Amount);
}

TEST_F(ShopViewTest, EveryStoreFailureShowsItsReasonAndPaysNothing) {
    // The reason is compared as a whole text, so a change to any of these messages has to be made
    // here as well. The last case is the general message, which the timeout test expects too.
    const struct {
        StoreStandIn::PurchaseOutcome outcome;
        const char* text;
    } cases[] = {
        {StoreStandIn::PurchaseOutcome::UserCancelled, "The purchase flow was abandoned because you cancelled the transation."},
        {StoreStandIn::PurchaseOutcome::PaymentDeclined, "Your payment provider declined the payment."},
        {StoreStandIn::PurchaseOutcome::ProductUnavailable,
         "We could not process the transaction because we could not find the requested product."},
        {StoreStandIn::PurchaseOutcome::Unknown, "Oops! Something went wrong. Please try again."},
    };
    ShopView* shop = OpenShop(FullShop());
    StepDt(20);
    const int before = Coins();
    // One shop serves every case, so each round after the first also shows that the failure before
    // it did not block the next purchase.
    for (const auto& c : cases) {
        Answer(c.outcome);
        shop->Components()[1]->UIEvent_OnClick(); // the first bundle
        StepDt(5);
        UI::PurchaseFailedView* failed = nullptr;
        ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::PurchaseFailedView>(failed)) << c.text;
        EXPECT_EQ(failed->m_LabelReason->Text(), c.text);
        EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::WaitView>());
        EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::PurchaseSuccessView>());
        // The failed view is closed and given some frames to leave. Otherwise the next round could
        // find this one in the stack and read the old reason.
        failed->Close();
        StepDt(10);
    }
    EXPECT_EQ(Coins(), before);
}

// A store that never answered left the wait overlay up for good, and every later purchase was refused as
// "already in progress".
TEST_F(ShopViewTest, AStoreThatNeverAnswersTimesOutIntoTheFailedViewPaysNothingAndTheNextPurchaseGoesThrough) {
    ShopView* shop = OpenShop(FullShop());
    StepDt(20);
    const int before = Coins();
    Answer(StoreStandIn::PurchaseOutcome::NeverAnswers);
    shop->Components()[1]->UIEvent_OnClick(); // a bundle of undos and a wild card
    // Turns the timeout into frames, so the test follows a change of the constant. It checks 10
    // frames before the limit, where the wait view must still be up, and then 10 frames after it,
    // where the failed view must have come.
    const int frames = static_cast<int>(Services::PurchaseService::PURCHASE_TIMEOUT_SECONDS / DT);
    StepDt(frames - 10);
    EXPECT_TRUE(UI::UIViewController::HasViewInStack<UI::WaitView>()) << "the store may still answer";
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::PurchaseFailedView>());
    StepDt(20);
    UI::PurchaseFailedView* failed = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::PurchaseFailedView>(failed) && failed);
    EXPECT_EQ(failed->m_LabelReason->Text(), "Oops! Something went wrong. Please try again.");
    // More frames for the wait view to go away. The in-progress flag must be down as well, because
    // the second purchase below would be refused otherwise.
    StepDt(20);
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::WaitView>());
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::PurchaseSuccessView>());
    EXPECT_FALSE(store->PurchaseInProgress());
    EXPECT_EQ(Coins(), before);
    failed->Close();
    StepDt(10);
    // The outcome set earlier is still in force, so without this the repeated purchase would go
    // unanswered too.
    Answer(StoreStandIn::PurchaseOutcome::Success);
    shop->Components()[1]->UIEvent_OnClick();
    StepDt(5);
    UI::PurchaseSuccessView* success = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::PurchaseSuccessView>(success) && success);
    // Two entries, the undos and the wild card. Had the purchase that timed out been delivered
    // late, its contents would have to show up somewhere too, but only this one is listed.
    EXPECT_EQ(success->ViewModel().Contents.size(), 2u);
    // The purchase that timed out counts as started as well, so one such purchase and one that
    // succeeded make 2.
    EXPECT_EQ(Engine::StoreStandIn::Instance().PurchasesStarted(), 2);
}

// The shop sent every tile to the store, so a tile priced in coins would have been charged as a store purchase.
TEST_F(ShopViewTest, ATileNotPricedForTheStoreIsRefused) {
    ShopView* shop = OpenShop(ShopJson({Tile("SingleItem", "coins.s", true, "Coins")}));
    StepDt(20);
    // The count is taken just before the click and compared after it, which proves that the
    // request did not get as far as the store.
    const int started = StoreStandIn::Instance().PurchasesStarted();
    shop->Components()[0]->UIEvent_OnClick();
    StepDt(5);
    EXPECT_EQ(StoreStandIn::Instance().PurchasesStarted(), started);
    EXPECT_TRUE(Engine::Log::Contains("Unable to attempt shop purchase: coins.s is not priced for the store"));
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::WaitView>());
}

TEST_F(ShopViewTest, APromotionTileOpensItsPopupAndNeverBuysAndTheShopReturnsWhenThePopupCloses) {
    promotions->RequestAvailablePromotions(); // as the shop's opener does: the promotions are saved
    // Written out by hand because a promotion tile names a promoId where the tiles from Tile name
    // a product.
    ShopView* shop = OpenShop(R"({"components": [{"componentType": "Promo", "promoId": "single", "badgeType": "None",
        "cost": {"currencyType": "IAP", "amount": 0}, "inReducedShop": true}]})");
    ASSERT_EQ(shop->Components().size(), 2u); // the promotion and the expand tile
    StepDt(20);
    auto* tile = dynamic_cast<UI::PromoComponent*>(shop->Components()[0]);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->m_TitleLabel->Text(), "Title single");
    // The promotion lasts 48 hours and started 26 hours before the fixture's noon, which leaves
    // 22. The clock is fixed, so the frames stepped above take nothing off.
    EXPECT_EQ(tile->m_CountdownLabel->Text(), "22:00:00");
    int shopClicks = 0;
    // Listens on the event by which a tile reports a click to the shop. It must stay silent, since
    // a promotion tile opens its own popup.
    tile->OnComponentClick.Add([&](UI::BaseShopItemComponent*) { ++shopClicks; });
    const int started = StoreStandIn::Instance().PurchasesStarted();
    tile->UIEvent_OnOpenButtonClicked();
    StepDt(10);
    UI::PromoPopupView* popup = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::PromoPopupView>(popup));
    EXPECT_EQ(shopClicks, 0);
    EXPECT_EQ(StoreStandIn::Instance().PurchasesStarted(), started);
    // The shop is hidden through its alpha and stays alive behind the popup, so the same group can
    // be read again once the popup has closed.
    auto* group = shop->Owner().GetComponent<Engine::UI::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "the shop steps aside for the popup";
    popup->Close();
    StepDt(20);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(ShopViewTest, ABundleShowsItsCoinsApartAndItsOtherRewardsAsEntries) {
    ShopView* shop = OpenShop(ShopJson({Tile("Bundle", "bundle.a", true), Tile("Bundle", "bundle.b", true)}));
    auto* withCoins = dynamic_cast<UI::BundleComponent*>(shop->Components()[0]);
    auto* without = dynamic_cast<UI::BundleComponent*>(shop->Components()[1]);
    ASSERT_TRUE(withCoins && without);
    // bundle.a holds 2500 coins, 5 hearts and 2 undos: the coins go to the gold label with a
    // thousands separator, and the hearts and undos make two entries.
    EXPECT_EQ(withCoins->m_LabelGoldAmount->Text(), "2,500");
    EXPECT_EQ(withCoins->ItemEntryCount(), 2);
    // bundle.b holds no coins, so its gold label is switched off instead of showing a zero. Its
    // undos and wild card are the two entries.
    EXPECT_FALSE(without->m_LabelGoldAmount->Owner().ActiveSelf());
    EXPECT_EQ(without->ItemEntryCount(), 2);
}

} // namespace
} // namespace Velmora::Tests
