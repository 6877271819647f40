/*
 * Feeds JSON text to ServiceSettings::FromJson and checks both the settings object it fills and
 * the lines it logs. The result is true only for text with nothing to reject; a bad value, an
 * unknown key or broken JSON gives false and leaves the defaults standing. Log counts are exact,
 * so each test relies on the fixture's clean engine.
 */
#include "Code/Service/ServiceSettings.h"
#include "Tests/Code/Service/ServiceTestSupport.h"

using namespace Velmora;
using namespace Velmora::Engine;
using namespace Velmora::Services;
using Velmora::Tests::ServiceFixture;

namespace {
using ServiceSettingsTest = ServiceFixture;
}

TEST_F(ServiceSettingsTest, ReadsEverySectionAndKeepsDefaultsForWhatIsMissing) {
    ServiceSettings s;
    const bool ok = ServiceSettings::FromJson(R"({
        "ads": {"gameIdAndroid": "a1", "simulatedLoad": "failed", "answerFrames": 3},
        "attribution": {"devKey": "k", "getConversionData": false},
        "hovrand": {"enabled": true, "baseUrl": "https://maker.example/"},
        "store": {"simulatedStart": "app_not_known", "simulatedPurchase": "cancel",
                  "prices": {"coins_small": {"price": "4.99", "currency": "USD"}}}
    })", s);
    EXPECT_TRUE(ok);
    EXPECT_EQ(s.adsGameIdAndroid, "a1");
    // The ads section is present but lacks this key, so defaults are kept key by key, not section
    // by section.
    EXPECT_EQ(s.adsGameIdIOS, "velmora-local-ios");
    EXPECT_EQ(s.ads.load, AdsStandIn::LoadOutcome::Failed);
    EXPECT_EQ(s.ads.answerFrames, 3);
    EXPECT_EQ(s.attributionDevKey, "k");
    EXPECT_FALSE(s.attributionGetConversionData);
    EXPECT_TRUE(s.hovrandEnabled);
    EXPECT_EQ(s.store.start, StoreStandIn::StartOutcome::AppNotKnown);
    EXPECT_EQ(s.store.purchase, StoreStandIn::PurchaseOutcome::UserCancelled);
    EXPECT_EQ(s.store.prices.at("coins_small").price, "4.99");
    // The pattern is the end of the devKey value with its closing quote, as it stands in the JSON,
    // so echoing that text to the log would fail here.
    EXPECT_FALSE(Log::Contains("k\""));
}

TEST_F(ServiceSettingsTest, BadValuesAreLoggedAndKeepTheirDefaults) {
    ServiceSettings s;
    EXPECT_FALSE(ServiceSettings::FromJson(R"({"ads": {"answerFrames": 0, "simulatedShow": "maybe"},
                                               "hovrand": {"enabled": "yes"},
                                               "store": {"prices": {"x": {"price": 4.99}}}})",
                                           s));
    EXPECT_EQ(s.ads.answerFrames, 1);
    EXPECT_EQ(s.ads.show, AdsStandIn::ShowOutcome::Completed);
    EXPECT_FALSE(s.hovrandEnabled);
    EXPECT_TRUE(s.store.prices.empty());
    // One line for each bad value: a zero answerFrames, the unknown word "maybe", a string for a
    // switch and a number for a price.
    EXPECT_EQ(Log::Count("[ServiceSettings]"), 4);

    ServiceSettings t;
    EXPECT_FALSE(ServiceSettings::FromJson("{ truncated", t));
    EXPECT_EQ(t.adsGameIdAndroid, "velmora-local-android");
    EXPECT_FALSE(t.hovrandEnabled) << "the web client stays off by default";

    // Regression: a misspelt switch was silently ignored and kept its default.
    ServiceSettings u;
    // Keys are matched by exact name at their own level: hovrandEnabled is the field's name, while
    // the JSON wants enabled inside hovrand. Nested keys are reported with their dotted path.
    EXPECT_FALSE(ServiceSettings::FromJson(R"({"_comment": "x", "hovrandEnabled": true, "store": {"price": {}}})", u));
    EXPECT_TRUE(Log::Contains("'hovrandEnabled' is not a setting"));
    EXPECT_TRUE(Log::Contains("'store.price' is not a setting"));
    EXPECT_FALSE(Log::Contains("_comment"));
}
