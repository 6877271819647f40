/*
 * Loads the product catalogue and configuration that ship with the game, then checks that the
 * references in them resolve. The catalogue goes first, because promotions resolve their product
 * ids against it while they load. The shop and promotions are then read through one ConfigSource
 * with a fixed clock, and the static catalogue is reset at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "Code/Config/BundleComponentConfig.h"
#include "Code/Config/ConfigSource.h"
#include "Code/Config/ProductResolver.h"
#include "Code/Config/PromotionWindow.h"
#include "Code/Config/PromotionsConfig.h"
#include "Code/Config/ShopConfig.h"
#include "ConfigTestSupport.h"
#include "Engine/Log/Log.h"
#include "Tests/Support/PackagedAssets.h"

using namespace Velmora::Config;
using Velmora::Engine::DateTime;
using Velmora::Engine::Log;
using Velmora::Engine::LogLevel;

namespace {
// An unset or empty VELMORA_ASSETS falls back to the packaged assets folder.
std::string AssetRoot() {
    const char* root = std::getenv("VELMORA_ASSETS");
    return root && *root ? root : Velmora::Tests::PackagedAssetsFolder().string();
}
} // namespace

// The configuration shipped with the game loads without a single error, and everything it names exists.
TEST(PackagedConfiguration, LoadsCleanlyAndEveryReferenceResolves) {
    Log::ClearCaptured();
    ProductResolver::LoadAllProducts(ConfigTestSupport::ReadText(AssetRoot() + "/config/products.json"));
    const auto& products = ProductResolver::Products();
    std::set<std::string> ids;
    for (const auto& p : products) {
        EXPECT_TRUE(p.Valid()) << p.BundleID();
        // The second member is false when the id is already in the set. A repeated id matters
        // because lookup returns the first match only.
        EXPECT_TRUE(ids.insert(p.BundleID()).second) << "duplicate id " << p.BundleID();
    }
    EXPECT_GE(products.size(), 10u);

    const DateTime now(2025, 3, 7, 20, 0, 0); // a Friday evening
    ConfigSource source([now] { return now; });
    source.LoadAllConfigurations([](const std::string& path) { return ConfigTestSupport::ReadText(AssetRoot() + "/" + path); });
    // The log was cleared before the catalogue load, so errors from both loads count here,
    // including an unresolved promotion product, which is logged rather than thrown.
    for (const auto& entry : Log::Captured()) EXPECT_NE(entry.level, LogLevel::Error) << entry.text;

    const auto& shop = source.GetConfig<ShopConfig>();
    EXPECT_FALSE(shop.ReducedShopComponents().empty());
    for (const auto& component : shop.Components()) {
        if (const auto* single = dynamic_cast<const SingleItemComponentConfig*>(component.get())) {
            EXPECT_TRUE(single->Product().Valid()) << single->ComponentVariant();
        }
    }

    const auto& promos = source.GetConfig<PromotionsConfig>();
    EXPECT_GE(promos.Count(), 1u);
    for (const auto& [id, promo] : promos) {
        EXPECT_TRUE(promo.Repeat()) << id;
        EXPECT_FALSE(promo.Products().empty()) << id;
        EXPECT_EQ(promo.Cost().CurrencyType(), Velmora::Config::CurrencyType::IAP) << id;
    }
    EXPECT_TRUE(PromotionWindow::AvailabilityRange(promos["weekend"], now).Contains(now));
    ProductResolver::Reset();
}
