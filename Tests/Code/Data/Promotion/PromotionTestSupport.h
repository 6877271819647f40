/*
 * Gives the promotion tests their products, a parsed promotion configuration and short access to
 * the live and saved promotion data. SetUp runs the base fixture first, loads the products, parses
 * the promotions into config and clears the captured log last, so a test sees only the lines it
 * causes. TearDown goes the other way round.
 */
#pragma once
#include <string>

#include "Code/Config/ProductResolver.h"
#include "Code/Config/PromotionsConfig.h"
#include "Code/Data/DataClock.h"
#include "Code/Data/Promotion/PromotionsData.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Code/Promotions/PeripheryFixture.h"

namespace Velmora::Tests {

// Two promotion products and three promotions on these windows: "weekly" opens on
// 2022-05-01 10:00 for two days, then again after four days (every 6 days); "once" is a one-off day from
// the same start; "gated" is "weekly" from level number 10.
class PromotionFixture : public PeripheryFixture {
protected:
    static constexpr const char* PRODUCTS = R"({"products": [
        {"bundleID": "promo.a", "title": "A", "description": "", "badgeType": "None", "badgeText": "",
         "productType": "Consumable", "contents": [{"itemType": "Coins", "amount": 5000}]},
        {"bundleID": "promo.b", "title": "B", "description": "", "badgeType": "None", "badgeText": "",
         "productType": "Consumable", "contents": [{"itemType": "Hearts", "amount": 3}]}]})";

    // Duration and interval are in seconds, and the interval is the pause after a window: 172800 +
    // 345600 = 518400 seconds, so windows start six days apart. The id and date go into the JSON
    // unescaped and must not contain quotes.
    static std::string Promo(const std::string& id, int duration, int interval, int minLevel,
                             const std::string& date = "2022-05-01") {
        return R"({"id": ")" + id + R"(", "title": "T", "popupType": "Double", "products": ["promo.a", "promo.b"],
                   "duration": )" + std::to_string(duration) + R"(, "cooldown": 3600, "activationDate": ")" + date +
               R"(", "activationTime": "10:00:00", "interval": )" + std::to_string(interval) +
               R"(, "hubButton": "h", "shopWidget": "w", "minLevel": )" + std::to_string(minLevel) +
               R"(, "cost": {"currencyType": "IAP", "amount": 0}})";
    }
    static std::string StandardPromos() {
        return R"({"configurations": [)" + Promo("weekly", 172800, 345600, 1) + "," + Promo("once", 86400, 0, 1) + "," +
               Promo("gated", 172800, 345600, 10) + "]}";
    }
    // The clock is handed over as a function, so the configuration can ask for the time after a
    // test has moved it.
    static Config::PromotionsConfig Parse(const std::string& text) {
        return Config::PromotionsConfig::FromJson(text, "config/promos.json", [] { return Data::DataClock::Now(); });
    }

    void SetUp() override {
        PeripheryFixture::SetUp();
        // The promotions name promo.a and promo.b by id, so those products are in the resolver
        // before the parse.
        Config::ProductResolver::LoadAllProducts(PRODUCTS);
        config = Parse(StandardPromos());
        Engine::Log::ClearCaptured();
    }
    void TearDown() override {
        // The resolver's products are static; left in place, they would reach the next test.
        Config::ProductResolver::Reset();
        PeripheryFixture::TearDown();
    }
    Data::Promotions::PromotionsData& Promotions() { return Data::DataSource::OfType<Data::Promotions::PromotionsData>(); }
    // Returns the raw saved text, so tests can check the stored format itself.
    static std::string Saved() { return Engine::Prefs::GetString(Data::Promotions::PromotionsData::SAVE_ID); }

    Config::PromotionsConfig config;
};

} // namespace Velmora::Tests
