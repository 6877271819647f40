#include "Code/UI/Views/DoubleProductPromoPopupView.h"
#include "Code/UI/Views/HubView_Components/PromoButtons/HubViewPromoButtonShelf.h"
#include "Code/UI/Views/PurchaseSuccessView.h"
#include "Code/UI/Views/SingleProductPromoPopupView.h"
#include "Code/UI/Views/TripleTierPromoPopupView.h"
#include "Tests/Code/UI/Views/Shop/ShopFixture.h"

namespace Velmora::Tests {
namespace {

using Data::Promotions::ActivePromotion;

class PromotionScreensTest : public ShopFixture {
protected:
    // Asks the manager again on every call, so a promotion fetched after a purchase shows that
    // purchase; the late-answer test relies on this.
    ActivePromotion Promotion(const std::string& id) {
        for (const auto& p : promotions->RequestAvailablePromotions())
            if (p.Config.Id() == id) return p;
        // The ASSERT macros need a function returning void, so a missing id is raised as an
        // exception, which GoogleTest reports as a failure of the running test.
        throw std::runtime_error("no promotion " + id);
    }
    // Presses the slot and steps five times so that the store's answer has come in before the
    // caller checks. A test that raises answerFrames must do its own stepping, as the late-answer
    // test does.
    static void Buy(UI::Elements::ProductRenderer* slot) {
        slot->UIEvent_OnPurchaseButtonPressed();
        StepDt(5);
    }
};

TEST_F(PromotionScreensTest, TiersUnlockInOrderAndAReopenedPopupKeepsWhatWasBought) {
    auto* popup = dynamic_cast<UI::TripleTierPromoPopupView*>(UI::PromoPopupView::Create(Promotion("tiered")));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->m_ProductRenderers.size(), 3u);
    StepDt(10);
    // This refers to the first popup's own list, so it must not be used once that popup has
    // closed; the checks after reopening go through the new popup.
    auto& tiers = popup->m_ProductRenderers;
    EXPECT_FALSE(tiers[0]->Locked());
    EXPECT_TRUE(tiers[1]->Locked());
    EXPECT_TRUE(tiers[2]->Locked());
    // Counting started purchases shows that the press on a locked tier did not even reach the
    // store, which an unchanged coin total alone would not prove.
    const int started = Engine::StoreStandIn::Instance().PurchasesStarted();
    Buy(tiers[2]); // a locked tier ignores the press
    EXPECT_EQ(Engine::StoreStandIn::Instance().PurchasesStarted(), started);

    const int before = Coins();
    Buy(tiers[0]);
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_TRUE(tiers[0]->RenderPurchased());
    EXPECT_FALSE(tiers[1]->Locked());
    EXPECT_TRUE(tiers[2]->Locked());
    EXPECT_TRUE(UI::UIViewController::HasViewInStack<UI::TripleTierPromoPopupView>()) << "the tiered popup stays open";
    Buy(tiers[0]); // bought: ignored
    EXPECT_EQ(Coins(), before + 100);

    // Reopened, tier 2 used to stay locked after tier 1 was bought.
    popup->Close();
    StepDt(10);
    auto* again = dynamic_cast<UI::TripleTierPromoPopupView*>(UI::PromoPopupView::Create(Promotion("tiered")));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->m_ProductRenderers[0]->RenderPurchased());
    EXPECT_FALSE(again->m_ProductRenderers[1]->Locked());
    EXPECT_TRUE(again->m_ProductRenderers[2]->Locked());
}

TEST_F(PromotionScreensTest, TheSinglePopupClosesAfterItsPurchaseWhileTheDoubleStaysOpen) {
    auto* single = UI::PromoPopupView::Create(Promotion("single"));
    StepDt(10);
    Buy(dynamic_cast<UI::SingleProductPromoPopupView*>(single)->m_ProductRenderer);
    StepDt(10);
    // The single popup has closed by now, so the checks use the view stack and the promotion data
    // and leave its pointer alone.
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::SingleProductPromoPopupView>());
    EXPECT_TRUE(UI::UIViewController::HasViewInStack<UI::PurchaseSuccessView>());
    EXPECT_TRUE(Data::DataSource::OfType<Data::Promotions::PromotionsData>()["single"]->State == Data::Promotions::PromotionState::Purchased);

    auto* dbl = dynamic_cast<UI::DoubleProductPromoPopupView*>(UI::PromoPopupView::Create(Promotion("double")));
    StepDt(10);
    Buy(dbl->m_ProductRenderer1);
    StepDt(10);
    EXPECT_TRUE(UI::UIViewController::HasViewInStack<UI::DoubleProductPromoPopupView>());
    EXPECT_TRUE(dbl->m_ProductRenderer1->RenderPurchased());
    EXPECT_FALSE(dbl->m_ProductRenderer2->RenderPurchased());
}

