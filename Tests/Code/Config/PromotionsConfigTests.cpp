/*
 * Tests how promotion records are parsed, how their availability windows are computed, and how
 * ConfigSource loads the shop and promotion files in order. The fixture loads the product
 * catalogue first, because promotions resolve their product ids against it during parsing. The
 * clock is passed in as a function, which keeps a date that falls back to today predictable.
 * Window tests build a promotion from JSON text and hand it to AvailabilityRange together with the
 * moment to examine.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "Code/Config/ConfigSource.h"
#include "Code/Config/ProductResolver.h"
#include "Code/Config/PromotionWindow.h"
#include "Code/Config/PromotionsConfig.h"
#include "Code/Config/ShopConfig.h"
#include "ConfigTestSupport.h"
#include "Engine/Log/Log.h"

using namespace Velmora::Config;
using namespace Velmora::Config;
using namespace Velmora::Config;
using Velmora::Config::ProductResolver;
using Velmora::Engine::DateTime;
using Velmora::Engine::Log;
using Velmora::Engine::LogLevel;
using Velmora::Engine::TimeSpan;
using namespace ConfigTestSupport;

namespace {

// With the default start in Repeating and a six-day cycle, this moment lies in the second window,
// 7 May 10:00 to 9 May 10:00.
const DateTime NOW(2022, 5, 8, 12, 0, 0);

class PromotionConfiguration : public ::testing::Test {
protected:
    void SetUp() override {
        ProductResolver::LoadAllProducts(Fixture("products.json"));
        // Cleared after the catalogue load, since products.json holds a misspelt product type that
        // logs an error of its own. The tests should see only what the promotions log.
        Log::ClearCaptured();
    }
    void TearDown() override { ProductResolver::Reset(); }

    // Parses a single record without the surrounding configurations array, and supplies the file
    // name and element path that error messages start with.
    static PromotionConfig One(const std::string& json) {
        return PromotionConfig::FromJson(nlohmann::json::parse(json), "config/promos.json", "configurations[0]",
                                         [] { return NOW; });
    }
    // Both numbers are seconds. The interval is the gap between the end of one window and the
    // start of the next, so windows start duration + interval apart.
    static PromotionConfig Repeating(int duration, int interval, const std::string& date = "2022-05-01",
                                     const std::string& time = "10:00:00") {
        return One(R"({"id": "p", "duration": )" + std::to_string(duration) + R"(, "interval": )" +
                   std::to_string(interval) + R"(, "activationDate": ")" + date + R"(", "activationTime": ")" + time +
                   R"("})");
    }
};

} // namespace

TEST_F(PromotionConfiguration, ReadsEveryFieldAndLogsWhatItRead) {
    const PromotionsConfig config = PromotionsConfig::FromJson(Fixture("promos.json"), "config/promos.json", [] { return NOW; });
    ASSERT_EQ(config.Count(), 2u);
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"weekend", "once"}));
    // The later "weekend" entry replaced the first one's value at the first one's position.
    EXPECT_EQ(config["weekend"].Title(), "Weekend Deal (replaced)");
    EXPECT_EQ(config["weekend"].PopupType(), PromoPopupViewType::Single); // names also match ignoring case
    // Indexing with an unknown id throws; it does not add an empty entry as std::map would.
    EXPECT_THROW(config["absent"], std::out_of_range);

    const PromotionConfig& once = config["once"];
    EXPECT_EQ(once.PopupType(), PromoPopupViewType::Single);
    EXPECT_EQ(once.Duration(), TimeSpan(1, 30, 0));
    EXPECT_FALSE(once.Repeat());
    EXPECT_EQ(once.ActivationDate(), DateTime(2022, 5, 8)); // unparsable date: today of the game clock
    EXPECT_EQ(once.ActivationTime(), TimeSpan());
    EXPECT_EQ(once.HubButtonIdentifier(), "Launch");
    EXPECT_EQ(once.ShopWidgetIdentifier(), "LaunchTile");
    EXPECT_TRUE(once.AvailableForActivation(0));
    EXPECT_TRUE(Log::Contains("failed to parse ActivationDate from: next tuesday. Setting ActivationDate to today", LogLevel::Error));
    // Date or time text that cannot be parsed is logged as an error but does not fail the load. A
    // value of the wrong JSON type does fail it, as the malformed cases show.
    EXPECT_TRUE(Log::Contains("failed to parse ActivationTime from: 25:00", LogLevel::Error));

    // The first "weekend" entry was still read in full, with its logs.
    EXPECT_TRUE(Log::Contains("failed to resolve product with identifier: velmora.missing", LogLevel::Error));
    // The hours figure is the whole span in hours, fraction included, while minutes and seconds
    // are only the remaining parts. Two days therefore print as 48 hours, and 1 hour 30 minutes
    // prints as "1.5 hours, 30 mins". Dates are written day first.
    const std::vector<std::string> expectedInfo = {
        "[promos] deserialized config[weekend, Weekend Deal]",
        "[promos]     duration: 48 hours, 0 mins, 0 secs",
        "[promos]     activation date/time: 01/05/2022 | 10:00:00",
        "[promos]     repeat interval: 96 hours, 0 mins, 0 secs",
        "[promos] deserialized config[once, Launch]",
        "[promos]     duration: 1.5 hours, 30 mins, 0 secs",
        "[promos]     activation date/time: 08/05/2022 | 00:00:00",
        "[promos]     repeat interval: 0 hours, 0 mins, 0 secs",
    };
    // Keeps the first eight Information entries, four for each of the first two records. Errors
    // logged in between are skipped by level, and the lines of the later "weekend" record fall
    // beyond the cut.
    std::vector<std::string> info;
    for (const auto& entry : Log::Captured())
        if (entry.level == LogLevel::Information && info.size() < expectedInfo.size()) info.push_back(entry.text);
    EXPECT_EQ(info, expectedInfo);
}

TEST_F(PromotionConfiguration, ProductsCostAndLevelCondition) {
    const PromotionConfig p = One(R"({"id": "w", "products": ["velmora.bundle.starter", "velmora.missing", "velmora.coins.small"],
        "minLevel": 10, "cost": {"currencyType": "IAP", "amount": 0}, "popupType": "TripleTiered", "cooldown": 3600})");
    // The id that is not in the catalogue is dropped and the other two keep their order. A wrong
    // size stops the test before the indexing below.
    ASSERT_EQ(p.Products().size(), 2u);
    EXPECT_EQ(p.Products()[0].BundleID(), "velmora.bundle.starter");
    EXPECT_EQ(p.Products()[1].BundleID(), "velmora.coins.small");
    EXPECT_EQ(p.Cost(), CostConfig(CurrencyType::IAP, 0));
    EXPECT_EQ(p.PopupType(), PromoPopupViewType::TripleTiered);
    // The cooldown is read in seconds, so 3600 becomes one hour.
    EXPECT_EQ(p.PopupCooldown(), TimeSpan(1, 0, 0));
    // The minimum level is inclusive: 10 is enough and 9 is not.
    EXPECT_FALSE(p.AvailableForActivation(9));
    EXPECT_TRUE(p.AvailableForActivation(10));
}

TEST_F(PromotionConfiguration, WindowsOfARepeatingPromotion) {
    const PromotionConfig p = Repeating(172800, 345600); // two days on, four days off
    struct Case {
        DateTime now;
        DateTime start;
        bool inside;
    };
    // Windows start 172800 + 345600 = 518400 seconds apart, which is six days: 1, 7 and 13 May at
    // 10:00. The start belongs to the window and the end does not. Once a window has ended the
    // next one is returned, so a moment in the gap gets a window that does not contain it yet, and
    // a moment before the first window gets the first.
    const Case cases[] = {
        {DateTime(2022, 4, 1), DateTime(2022, 5, 1, 10, 0, 0), false},          // before the first window
        {DateTime(2022, 5, 1, 10, 0, 0), DateTime(2022, 5, 1, 10, 0, 0), true},  // its very start
        {DateTime(2022, 5, 3, 9, 59, 59), DateTime(2022, 5, 1, 10, 0, 0), true},
        {DateTime(2022, 5, 3, 10, 0, 0), DateTime(2022, 5, 7, 10, 0, 0), false}, // end reached: next window
        {DateTime(2022, 5, 6, 12, 0, 0), DateTime(2022, 5, 7, 10, 0, 0), false}, // in the gap
        {NOW, DateTime(2022, 5, 7, 10, 0, 0), true},
        {DateTime(2022, 5, 13, 10, 0, 0), DateTime(2022, 5, 13, 10, 0, 0), true},
    };
    for (const Case& c : cases) {
        const PromotionWindow w = PromotionWindow::AvailabilityRange(p, c.now);
        EXPECT_EQ(w.Start, c.start) << c.now.ToString();
        // The four-argument TimeSpan begins with days, so this is two days, the same as the
        // duration of 172800 seconds.
        EXPECT_EQ(w.End, c.start + TimeSpan(2, 0, 0, 0)) << c.now.ToString();
        EXPECT_EQ(w.Contains(c.now), c.inside) << c.now.ToString();
    }
    EXPECT_EQ(PromotionWindow::AvailabilityRange(p, NOW).End, DateTime(2022, 5, 9, 10, 0, 0));
}

TEST_F(PromotionConfiguration, OneOffPromotionHasBackToBackWindows) {
    // With an interval of 0 the step equals the duration, so hourly windows follow one another
    // from 10:00 without a gap. 12:30 falls in the third, 12:00 to 13:00.
    const PromotionConfig p = Repeating(3600, 0);
    const PromotionWindow w = PromotionWindow::AvailabilityRange(p, DateTime(2022, 5, 1, 12, 30, 0));
    EXPECT_EQ(w.Start, DateTime(2022, 5, 1, 12, 0, 0));
    EXPECT_EQ(w.End, DateTime(2022, 5, 1, 13, 0, 0));
}

TEST_F(PromotionConfiguration, WindowFarInThePastIsComputedWithoutWalking) {
    // A one-second step from year 1 to year 9999 would be 3e11 steps of a walk.
    const PromotionConfig p = Repeating(1, 0, "0001-01-01", "00:00:00");
    // One second is ample for arithmetic but far too short for a loop over that many windows. A
    // steady clock is used because changes to the system time do not affect it.
    const auto started = std::chrono::steady_clock::now();
    // The window that starts at this moment ends at 23:59:59. Starting one second later, its end
    // would fall in year 10000.
    const PromotionWindow w = PromotionWindow::AvailabilityRange(p, DateTime(9999, 12, 31, 23, 59, 58));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(w.Start, DateTime(9999, 12, 31, 23, 59, 58));
    EXPECT_EQ(w.End, DateTime(9999, 12, 31, 23, 59, 59));
}

TEST_F(PromotionConfiguration, StepOfZeroOrLessHasOnlyItsFirstWindow) {
    // The steps are 0 + 0 = 0, 100 - 100 = 0 and -50 + 10 = -40. None of them leads forward to a
    // later window, so the first is returned even though NOW is a week after it.
    for (auto [duration, interval] : {std::pair{0, 0}, std::pair{100, -100}, std::pair{-50, 10}}) {
        // Cleared for each pair, so that an error logged for the previous pair cannot satisfy the
        // check below.
        Log::ClearCaptured();
        const PromotionConfig p = Repeating(duration, interval);
        const PromotionWindow w = PromotionWindow::AvailabilityRange(p, NOW);
        EXPECT_EQ(w.Start, DateTime(2022, 5, 1, 10, 0, 0)) << duration << " " << interval;
        // The end is still start plus duration, even when that puts it before the start: -50 gives
        // 09:59:10.
        EXPECT_EQ(w.End, DateTime(2022, 5, 1, 10, 0, 0).AddSeconds(duration));
        EXPECT_TRUE(Log::Contains("[promos] p repeats with a step of zero or less; only its first window is used",
                                  LogLevel::Error));
    }
}

TEST_F(PromotionConfiguration, MalformedPromotionFilesFailWithTheirExactError) {
    struct Case {
        const char* text;
        const char* error;
    };
    // In "nul" the error is placed at byte 4, just past the three characters. 5e400 is too large
    // for a double and is reported without a position. 1.0 is refused for an integer field
    // although its value is whole, because the JSON number type decides. An unknown popup type, by
    // name or by number, is an error and gets no default.
    const Case cases[] = {
        {"nul", "config/promos.json: not valid JSON (at byte 4)"},
        {R"({"configurations": [{"duration": 5e400}]})", "config/promos.json: not valid JSON (a number is out of range)"},
        {R"({"configurations": {}})", "config/promos.json: configurations expected an array, found an object"},
        {R"({"configurations": [[]]})", "config/promos.json: configurations[0] expected an object, found an array"},
        {R"({"configurations": [{"duration": "172800"}]})",
         "config/promos.json: configurations[0].duration expected an integer, found a string"},
        {R"({"configurations": [{"interval": 9999999999}]})",
         "config/promos.json: configurations[0].interval integer 9999999999 is outside the 32-bit range"},
        {R"({"configurations": [{"popupType": "Quad"}]})", "config/promos.json: configurations[0].popupType 'Quad' names no ViewType"},
        {R"({"configurations": [{"popupType": 5}]})", "config/promos.json: configurations[0].popupType 5 names no ViewType"},
        {R"({"configurations": [{"activationDate": 20220501}]})",
         "config/promos.json: configurations[0].activationDate expected a text, found an integer"},
        {R"({"configurations": [{"products": "velmora.coins.small"}]})",
         "config/promos.json: configurations[0].products expected an array, found a string"},
        {R"({"configurations": [{"products": [1]}]})", "config/promos.json: configurations[0].products[0] expected a text, found an integer"},
        {R"({"configurations": [{"minLevel": 1.0}]})",
         "config/promos.json: configurations[0].minLevel expected an integer, found a number with a fraction"},
        {R"({"configurations": [{"cost": {"currencyType": null}}]})",
         "config/promos.json: configurations[0].cost.currencyType expected a CurrencyType name or number, found null"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { PromotionsConfig::FromJson(c.text, "config/promos.json", [] { return NOW; }); }), c.error)
            << c.text;
}

TEST_F(PromotionConfiguration, ConfigSourceLoadsShopThenPromosAndHandsRecordsOutByType) {
    ConfigSource source([] { return NOW; });
    // Asking for a record before anything is loaded throws. The type name in the message differs
    // from the C++ name, which is Velmora::Config::PromotionsConfig.
    EXPECT_EQ(ErrorOf([&] { source.GetConfig<PromotionsConfig>(); }),
              "trying to get configuration of type: Velmora.Data.Promotions.PromotionsConfig that doesn't exist");
    // The names are known before any load. They give the load order, and each becomes the path
    // config/<name>.json.
    EXPECT_EQ(source.MappedNames(), (std::vector<std::string>{"shop", "promos"}));

    std::vector<std::string> asked;
    source.LoadAllConfigurations([&](const std::string& path) {
        asked.push_back(path);
        // Cuts "config/shop.json" down to "shop.json", because Fixture adds its own folder in
        // front.
        return Fixture(path.substr(path.find('/') + 1));
    });
    EXPECT_EQ(asked, (std::vector<std::string>{"config/shop.json", "config/promos.json"}));
    EXPECT_EQ(source.GetConfig<ShopConfig>().Components().size(), 3u);
    EXPECT_EQ(source.GetConfig<PromotionsConfig>().Count(), 2u);
}

TEST_F(PromotionConfiguration, ConfigSourceStopsAtTheFirstFailure) {
    ConfigSource missingShop;
    std::vector<std::string> asked;
    // The body only throws, so without the written return type the lambda would be deduced to
    // return void. The exception from the reader reaches the caller of LoadAllConfigurations.
    EXPECT_THROW(missingShop.LoadAllConfigurations([&](const std::string& path) -> std::string {
        asked.push_back(path);
        throw std::runtime_error("no such packaged file: " + path);
    }), std::runtime_error);
    EXPECT_EQ(asked, (std::vector<std::string>{"config/shop.json"})); // promos is not read

    ConfigSource badPromos;
    EXPECT_EQ(ErrorOf([&] {
        badPromos.LoadAllConfigurations([](const std::string& path) -> std::string {
            // The unknown "extra" key in the shop text is ignored, so the load gets as far as the
            // promotions file and fails there.
            return path == "config/shop.json" ? R"({"components": [], "extra": {"ignored": true}})"
                                              : R"({"configurations": [{"minLevel": "3"}]})";
        });
    }), "config/promos.json: configurations[0].minLevel expected an integer, found a string");
    // A failure does not undo earlier records, so a caller that catches the error can still hold a
    // source with a shop but no promotions.
    EXPECT_TRUE(badPromos.GetConfig<ShopConfig>().Components().empty()); // parsed before the failure
    // The record that failed is absent rather than empty, so asking for it throws as it does
    // before a load.
    EXPECT_THROW(badPromos.GetConfig<PromotionsConfig>(), ConfigException);
}
