/*
 * Checks the undo, wild card and continue buttons: what they show, which way a press takes, and
 * how they dim, refresh and draw attention. Make builds a button from a look and writes each of
 * its three press events as a word into the shared presses list, while Shown turns the active
 * render state into a short string to compare. Owned counts come from ConsumableHandler, coins
 * from BalanceData, and prices from a cost provider or a data source that overrides it. The last
 * test draws the buttons offscreen and probes a pixel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Data/BalanceData.h"
#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Game/GameMode/Costs/GameConsumableCostProvider.h"
#include "Code/Game/GameMode/Costs/GameContinuationCostProvider.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/UI/Elements/ConsumableRenderers/ConsumableButtonKit.h"
#include "Code/UI/Elements/ConsumableRenderers/ContinueConsumableRenderer.h"
#include "Code/UI/Elements/ConsumableRenderers/UndoConsumableRenderer.h"
#include "Code/UI/Elements/ConsumableRenderers/WildcardConsumableRenderer.h"
#include <cstdlib>

#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/OffscreenTarget.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Effects/UIShine.h"
#include "Tests/Code/Data/DataTestFixture.h"

namespace Velmora::Tests {
namespace {

using Data::BalanceData;
using Data::BalanceType;
using Data::ConsumableHandler;
using Engine::UI::RectTransform;
using UI::Elements::ConsumableButtonKit;
using UI::Elements::ContinueConsumableRenderer;
using UI::Elements::UIConsumableRenderer;
using UI::Elements::UndoConsumableRenderer;
using UI::Elements::WildcardConsumableRenderer;

class ConsumableRendererTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The analytics manager is reset before a new one is created and again in TearDown, so
        // that no test meets the manager of another.
        Services::AnalyticsManager::ResetForTests();
        Engine::SceneObject::Create("analytics")->AddComponent<Services::AnalyticsManager>();
        LoadAll();
        m_Canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    }
    void TearDown() override {
        Services::AnalyticsManager::ResetForTests();
        DataFixture::TearDown();
    }
    template <class T>
    T* Make(const ConsumableButtonKit::Look& look) {
        auto* rt = RectTransform::Create("Button", &m_Canvas->Owner());
        rt->SetSizeDelta({200, 200});
        T* renderer = ConsumableButtonKit::Build<T>(rt, look);
        // All buttons of a test write into the same list, so a test that presses several clears it
        // in between or expects the words in order.
        renderer->OnWantsConsumeViaConsumableBank.Add([this](UIConsumableRenderer&) { presses.push_back("bank"); });
        renderer->OnWantsConsumeViaPurchase.Add([this](UIConsumableRenderer&) { presses.push_back("purchase"); });
        renderer->OnUnableToPurchase.Add([this](UIConsumableRenderer&) { presses.push_back("unable"); });
        return renderer;
    }
    // What the button shows: "count N", "price N" (with the coin), "FREE" (without it).
    static std::string Shown(UIConsumableRenderer& r) {
        // The two render states exclude each other. Both flags are read so that a button showing
        // both, or none, is noticed.
        const bool consumable = r.m_RenderStateConsumable->ActiveSelf();
        const bool purchasable = r.m_RenderStatePurchasable->ActiveSelf();
        if (consumable && !purchasable) return "count " + r.m_LabelConsumableCount->Text();
        if (purchasable && !consumable) {
            const std::string cost = r.m_LabelPurchasableCost->Text();
            // A free button must hide its coin, so a coin left visible gives a different string
            // and fails the comparison.
            if (cost == "FREE") return r.m_IconPurchasableCoin->Owner().ActiveSelf() ? "FREE with coin" : "FREE";
            return "price " + cost + (r.m_IconPurchasableCoin->Owner().ActiveSelf() ? "" : " without coin");
        }
        // No test expects this text, so a broken render state fails with a readable message.
        return "both or neither";
    }
    // Raises the click event directly, without pointer input. Whether the button accepts taps is
    // therefore checked separately through IsInteractable.
    static void Press(UIConsumableRenderer& r) { r.m_ConsumableButton->onClick.Raise(); }

    Engine::UI::Canvas* m_Canvas = nullptr;
    std::vector<std::string> presses;
};

// Owned count, price or free, and the way a press takes, for each of the three buttons.
TEST_F(ConsumableRendererTest, ShowsCountPriceOrFreeAndPressesTheRightWay) {
    struct Case {
        const char* name;
        int owned, coins;
        bool priced, free;
        std::string shown, press;
    };
    // The undo costs 200: 150 coins are too few and exactly 200 are enough. An owned undo goes
    // through the bank even with no coins. Being free changes only the face: with nothing owned
    // and no coins a press still ends in "unable". Without a provider there is no price, so 10000
    // coins do not help and the count of 0 is shown.
    const Case cases[] = {
        {"price, too poor", 0, 150, true, false, "price 200", "unable"},
        {"price, affordable", 0, 200, true, false, "price 200", "purchase"},
        {"owned", 2, 0, true, false, "count 2", "bank"},
        {"owned and free", 2, 0, true, true, "FREE", "bank"},
        {"free, nothing owned, poor", 0, 0, true, true, "FREE", "unable"},
        {"no price provider", 0, 10000, false, false, "count 0", "unable"},
    };
    Game::GameUndoConsumableCostProvider undoCost(14);      // 200
    Game::GameWildCardConsumableCostProvider wildCost(1);   // 1500
    Game::GameContinuationCostProvider continueCost(1);     // 700
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BalanceData::SetBalance(BalanceType::Coins, c.coins);
        // Coins and count are set before the button is built, so it starts out in the state of its
        // case. Buttons of earlier cases stay on the canvas but are not pressed again.
        ConsumableHandler::Fetch<Data::UndoConsumable>().SetCount(c.owned);
        auto* undo = Make<UndoConsumableRenderer>(ConsumableButtonKit::UndoLook());
        undo->SetCostProvider(c.priced ? &undoCost : nullptr);
        undo->RenderAsFree(c.free);
        EXPECT_EQ(Shown(*undo), c.shown);
        presses.clear();
        Press(*undo);
        // Comparing the whole list also proves that one press raises exactly one of the three
        // events.
        EXPECT_EQ(presses, std::vector<std::string>{c.press});
    }
    // The other two read their own banks and prices.
    BalanceData::SetBalance(BalanceType::Coins, 1000);
    // Five owned undos must not leak into the wild card button, which still shows its price. Its
    // 1500 is above the 1000 coins held, while the 700 of the continue button below is within
    // them.
    ConsumableHandler::Fetch<Data::UndoConsumable>().SetCount(5);
    auto* wild = Make<WildcardConsumableRenderer>(ConsumableButtonKit::WildcardLook());
    wild->SetCostProvider(&wildCost);
    EXPECT_EQ(Shown(*wild), "price 1500");
    presses.clear();
    Press(*wild);
    EXPECT_EQ(presses, std::vector<std::string>{"unable"});
    auto* cont = Make<ContinueConsumableRenderer>(ConsumableButtonKit::ContinueLook("Continue"));
    cont->SetCostProvider(&continueCost);
    EXPECT_EQ(Shown(*cont), "price 700");
    presses.clear();
    Press(*cont);
    EXPECT_EQ(presses, std::vector<std::string>{"purchase"});
    ConsumableHandler::Fetch<Data::ContinueConsumable>().SetCount(1);
    // The count was set directly, so the button is refreshed by hand. A deposit through
    // ConsumableHandler, as in the wild card test further down, shows without this call.
    cont->UpdateRenderState();
    EXPECT_EQ(Shown(*cont), "count 1");
}

// A data source may change the price or refuse the purchase; the provider's price stands without one.
TEST_F(ConsumableRendererTest, DataSourceChangesOrRefusesThePrice) {
    // Answers in two parts: the price goes out through the reference, and the return value says
    // whether buying is allowed at all.
    struct Source : UIConsumableRenderer::IConsumableDataSource {
        int price = 0;
        bool allow = true;
        bool GetPurchasableCost(int& cost) override {
            cost = price;
            return allow;
        }
    } source;
    Game::GameUndoConsumableCostProvider undoCost(14);
    // 60 coins lie between the source's 50 and the provider's 200, so the press can end in
    // "purchase" only if the source's price is used for paying as well as for the label.
    BalanceData::SetBalance(BalanceType::Coins, 60);
    auto* undo = Make<UndoConsumableRenderer>(ConsumableButtonKit::UndoLook());
    undo->SetCostProvider(&undoCost);
    source.price = 50;
    undo->SetDataSource(&source);
    undo->UpdateRenderState();
    EXPECT_EQ(Shown(*undo), "price 50");
    Press(*undo);
    // The price stays at 50 and is affordable, so the refusal alone turns the button back to its
    // count of 0 and the press to "unable".
    source.allow = false;
    undo->UpdateRenderState();
    EXPECT_EQ(Shown(*undo), "count 0");
    Press(*undo);
    EXPECT_EQ(presses, (std::vector<std::string>{"purchase", "unable"}));
}

TEST_F(ConsumableRendererTest, UnavailableWildcardDimsAndRefusesTaps) {
    auto* wild = Make<WildcardConsumableRenderer>(ConsumableButtonKit::WildcardLook());
    // The canvas group sits on the renderer's root, so a single alpha dims the whole button.
    auto* group = wild->ConsumableRendererRoot().GetComponent<Engine::UI::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    wild->SetAvailable(false);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FALSE(wild->m_ConsumableButton->IsInteractable());
    // Availability can be reversed: both the full alpha and the taps have to come back.
    wild->SetAvailable(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(wild->m_ConsumableButton->IsInteractable());
}

// A wild card paid while the level runs shows at once, also after the button was hidden and shown again.
TEST_F(ConsumableRendererTest, WildcardDepositShowsAtOnceEvenAfterTheButtonWasHidden) {
    Game::GameWildCardConsumableCostProvider wildCost(1);
    auto* wild = Make<WildcardConsumableRenderer>(ConsumableButtonKit::WildcardLook());
    wild->SetCostProvider(&wildCost);
    EXPECT_EQ(Shown(*wild), "price 1500");
    // No UpdateRenderState follows: the deposit event itself must refresh the button.
    ConsumableHandler::DepositConsumable<Data::WildCardConsumable>("streak_reward", 1);
    EXPECT_EQ(Shown(*wild), "count 1");
    // Hiding and showing must leave the button subscribed. The next deposit of 2 then takes the
    // count from 1 to 3.
    wild->Owner().SetActive(false);
    wild->Owner().SetActive(true);
    ConsumableHandler::DepositConsumable<Data::WildCardConsumable>("streak_reward", 2);
    EXPECT_EQ(Shown(*wild), "count 3");
    // A second handler would show the same text, so only the number of handlers reveals a
    // subscription doubled by showing the button again.
    EXPECT_EQ(ConsumableHandler::Fetch<Data::WildCardConsumable>().OnDeposited.Count(), 1u);
}

// The attention begins once, hops the button twice a second after half a second, sweeps the shine, and
// stops on a press (the shine cleared, the button left where it was).
TEST_F(ConsumableRendererTest, AttentionBeginsOnceHopsAndStopsOnPress) {
    // One owned wild card makes the press at the end go through the bank.
    ConsumableHandler::Fetch<Data::WildCardConsumable>().SetCount(1);
    auto* wild = Make<WildcardConsumableRenderer>(ConsumableButtonKit::WildcardLook());
    auto* rt = wild->Owner().GetComponent<RectTransform>();
    auto* shine = wild->Owner().GetComponentInChildren<Engine::UI::UIShine>(true);
    ASSERT_NE(shine, nullptr);
    const float originY = rt->AnchoredPosition().y;
    wild->BeginUserAttractionRoutine();
    auto first = wild->AttentionRunning();
    // A second start while the attention runs must change nothing. Two overlapping routines would
    // disturb the hop count below.
    wild->BeginUserAttractionRoutine();
    EXPECT_TRUE(first);
    // At sixty steps a second the first hop is due after 30 steps, so 29 stay just short of it.
    Step(29); // within the first half second nothing moves
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().y, originY);
    float highest = originY;
    int hops = 0;
    bool up = false;
    for (int i = 0; i < 60; ++i) {
        Step();
        const float y = rt->AnchoredPosition().y;
        highest = std::max(highest, y);
        // Counts a hop only on the frame where the button rises past one unit above its origin.
        // Heights of 0, 3, 8, 2 and 0 make one hop, because up stays true from 3 to 2.
        if (!up && y > originY + 1) ++hops;
        up = y > originY + 1;
    }
    EXPECT_EQ(hops, 2);
    // The height is sampled once a frame and the peak may fall between two frames, hence the
    // tolerance of one unit.
    EXPECT_NEAR(highest, originY + WildcardConsumableRenderer::ATTENTION_HOP, 1.0f);
    EXPECT_GT(shine->EffectFactor(), 0.9f);
    Press(*wild);
    EXPECT_FALSE(wild->AttentionRunning());
    // The press has to set the shine back to exactly 0, otherwise a bright band would stay on the
    // face.
    EXPECT_EQ(shine->EffectFactor(), 0.0f);
    EXPECT_EQ(presses, std::vector<std::string>{"bank"});
    // Hidden, it does not begin.
    wild->Owner().SetActive(false);
    wild->BeginUserAttractionRoutine();
    EXPECT_FALSE(wild->AttentionRunning());
}

// The three buttons on the felt in each look: a count badge, a gold price tag with a coin, "FREE". With
// VELMORA_VIEW_SHOTS set to a folder, the picture is written there for a look.
TEST_F(ConsumableRendererTest, ButtonsShowTheirStatesOnTheirFaces) {
    // Half the 1080 by 1920 reference size, so a position on the canvas is halved to find its
    // pixel.
    Engine::UI::OffscreenTarget target(540, 960);
    ASSERT_TRUE(target.Valid());
    UI::ViewKit::Backdrop(m_Canvas->Owner().GetComponent<RectTransform>());
    Game::GameUndoConsumableCostProvider undoCost(14);
    Game::GameWildCardConsumableCostProvider wildCost(1);
    Game::GameContinuationCostProvider continueCost(1);
    ConsumableHandler::Fetch<Data::WildCardConsumable>().SetCount(3);
    // With both anchors in the bottom left corner, the position is measured from there and the
    // size delta is the full size, replacing the 200 by 200 that Make gave.
    auto place = [](UIConsumableRenderer* r, Engine::Vector2 at, Engine::Vector2 size) {
        auto* rt = r->Owner().GetComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
    };
    auto* undo = Make<UndoConsumableRenderer>(ConsumableButtonKit::UndoLook());
    undo->SetCostProvider(&undoCost);
    place(undo, {200, 1500}, {200, 200});
    auto* wild = Make<WildcardConsumableRenderer>(ConsumableButtonKit::WildcardLook());
    wild->SetCostProvider(&wildCost);
    place(wild, {540, 1500}, {200, 200});
    auto* freeUndo = Make<UndoConsumableRenderer>(ConsumableButtonKit::UndoLook());
    // This button gets no cost provider: being free is enough to show "FREE".
    freeUndo->RenderAsFree(true);
    place(freeUndo, {880, 1500}, {200, 200});
    auto* dimmed = Make<WildcardConsumableRenderer>(ConsumableButtonKit::WildcardLook());
    place(dimmed, {200, 1100}, {200, 200});
    dimmed->SetAvailable(false);
    auto* cont = Make<ContinueConsumableRenderer>(ConsumableButtonKit::ContinueLook("Continue"));
    cont->SetCostProvider(&continueCost);
    place(cont, {640, 1100}, {600, 170});
    auto* contOwned = Make<ContinueConsumableRenderer>(ConsumableButtonKit::ContinueLook("Continue"));
    // The count is raised only after cont has taken its price, and contOwned is then refreshed by
    // hand to show it.
    ConsumableHandler::Fetch<Data::ContinueConsumable>().SetCount(2);
    contOwned->UpdateRenderState();
    place(contOwned, {640, 800}, {600, 170});
    Step(2);
    target.Context().Clear(Engine::Color::Black());
    Engine::FrameLoop::Draw(target.Context());
    if (const char* folder = std::getenv("VELMORA_VIEW_SHOTS")) target.SavePng(std::string(folder) + "/consumable_buttons.png");
    // The undo's price tag is gold under its blue face; the wild card's badge is cream on its corner.
    const Engine::Color tag = target.ReadPixel(62, 256);
    // Pixel (62, 256), counted from the top, is (124, 1408) on the canvas, near the lower left
    // corner of the undo centred on (200, 1500). Strong red and green with little blue means gold;
    // the blue limit rules out both the button's face and a cream badge.
    EXPECT_GT(tag.r, 0.8f);
    EXPECT_GT(tag.g, 0.55f);
    EXPECT_LT(tag.b, 0.5f);
    EXPECT_EQ(Shown(*wild), "count 3");
    EXPECT_EQ(Shown(*freeUndo), "FREE");
}

} // namespace
} // namespace Velmora::Tests
