/*
 * Checks how PromotionManager offers promotions, times their automatic popup, records purchases
 * and feeds the shop tiles. Tests move a fixed clock, call RequestAvailablePromotions to bring the
 * saved promotions up to date, report a showing or a purchase, and then read the saved state or
 * the captured log. The request has to come before a report, because a report for a promotion that
 * is not saved only logs a warning.
 */
#include <gtest/gtest.h>

#include "Code/Config/ConfigSource.h"
#include "Code/Config/PromoComponentConfig.h"
#include "Code/Data/Shop/PromoTilePromotion.h"
#include "Code/Promotions/PromotionManager.h"
#include "Engine/Log/Log.h"
#include "Tests/Code/Data/Promotion/PromotionTestSupport.h"

using namespace Velmora;
using namespace Velmora::Data;
using namespace Velmora::Data::Promotions;
using Velmora::Config::ProductResolver;
using Velmora::Engine::Log;
using Velmora::Engine::LogLevel;

namespace {

// Starts each test at noon on 8 May 2022 with the player at level 5, where "weekly" and "once" are
// offered and "gated" is not.
class PromotionManagerTest : public Tests::PromotionFixture {
protected:
    void SetUp() override {
        PromotionFixture::SetUp();
        SetMainLevelNumber(5);
        SetTime(2022, 5, 8, 12, 0);
        // Built after the level and the clock are set, so the manager meets the final conditions
        // from the start.
        manager = std::make_unique<PromotionManager>(config, Promotions());
    }
    void TearDown() override {
        // The manager was given the base fixture's configuration and saved promotions, so it goes
        // before they are torn down.
        manager.reset();
        PromotionFixture::TearDown();
    }
    // The resolver's success flag is ignored, so the id must be one that the fixture's
    // configuration can resolve.
    static Velmora::Config::Product ProductA() {
        Velmora::Config::Product p;
        ProductResolver::TryResolveProductFromBundleID("promo.a", p);
        return p;
    }
    static Velmora::Config::Product ProductB() {
        Velmora::Config::Product p;
        ProductResolver::TryResolveProductFromBundleID("promo.b", p);
        return p;
    }
    // Keeps the list's order, so comparing the ids also checks the order in which promotions are
    // offered.
    static std::vector<std::string> Ids(const std::vector<ActivePromotion>& list) {
        std::vector<std::string> ids;
        for (const auto& p : list) ids.push_back(p.Config.Id());
        return ids;
    }

    std::unique_ptr<PromotionManager> manager;
};

} // namespace