// A store answer used to reach a popup that might be gone; it now pays and records the purchase whatever
// became of the popup.
TEST_F(PromotionScreensTest, AnAnswerAfterThePopupClosedStillPaysAndRecordsThePurchase) {
    Engine::StoreStandIn::Settings s = Engine::StoreStandIn::Instance().GetSettings();
    // The answer takes 20 frames and the popup is closed straight after the press, with no step
    // between, so the answer can only arrive once the popup has closed. The 30 steps further down
    // outlast the wait.
    s.answerFrames = 20;
    Engine::StoreStandIn::Instance().SetSettings(s);
    auto* dbl = dynamic_cast<UI::DoubleProductPromoPopupView*>(UI::PromoPopupView::Create(Promotion("double")));
    StepDt(10);
    const int before = Coins();
    dbl->m_ProductRenderer2->UIEvent_OnPurchaseButtonPressed();
    dbl->CloseImmediate();
    StepDt(30);
    EXPECT_EQ(Coins(), before + 200);
    EXPECT_TRUE(Promotion("double").IsProductPurchased("promo.2"));
}

// A promotion its popup cannot show used to throw at every hub (and from its button): it is not offered.
TEST_F(PromotionScreensTest, APromotionWhosePopupCannotOpenIsNeverOfferedAndLoggedOnce) {
    // Replaces the fixture's manager with one that has two promotions. The broken one comes first,
    // so the test would also notice a shelf that gave up at the first failure and lost the one
    // after it.
    promotions = Manager(R"({"configurations": [)" + Promo("broken", "Triple", R"("promo.1")", "x") + "," +
                         Promo("ok", "Single", R"("promo.1")", "Midweek") + "]}");
    try {
        UI::PromoPopupView::Create(Promotion("broken"));
        FAIL() << "expected a throw";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "unsupported ViewType: Triple") << "named, not numbered";
    }
    UI::HubView* hub = OpenHub();
    StepDt(2);
    auto* shelf = Find(hub->Owner(), "HubView Promo Shelf")->GetComponent<UI::HubViewPromoButtonShelf>();
    ASSERT_EQ(shelf->Buttons().size(), 1u);
    EXPECT_EQ(shelf->Buttons()[0]->Promo->Config.Id(), "ok");
    // The hub is opened a second time for the sake of the log count: the message must still have
    // been written once, not once per hub.
    OpenHub();
    EXPECT_EQ(Engine::Log::Count("[Promotions] promotion broken is not offered"), 1);
}

TEST_F(PromotionScreensTest, TheShelfQueuesOnePopupAndAnEndedPromotionReadsEnded) {
    UI::HubView* hub = OpenHub();
    auto* shelf = Find(hub->Owner(), "HubView Promo Shelf")->GetComponent<UI::HubViewPromoButtonShelf>();
    ASSERT_EQ(shelf->Buttons().size(), 3u);
    EXPECT_EQ(shelf->Buttons()[0]->Owner().Name(), "HubView Promo Button (Midweek)");
    EXPECT_EQ(shelf->Buttons()[2]->Owner().Name(), "HubView Promo Button (Default)") << "no template of that name";
    StepDt(20);
    // One popup opens by itself, the first one's.
    EXPECT_TRUE(UI::UIViewController::HasViewInStack<UI::SingleProductPromoPopupView>());
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::DoubleProductPromoPopupView>());
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::TripleTierPromoPopupView>());
    EXPECT_EQ(shelf->Buttons()[1]->m_StatusLabel->Text(), "22:00:00");

    // The second promotion showed 22 hours left, so adding two days (2 * 86400 s) to the base time
    // takes it well past its end; the steps then let the labels refresh.
    Engine::Clock::SetFixed(1773144000.0 + 2 * 86400.0, 0); // past every expiry
    StepDt(20);
    for (auto* button : shelf->Buttons()) EXPECT_EQ(button->m_StatusLabel->Text(), "Ended");
}

} // namespace
} // namespace Velmora::Tests
