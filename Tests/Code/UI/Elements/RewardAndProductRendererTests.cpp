/*
 * Checks how a shop product is drawn and bought, how a single reward shows its quantity, and that
 * the named reward icons have visible pixels. Renderers are wired by hand to labels, state parents
 * and a fake price button, then given a product whose items become a coin total, entries and
 * perhaps a badge. Raising the fake button's event stands for a press, and a counter in the
 * fixture shows whether the renderer passed it on as a purchase request.
 */
#include <gtest/gtest.h>

#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Data/Rewards/LivesUnlimitedReward.h"
#include "Code/Data/Rewards/UndoConsumableReward.h"
#include "Code/Graphics/RewardIcons.h"
#include "Code/UI/Elements/LockableProductRenderer.h"
#include "Code/UI/Elements/ProductBadge.h"
#include "Code/UI/Elements/RewardableItemRenderer.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Tests/Engine/UI/UiFixture.h"

namespace Velmora::Tests {
namespace {

using namespace UI::Elements;
using Config::CatalogueItem;
using Config::Product;
using Config::ProductBadgeType;
using Data::Rewards::RewardableItem;
using Engine::UI::RectTransform;

// A price button as the shop carries one: records what it was set up with and can be pressed.
class FakeCostButton : public Engine::Component, public ICostButton {
public:
    // Stores its arguments and does nothing else, so a test can compare the product ID and cost
    // the renderer handed over.
    void Initialise(const Config::CostConfig& cost, const std::string& productID) override {
        initialisedWith = productID;
        this->cost = cost;
    }
    // Returns the public event itself, so raising `clicked` in a test reaches the listeners the
    // renderer added.
    Engine::Event<>& OnButtonClicked() override { return clicked; }
    Engine::Event<> clicked;
    std::string initialisedWith;
    Config::CostConfig cost;
};

// A reward whose quantity text is its own, as timed rewards have.
class DecoratedReward : public RewardableItem, public RewardableItem::IRewardableItemDecorator {
public:
    explicit DecoratedReward(bool symbol) : m_Symbol(symbol) {}
    std::string RewardName() const override { return "Decorated"; }
    bool RenderMultiplierSymbol() const override { return m_Symbol; }
    std::string QuantityString() const override { return "2h"; }
    void Payout(const std::string&) override {}

private:
    bool m_Symbol;
};

class ProductRendererTest : public UiFixture {
protected:
    // Builds the object tree first and connects it to the renderer before a product is set. The
    // unpurchased parent holds the coin label and the item row, so switching that parent off hides
    // both. A second call in a test replaces `button`, which then belongs to the newest renderer.
    template <class T = ProductRenderer>
    T* MakeRenderer(bool separateCoins = true) {
        auto* canvas = MakeCanvas("Canvas");
        auto* rt = RectTransform::Create("Product", &canvas->Owner());
        rt->SetSizeDelta({600, 400});
        auto* unpurchased = RectTransform::Create("Unpurchased", rt);
        auto* purchased = RectTransform::Create("Purchased", rt);
        auto* locked = RectTransform::Create("Locked", rt);
        auto* badgeParent = RectTransform::Create("BadgeParent", rt);
        badgeParent->SetAnchoredPosition({200, 150});
        auto* coins = RectTransform::Create("Coins", unpurchased);
        auto* items = RectTransform::Create("Items", unpurchased);
        items->SetSizeDelta({500, 160});
        items->Owner().AddComponent<Engine::UI::HorizontalLayoutGroup>();
        auto* renderer = rt->Owner().AddComponent<T>();
        renderer->m_SeparateCoins = separateCoins;
        renderer->m_CoinsLabel = coins->Owner().AddComponent<Engine::UI::Label>();
        renderer->m_ItemLayout = items;
        // The template is a factory called with a parent, not an object in the scene.
        renderer->m_ItemTemplate = RewardableItemRenderer::DefaultTemplate(100, 36);
        renderer->m_RenderStateParentPurchased = &purchased->Owner();
        renderer->m_RenderStateParentUnpurchased = &unpurchased->Owner();
        renderer->m_ProductBadgeParent = badgeParent;
        // A locked parent is created for both renderer types, but the field exists on the lockable
        // one, so the assignment must be compiled for that type alone.
        if constexpr (std::is_same_v<T, LockableProductRenderer>) renderer->m_RenderStateParentLocked = &locked->Owner();
        button = rt->Owner().AddComponent<FakeCostButton>();
        renderer->SetCostButton(button);
        // Starts in the unpurchased state, where presses are passed on.
        renderer->SetRenderPurchased(false);
        renderer->OnWantsPurchase = [this] { ++purchaseRequests; };
        return renderer;
    }
    // A bundle of 500 coins and 3 undos. The item order matters to tests that index the entries.
    static Product Bundle(ProductBadgeType badge = ProductBadgeType::None, std::string badgeText = "") {
        return Product("velmora.bundle.small", "Small", "", Config::ProductType::Consumable,
                       {{"Coins", 500}, {"Undos", 3}}, badge, std::move(badgeText));
    }
    static std::string Text(const Engine::Handle<Engine::UI::Label>& label) { return label.Get()->Text(); }
    FakeCostButton* button = nullptr;
    int purchaseRequests = 0;
};

// The coins go to the label as "500" and leave no entry, so the undos are entry 0 with "x3".
TEST_F(ProductRendererTest, CoinsAddUpOnTheCoinLabelAndOtherItemsGetEntries) {
    auto* renderer = MakeRenderer();
    renderer->SetProduct(Bundle());
    ASSERT_EQ(renderer->Items().size(), 1u);
    EXPECT_TRUE(renderer->Items()[0]->Item()->OfRewardType<Data::Rewards::UndoConsumableReward>());
    EXPECT_EQ(Text(renderer->Items()[0]->m_QuantityLabel), "x3");
    EXPECT_EQ(renderer->Items()[0]->m_IconRenderer.Get()->Sprite(), Graphics::RewardIcons::Sprite("icon.undo"));
    EXPECT_TRUE(renderer->m_CoinsLabel.Get()->Owner().ActiveSelf());
    EXPECT_EQ(Text(renderer->m_CoinsLabel), "500");
    // The price button shows the store's price of this product.
    EXPECT_EQ(button->initialisedWith, "velmora.bundle.small");
    EXPECT_EQ(button->cost, Config::CostConfig(Config::CurrencyType::IAP, 0));
    EXPECT_EQ(renderer->Badge(), nullptr);
}

// With separation off, both items become entries in the product's order: coins at 0, undos at 1.
TEST_F(ProductRendererTest, WithoutSeparateCoinsTheCoinsAreAnEntryAndTheCoinLabelIsHidden) {
    auto* renderer = MakeRenderer(false);
    renderer->SetProduct(Bundle());
    ASSERT_EQ(renderer->Items().size(), 2u);
    EXPECT_TRUE(renderer->Items()[0]->Item()->OfRewardType<Data::Rewards::CoinReward>());
    EXPECT_EQ(Text(renderer->Items()[0]->m_QuantityLabel), "500"); // coins carry their own quantity text
    EXPECT_FALSE(renderer->m_CoinsLabel.Get()->Owner().ActiveSelf());
}

// The first product brings no badge text, so the badge shows the wording of its type; the second
// one's "+120%" replaces it.
TEST_F(ProductRendererTest, BadgeTakesTheProductTextOrKeepsItsOwnAndSitsOnItsParent) {
    auto* renderer = MakeRenderer();
    renderer->SetProduct(Bundle(ProductBadgeType::BestValue));
    ASSERT_NE(renderer->Badge(), nullptr);
    EXPECT_EQ(renderer->Badge()->BadgeText(), "Best Value");
    EXPECT_EQ(renderer->Badge()->Owner().Parent(), &renderer->m_ProductBadgeParent.Get()->Owner());

    auto* other = MakeRenderer();
    other->SetProduct(Bundle(ProductBadgeType::Percentage, "+120%"));
    ASSERT_NE(other->Badge(), nullptr);
    EXPECT_EQ(other->Badge()->BadgeText(), "+120%");
}

// The press before the purchase proves the button is connected. The count staying at 1 afterwards
// then means the press was ignored, not that it went nowhere.
TEST_F(ProductRendererTest, PurchasedProductIgnoresPressesAndHidesItsBadge) {
    auto* renderer = MakeRenderer();
    renderer->SetProduct(Bundle(ProductBadgeType::MostPopular));
    button->clicked.Raise();
    EXPECT_EQ(purchaseRequests, 1);
    renderer->SetRenderPurchased(true);
    EXPECT_TRUE(renderer->RenderPurchased());
    EXPECT_FALSE(renderer->m_RenderStateParentUnpurchased.Get()->ActiveSelf());
    // Checked through the hierarchy, so it holds whether the badge or one of its parents was
    // switched off.
    EXPECT_FALSE(renderer->Badge()->Owner().ActiveInHierarchy());
    button->clicked.Raise();
    EXPECT_EQ(purchaseRequests, 1);
}

// Locking blocks presses and unlocking lets them through again. Marking the product purchased
// clears a lock that is still set, so the two states don't remain on together.
TEST_F(ProductRendererTest, LockedProductIgnoresPressesAndBuyingItUnlocksIt) {
    auto* renderer = MakeRenderer<LockableProductRenderer>();
    renderer->SetProduct(Bundle());
    renderer->SetLocked(true);
    button->clicked.Raise();
    EXPECT_EQ(purchaseRequests, 0);
    renderer->SetLocked(false);
    button->clicked.Raise();
    EXPECT_EQ(purchaseRequests, 1);
    renderer->SetLocked(true);
    renderer->SetRenderPurchased(true);
    EXPECT_FALSE(renderer->Locked());
    EXPECT_TRUE(renderer->RenderPurchased());
}

TEST_F(ProductRendererTest, PressAfterTheRendererIsGoneCallsNothing) {
    auto* renderer = MakeRenderer();
    renderer->SetProduct(Bundle());
    // Fetched before the renderer is destroyed, because its owner can't be asked afterwards.
    auto* canvas = renderer->Owner().Parent();
    // The button outlives the renderer (a screen that keeps its price button while a tile is rebuilt).
    auto* keep = canvas->AddComponent<FakeCostButton>();
    // Moves the renderer to a button on the canvas. The first button sits on the renderer's own
    // object and goes away with it.
    renderer->SetCostButton(keep);
    Engine::SceneObject::Destroy(&renderer->Owner());
    // Lets the destruction complete, so the press arrives when the renderer is really gone.
    Step();
    keep->clicked.Raise();
    EXPECT_EQ(purchaseRequests, 0);
}

// A decorator supplies both the text and the choice of symbol: "2h" becomes "x2h" or stays "2h".
// The undo reward's quantity of 3 gives "x3".
TEST_F(ProductRendererTest, RewardQuantityTextFollowsTheDecorator) {
    const struct {
        std::shared_ptr<RewardableItem> item;
        const char* text;
    } cases[] = {
        {std::make_shared<DecoratedReward>(true), "x2h"},
        {std::make_shared<DecoratedReward>(false), "2h"},
        {RewardableItem::Create<Data::Rewards::UndoConsumableReward>(3), "x3"},
    };
    auto* canvas = MakeCanvas("Canvas");
    for (const auto& c : cases) {
        auto* renderer = RewardableItemRenderer::DefaultTemplate()(RectTransform::Ensure(canvas->Owner()));
        // Remembered before SetItem, to show that a reward without an icon leaves this sprite in
        // place.
        auto* before = renderer->m_IconRenderer.Get()->Sprite().get();
        renderer->SetItem(c.item);
        EXPECT_EQ(Text(renderer->m_QuantityLabel), c.text);
        if (c.item->OfRewardType<DecoratedReward>()) // a kind without an icon keeps the template's image
            EXPECT_EQ(renderer->m_IconRenderer.Get()->Sprite().get(), before);
    }
}

TEST(RewardIcons, EveryIconTheDictionaryNamesIsDrawn) {
    for (const char* name : {"icon.coin", "icon.heart", "icon.heart_unlimited", "icon.undo", "icon.wildcard",
                             "icon.continue", "icon.booster_three_wildcards", "icon.booster_clear_faceups",
                             "icon.booster_windmill", "icon.random"}) {
        auto sprite = Graphics::RewardIcons::Sprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        int opaque = 0;
        const auto& pixels = sprite->Pixels();
        // Pixels take four bytes with alpha last, so the loop starts at byte 3 and moves on by 4.
        // Values above 200 count as opaque, and more than a fifth of the image must be.
        for (size_t i = 3; i < pixels.size(); i += 4) opaque += pixels[i] > 200;
        EXPECT_GT(opaque, Graphics::RewardIcons::SIZE * Graphics::RewardIcons::SIZE / 5) << name;
    }
    // An unknown name gives null rather than a substitute image, so callers have to check.
    EXPECT_EQ(Graphics::RewardIcons::Sprite("icon.nothing"), nullptr);
}

} // namespace
} // namespace Velmora::Tests