TEST_F(PromotionManagerTest, TheAutoPopupWaitsForTheCooldownAfterBeingShown) {
    ASSERT_EQ(Ids(manager->RequestAvailablePromotions()), (std::vector<std::string>{"weekly", "once"}));
    EXPECT_TRUE(manager->AvailableForAutoPopup("weekly")) << "never shown yet";
    EXPECT_FALSE(manager->AvailableForAutoPopup("gated")) << "not saved";
    EXPECT_FALSE(manager->AvailableForAutoPopup("absent"));

    manager->NotifyPromotionShown("weekly");
    EXPECT_FALSE(manager->AvailableForAutoPopup("weekly"));
    // Shown at 12:00, the promotion is still held back at 12:59:59 and free again at exactly
    // 13:00, so the cooldown is one hour with its end included.
    SetTime(2022, 5, 8, 12, 59, 59);
    EXPECT_FALSE(manager->AvailableForAutoPopup("weekly"));
    SetTime(2022, 5, 8, 13, 0);
    EXPECT_TRUE(manager->AvailableForAutoPopup("weekly"));
    // The saved time is still that of the showing; asking about availability later has not moved
    // it.
    EXPECT_NE(Tests::PromotionFixture::Saved().find(R"("LastShown":"2022-05-08T12:00:00)"), std::string::npos);

    manager->NotifyPromotionShown("gated");
    EXPECT_TRUE(Log::Contains("Trying to notify that a promotion is shown when it's not active", LogLevel::Warning));
}

TEST_F(PromotionManagerTest, BuyingEveryProductMarksItPurchasedUntilItsNextWindow) {
    manager->RequestAvailablePromotions();
    manager->NotifyPromotionProductPurchased("weekly", ProductA());
    // One of the two products is bought, so the promotion stays active.
    EXPECT_EQ(Promotions()["weekly"]->State, PromotionState::Active);
    manager->NotifyPromotionProductPurchased("weekly", ProductA());
    EXPECT_TRUE(Log::Contains("product[promo.a] has already been purchased..", LogLevel::Error));
    // The repeated purchase is logged as an error and still added to the list, yet two entries for
    // promo.a do not stand in for promo.b.
    EXPECT_EQ(Promotions()["weekly"]->PurchasedProducts, (std::vector<std::string>{"promo.a", "promo.a"}));
    manager->NotifyPromotionProductPurchased("weekly", ProductB());
    EXPECT_EQ(Promotions()["weekly"]->State, PromotionState::Purchased);
    // A purchased promotion is no longer available but still counts as active until its window
    // ends, so the two requests differ here.
    EXPECT_EQ(Ids(manager->RequestAvailablePromotions()), (std::vector<std::string>{"once"}));
    EXPECT_EQ(Ids(manager->RequestActivePromotions()), (std::vector<std::string>{"weekly", "once"}));

    std::optional<ActivePromotion> view;
    ASSERT_TRUE(manager->TryFetchActivePromo("weekly", view));
    EXPECT_TRUE(view->IsProductPurchased(ProductB()));
    EXPECT_FALSE(view->Available());

    SetTime(2022, 5, 10, 0, 0); // expired: Expired, Refresh on May 13 10:00
    manager->RequestAvailablePromotions();
    SetTime(2022, 5, 11, 0, 0); // the refresh after expiry drops it
    manager->RequestAvailablePromotions();
    EXPECT_FALSE(Promotions().ContainsKey("weekly"));
    SetTime(2022, 5, 13, 10, 30);
    const auto offered = Ids(manager->RequestAvailablePromotions());
    // Only the presence of "weekly" matters at this later date, so the rest of the list is left
    // open.
    ASSERT_NE(std::find(offered.begin(), offered.end(), "weekly"), offered.end());
    // The new window starts from a new entry, so the earlier purchases do not carry over.
    EXPECT_TRUE(Promotions()["weekly"]->PurchasedProducts.empty());
}

TEST_F(PromotionManagerTest, APurchaseForAnUnsavedPromotionChangesNothing) {
    manager->NotifyPromotionProductPurchased("gated", ProductA());
    EXPECT_TRUE(Log::Contains("Trying to notify that a product within gated has been purchased when the promotion is not active",
                              LogLevel::Warning));
    // The report must not create an entry as a side effect of looking the promotion up.
    EXPECT_FALSE(Promotions().ContainsKey("gated"));
}

TEST_F(PromotionManagerTest, ShopTilesFollowThePromotionsAvailability) {
    manager->RequestAvailablePromotions();
    // The tile works out its availability when asked, which is why the same constant object
    // changes its answer after the purchases below.
    const auto tile = Velmora::Config::PromoComponentConfig::ForPromotion(config["weekly"]);
    EXPECT_TRUE(tile.Available());
    Shop::PromoTilePromotion live(tile);
    ASSERT_TRUE(live.Promotion().has_value());
    EXPECT_EQ(live.Promotion()->Config.Id(), "weekly");

    manager->NotifyPromotionProductPurchased("weekly", ProductA());
    manager->NotifyPromotionProductPurchased("weekly", ProductB());
    EXPECT_FALSE(tile.Available());
    EXPECT_FALSE(live.Available());

    // The promotion exists in the configuration but has no saved entry, so the tile can be built
    // while its promotion stays empty.
    const auto unsaved = Velmora::Config::PromoComponentConfig::ForPromotion(config["gated"]);
    Shop::PromoTilePromotion missing(unsaved);
    EXPECT_FALSE(missing.Promotion().has_value());
    EXPECT_TRUE(Log::Contains("failed to resolve PromotionConfig for promo: gated", LogLevel::Error));

    manager.reset();
    EXPECT_FALSE(tile.Available()) << "no manager, no promotion tiles";
}

TEST_F(PromotionManagerTest, CreateMakesTheManagerFromTheConfigurationSource) {
    // The fixture's manager goes first, so that Current can only match the one created below.
    manager.reset();
    Velmora::Config::ConfigSource source([] { return DataClock::Now(); });
    const std::string promos = StandardPromos();
    // Only the promotions path gets real content; other configuration files load as an empty
    // component list.
    source.LoadAllConfigurations([&](const std::string& path) -> std::string {
        return path == "config/promos.json" ? promos : R"({"components": []})";
    });
    auto made = PromotionManager::Create(source);
    PromotionManager* real = made.get();
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->Config().Count(), 3u);
    // Creating the manager also makes it the current one; the owner "made" has to stay alive until
    // this comparison.
    EXPECT_EQ(PromotionManager::Current(), real);
}
