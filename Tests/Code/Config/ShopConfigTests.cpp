/*
 * Checks how shop JSON becomes typed components, what each component reports, and how bad input
 * fails. ShopConfig::FromJson takes the text plus a path that appears as the prefix of every
 * expected error below. Products come from a shared static table, so the fixture loads it before a
 * shop is parsed and resets it afterwards. Promotion availability also goes through one static
 * hook, which a fake replaces in the promotion test. The log is captured, because an unresolved
 * product is reported there while parsing still succeeds, whereas malformed JSON or a wrongly
 * typed field fails with an exact message.
 */
#include <gtest/gtest.h>

#include "Code/Config/BundleComponentConfig.h"
#include "Code/Config/PromoComponentConfig.h"
#include "Code/Config/ProductResolver.h"
#include "Code/Config/ShopConfig.h"
#include "ConfigTestSupport.h"
#include "Engine/Log/Log.h"

using namespace Velmora::Config;
using namespace Velmora::Config;
using Velmora::Config::ProductBadgeType;
using Velmora::Config::ProductResolver;
using Velmora::Engine::Log;
using namespace ConfigTestSupport;

namespace {
// The product table, the captured log and the promotion hook are all static, so whatever a test
// leaves in them would carry over to the next one unless it is cleared here.
class ShopConfiguration : public ::testing::Test {
protected:
    void SetUp() override {
        ProductResolver::LoadAllProducts(Fixture("products.json"));
        // Cleared after the products load, so a test that expects an empty log sees only what its
        // own shop produced.
        Log::ClearCaptured();
    }
    void TearDown() override {
        ProductResolver::Reset();
        // The hook holds an address, and the test that sets it passes a local object that is gone
        // by now. Without this reset a later test could call through a dangling pointer.
        PromoComponentConfig::SetPromotionAvailability(nullptr);
    }
};

// Knows a single id, "weekend". For another id it returns false and leaves the output untouched,
// which means "no such promotion" and differs from a known promotion that is closed.
struct FakePromotions : IPromotionAvailability {
    bool TryFetchPromotionAvailability(const std::string& id, bool& available) const override {
        if (id != "weekend") return false;
        available = open;
        return true;
    }
    // Can be flipped while the fake stays registered, so a test can close the promotion without
    // registering it again.
    bool open = true;
};
} // namespace

