/*
 * Checks how ProductResolver parses a catalogue, finds a product by id and rejects bad input with
 * exact error texts. The resolver keeps its catalogue in static state and the log capture is
 * shared too, so the fixture clears both before each test and resets the catalogue afterwards.
 * Tests load either products.json or inline JSON, then look at the result through the product
 * list, the lookup or the log.
 */
#include <gtest/gtest.h>

#include "Code/Config/ProductResolver.h"
#include "ConfigTestSupport.h"
#include "Engine/Log/Log.h"

using namespace Velmora::Config;
using Velmora::Engine::Log;
using namespace ConfigTestSupport;

namespace {
class ProductCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        // The lookup test without a catalogue depends on this reset. Clearing the log keeps a
        // Contains check from matching an entry that an earlier test left.
        ProductResolver::Reset();
        Log::ClearCaptured();
    }
    void TearDown() override { ProductResolver::Reset(); }
};
} // namespace

TEST_F(ProductCatalogue, LoadsEveryEntryInFileOrder) {
    ProductResolver::LoadAllProducts(Fixture("products.json"));
    const auto& products = ProductResolver::Products();
    // Fatal on a mismatch, because the checks below index up to products[3].
    ASSERT_EQ(products.size(), 4u);

    const Product& coins = products[0];
    EXPECT_EQ(coins.BundleID(), "velmora.coins.small");
    EXPECT_EQ(coins.Title(), "Pouch of Coins");
    EXPECT_EQ(coins.Description(), "A few coins");
    EXPECT_EQ(coins.BadgeType(), ProductBadgeType::BestValue);
    EXPECT_EQ(coins.ProductType(), ProductType::Consumable);
    EXPECT_EQ(coins.Contents(), (std::vector<CatalogueItem>{{"Coins", 1000}}));
    EXPECT_TRUE(coins.Valid());

    const Product& starter = products[1];
    EXPECT_EQ(starter.BadgeType(), ProductBadgeType::None); // badge names are case-sensitive
    EXPECT_EQ(starter.BadgeText(), "20%");
    EXPECT_EQ(starter.ProductType(), ProductType::Subscription);
    EXPECT_EQ(starter.Contents(),
              (std::vector<CatalogueItem>{{"Coins", 2500}, {"Hearts", 2}, {"Lives Unlimited", 60}}));

    // A misspelt product type is logged and read as consumable; empty contents load but are not valid.
    EXPECT_EQ(products[3].ProductType(), ProductType::Consumable);
    EXPECT_TRUE(Log::Contains("[ProductResolver] failed to deserialize velmora.empty ProductType from: Consumeable",
                              Velmora::Engine::LogLevel::Error));
    EXPECT_FALSE(products[3].Valid());
    EXPECT_FALSE(Product().Valid());
}

TEST_F(ProductCatalogue, LookupTakesTheFirstOfEqualIdsAndIsExact) {
    ProductResolver::LoadAllProducts(Fixture("products.json"));
    Product found;
    ASSERT_TRUE(ProductResolver::TryResolveProductFromBundleID("velmora.coins.small", found));
    // This is the title of entry 0, so a lookup that settled on a later entry with the same id
    // would show here.
    EXPECT_EQ(found.Title(), "Pouch of Coins");
    EXPECT_FALSE(ProductResolver::TryResolveProductFromBundleID("VELMORA.COINS.SMALL", found));
    // A failed lookup overwrites the output with an empty product, so the match from the
    // successful call above does not linger.
    EXPECT_EQ(found.BundleID(), "");
}

TEST_F(ProductCatalogue, LookupWithoutACatalogueIsAnError) {
    Product found;
    EXPECT_EQ(ErrorOf([&] { ProductResolver::TryResolveProductFromBundleID("a.b", found); }),
              "[ProductResolver] failed to resolve product reference from id: a.b as no products exist");
    // An empty catalogue counts as no catalogue: the lookup throws the same error instead of
    // returning false.
    ProductResolver::LoadAllProducts(R"({"products": []})");
    EXPECT_EQ(ErrorOf([&] { ProductResolver::TryResolveProductFromBundleID("a.b", found); }),
              "[ProductResolver] failed to resolve product reference from id: a.b as no products exist");
}

TEST_F(ProductCatalogue, MalformedCataloguesFailWithTheirExactError) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Byte positions count from 1 and point just past text that ends too early: the 14 characters
    // of the second case give byte 15. Element paths index arrays from 0. The two large amounts
    // lie one beyond each end of the 32-bit range, 2147483647 and -2147483648. An unknown item
    // type is the one error here that carries neither file nor path.
    const Case cases[] = {
        {"", "config/products.json: not valid JSON (at byte 1)"},
        {R"({"products": [)", "config/products.json: not valid JSON (at byte 15)"},
        {"[]", "config/products.json: root expected an object, found an array"},
        {"{}", "config/products.json: products expected an array, found nothing"},
        {R"({"products": {}})", "config/products.json: products expected an array, found an object"},
        {R"({"products": [7]})", "config/products.json: products[0] expected an object, found an integer"},
        {R"({"products": [{"bundleID": "a"}]})", "config/products.json: products[0].contents expected an array, found nothing"},
        {R"({"products": [{"bundleID": 5, "contents": []}]})",
         "config/products.json: products[0].bundleID expected a text, found an integer"},
        {R"({"products": [{"contents": [{"itemType": "hearts", "amount": 2}]}]})", "Unsupported RewardeableItem type: hearts"},
        {R"({"products": [{"contents": [{"itemType": "Coins", "amount": "100"}]}]})",
         "config/products.json: products[0].contents[0].amount expected an integer, found a string"},
        {R"({"products": [{"contents": [{"itemType": "Coins", "amount": 2.5}]}]})",
         "config/products.json: products[0].contents[0].amount expected an integer, found a number with a fraction"},
        {R"({"products": [{"contents": [{"itemType": "Coins", "amount": 2147483648}]}]})",
         "config/products.json: products[0].contents[0].amount integer 2147483648 is outside the 32-bit range"},
        {R"({"products": [{"contents": [{"itemType": "Coins", "amount": -2147483649}]}]})",
         "config/products.json: products[0].contents[0].amount integer -2147483649 is outside the 32-bit range"},
        {R"({"products": [{"contents": [null]}]})", "config/products.json: products[0].contents[0] expected an object, found null"},
        {R"({"products": [{"badgeType": true, "contents": []}]})",
         "config/products.json: products[0].badgeType expected a text, found true or false"},
    };
    // A case that loads without an exception yields "(no error)", which matches no expected text,
    // so it fails too.
    for (const Case& c : cases) EXPECT_EQ(ErrorOf([&] { ProductResolver::LoadAllProducts(c.text); }), c.error) << c.text;
    EXPECT_FALSE(ProductResolver::Loaded()); // a failed load leaves no catalogue behind
}

TEST_F(ProductCatalogue, MissingFieldsReadAsEmptyAndAmountsAtTheLimitsLoad) {
    // Only contents has to be present in an entry, as the malformed cases show. A missing amount
    // reads as 0, and -2147483648 is the lowest amount that still fits.
    ProductResolver::LoadAllProducts(
        R"({"products": [{"contents": [{"itemType": "Coins"}, {"itemType": "Undos", "amount": -2147483648}]}]})");
    const Product& p = ProductResolver::Products().at(0);
    EXPECT_EQ(p.BundleID(), "");
    // Having contents is not enough: this product has two items but no id, and it is not valid.
    EXPECT_FALSE(p.Valid());
    EXPECT_EQ(p.Contents(), (std::vector<CatalogueItem>{{"Coins", 0}, {"Undos", INT32_MIN}}));
    // The absent product type is logged like a misspelt one. The two spaces after "deserialize"
    // are where the empty id was inserted.
    EXPECT_TRUE(Log::Contains("[ProductResolver] failed to deserialize  ProductType from: "));
}