TEST_F(ShopConfiguration, KindsInFileOrderWithRowHeightsAndTheReducedShop) {
    const ShopConfig shop = ShopConfig::FromJson(Fixture("shop.json"), "config/shop.json");
    const auto& components = shop.Components();
    // Fatal on mismatch, because the checks below index up to element 2.
    ASSERT_EQ(components.size(), 3u); // the None entry builds nothing
    EXPECT_EQ(components[0]->ComponentType(), ShopComponentType::SingleItem);
    EXPECT_EQ(components[1]->ComponentType(), ShopComponentType::Bundle);
    EXPECT_EQ(components[2]->ComponentType(), ShopComponentType::Promo);
    EXPECT_EQ(components[0]->RowHeight(), 1);
    EXPECT_EQ(components[1]->RowHeight(), 2);
    EXPECT_EQ(components[2]->RowHeight(), 2);

    // A dynamic_cast to a reference throws std::bad_cast when the type is wrong, so these casts
    // also verify the concrete class behind each entry.
    const auto& single = dynamic_cast<const SingleItemComponentConfig&>(*components[0]);
    EXPECT_EQ(single.Product().BundleID(), "velmora.coins.small");
    EXPECT_EQ(single.Cost(), CostConfig(CurrencyType::IAP, 0));
    EXPECT_EQ(single.ComponentVariant(), "Coins");
    const auto& bundle = dynamic_cast<const BundleComponentConfig&>(*components[1]);
    EXPECT_EQ(bundle.BundleName(), "starter");
    EXPECT_EQ(bundle.Product().Title(), "Starter");
    EXPECT_EQ(bundle.Cost().CurrencyType(), CurrencyType::IAP);
    const auto& promo = dynamic_cast<const PromoComponentConfig&>(*components[2]);
    EXPECT_EQ(promo.PromoID(), "weekend");
    EXPECT_EQ(promo.BadgeType(), ProductBadgeType::Percentage);
    EXPECT_EQ(promo.BadgeText(), "50%");
    EXPECT_EQ(promo.Cost(), CostConfig(CurrencyType::Coins, 500));

    ASSERT_EQ(shop.ReducedShopComponents().size(), 1u);
    // The elements are pointers, so equality means that the reduced shop refers to the very
    // component in the full list, not to a second one built from the same entry.
    EXPECT_EQ(shop.ReducedShopComponents()[0], components[1]);
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(ShopConfiguration, PromotionTileFollowsTheSavedPromotion) {
    const ShopConfig shop = ShopConfig::FromJson(Fixture("shop.json"), "config/shop.json");
    const auto& promo = *shop.Components()[2];
    EXPECT_FALSE(promo.Available()); // no promotion manager yet
    FakePromotions promotions;
    PromoComponentConfig::SetPromotionAvailability(&promotions);
    EXPECT_TRUE(promo.Available());
    // The same component is asked again after the source changes, so its answer must be looked up
    // on each call and not stored at parse time.
    promotions.open = false;
    EXPECT_FALSE(promo.Available());
    // The fake does not know the id "gone", so its lookup returns false and the tile is
    // unavailable. The badge text differs from "Percentage" only in its first letter, so name
    // matching is case-sensitive.
    const PromoComponentConfig other(CostConfig(), ShopComponentType::Promo, "", "percentage", "", false, "gone");
    EXPECT_FALSE(other.Available());
    EXPECT_EQ(other.BadgeType(), ProductBadgeType::None); // misspelt badge names read as None
}

TEST_F(ShopConfiguration, UnknownProductIsLoggedAndLeavesTheEmptyProduct) {
    const ShopConfig shop = ShopConfig::FromJson(
        R"({"components": [{"componentType": "Bundle", "product": "velmora.nope", "bundleName": "x"}]})", "config/shop.json");
    ASSERT_EQ(shop.Components().size(), 1u);
    // Product() still returns an object when the id is unknown. Callers tell the difference by
    // Valid(), not by a null or an exception.
    EXPECT_FALSE(dynamic_cast<const BundleComponentConfig&>(*shop.Components()[0]).Product().Valid());
    EXPECT_TRUE(Log::Contains("[Shop] failed to resolve Product reference with id: velmora.nope",
                              Velmora::Engine::LogLevel::Error));
}

TEST_F(ShopConfiguration, MalformedShopFilesFailWithTheirExactError) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Messages name the path down to the failing field, including the array index. The integer 3
    // is quoted as '3' for componentType but appears bare for currencyType, so the two enum fields
    // word their errors differently. 4294967296 is 2 to the power 32 and so does not fit in 32
    // bits.
    const Case cases[] = {
        {"{", "config/shop.json: not valid JSON (at byte 2)"},
        {R"({"components": 3})", "config/shop.json: components expected an array, found an integer"},
        {R"({"components": [{}]})", "config/shop.json: components[0].componentType is missing"},
        {R"({"components": [{"componentType": "single"}]})", "config/shop.json: components[0].componentType 'single' names no ShopComponentType"},
        {R"({"components": [{"componentType": 3}]})", "config/shop.json: components[0].componentType '3' names no ShopComponentType"},
        {R"({"components": [{"componentType": true}]})",
         "config/shop.json: components[0].componentType expected a ShopComponentType name, found true or false"},
        {R"({"components": [{"componentType": "SingleItem", "cost": {"currencyType": "Gems"}}]})",
         "config/shop.json: components[0].cost.currencyType 'Gems' names no CurrencyType"},
        {R"({"components": [{"componentType": "SingleItem", "cost": {"currencyType": 3}}]})",
         "config/shop.json: components[0].cost.currencyType 3 names no CurrencyType"},
        {R"({"components": [{"componentType": "SingleItem", "cost": {"amount": "500"}}]})",
         "config/shop.json: components[0].cost.amount expected an integer, found a string"},
        {R"({"components": [{"componentType": "SingleItem", "cost": {"amount": 4294967296}}]})",
         "config/shop.json: components[0].cost.amount integer 4294967296 is outside the 32-bit range"},
        {R"({"components": [{"componentType": "Promo", "cost": []}]})",
         "config/shop.json: components[0].cost expected an object, found an array"},
        {R"({"components": [{"componentType": "Promo", "inReducedShop": "true"}]})",
         "config/shop.json: components[0].inReducedShop expected true or false, found a string"},
        {R"({"components": [{"componentType": "SingleItem", "product": 12}]})",
         "config/shop.json: components[0].product expected a text, found an integer"},
    };
    // The input text is appended to a failure, since all the cases share this one assertion.
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { ShopConfig::FromJson(c.text, "config/shop.json"); }), c.error) << c.text;
}
