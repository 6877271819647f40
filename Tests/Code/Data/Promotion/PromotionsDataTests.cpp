/*
 * Checks the life of a promotion: finding its window, activating it, letting it expire or close,
 * and saving and reading the map. RefreshPromotions is the step that moves states, so most tests
 * set the time, refresh, and then look at the entry. A repeating promotion goes from Active to
 * Expired, is dropped by a later refresh and returns in its next window, while a one-off ends as
 * Closed and stays in the map. Refreshing also needs the main level number, which the fixture sets
 * to 5.
 */
#include <gtest/gtest.h>

#include "Code/Config/ConfigSource.h"
#include "Code/Data/Promotion/ActivePromotion.h"
#include "Engine/Log/Log.h"
#include "Tests/Code/Data/Promotion/PromotionTestSupport.h"

using namespace Velmora;
using namespace Velmora::Data;
using namespace Velmora::Data::Promotions;
using Velmora::Engine::DateTime;
using Velmora::Engine::Log;
using Velmora::Engine::LogLevel;
using Velmora::Engine::Prefs;
using Velmora::Engine::TimeSpan;

namespace {

class PromotionsDataTest : public Tests::PromotionFixture {
protected:
    void SetUp() override {
        PromotionFixture::SetUp();
        // Level 5 lets in "weekly" and "once", which ask for level 1, and keeps "gated" out.
        SetMainLevelNumber(5);
    }
    PromotionState StateOf(const std::string& id) { return Promotions()[id]->State; }
};

} // namespace

TEST_F(PromotionsDataTest, TheWindowIsTheOneHoldingNowOrTheNextOne) {
    struct Case {
        DateTime now, start, end;
    };
    // Windows start on May 1, 7 and 13 at 10:00 and last two days. May 6 lies in a gap and gives
    // the window of May 7, a time before the first start gives the first window, and the exact
    // start on May 13 already belongs to the window it opens.
    const Case cases[] = {
        {DateTime(2022, 5, 8, 12, 0, 0), DateTime(2022, 5, 7, 10, 0, 0), DateTime(2022, 5, 9, 10, 0, 0)},
        {DateTime(2022, 5, 6, 12, 0, 0), DateTime(2022, 5, 7, 10, 0, 0), DateTime(2022, 5, 9, 10, 0, 0)}, // gap
        {DateTime(2022, 4, 20, 0, 0, 0), DateTime(2022, 5, 1, 10, 0, 0), DateTime(2022, 5, 3, 10, 0, 0)},  // before
        {DateTime(2022, 5, 13, 10, 0, 0), DateTime(2022, 5, 13, 10, 0, 0), DateTime(2022, 5, 15, 10, 0, 0)},
    };
    for (const Case& c : cases) {
        SetTime(c.now.Year(), c.now.Month(), c.now.Day(), c.now.Hour(), c.now.Minute());
        const Velmora::Config::PromotionWindow w = Promotions().AvailabilityRange(config["weekly"]);
        EXPECT_EQ(w.Start, c.start) << c.now.ToString();
        EXPECT_EQ(w.End, c.end) << c.now.ToString();
    }
}

TEST_F(PromotionsDataTest, AWindowFirstOpenedLongAgoIsFoundAtOnce) {
    // Two hours open and one hour of pause make a step of three hours. From 1901 to 2026 that is
    // more than 360000 windows, so the right one has to be calculated and not reached by walking
    // from window to window.
    const auto old = Parse(R"({"configurations": [)" + Promo("old", 7200, 3600, 1, "1901-01-01") + "]}");
    SetTime(2026, 3, 10, 12, 0);
    const DateTime now = DataClock::Now();
    const Velmora::Config::PromotionWindow w = Promotions().AvailabilityRange(old["old"]);
    const int64_t step = TimeSpan(3, 0, 0).Ticks();
    EXPECT_EQ(w.End - w.Start, TimeSpan(2, 0, 0));
    // The start must lie a whole number of steps after the first one, or the result would be no
    // real window of this promotion.
    EXPECT_EQ((w.Start - DateTime(1901, 1, 1, 10, 0, 0)).Ticks() % step, 0);
    EXPECT_GT(w.End, now);
    // One step earlier the window has already ended, so this is the first that is open now or
    // still to come.
    EXPECT_LE((w.End - TimeSpan(step)), now) << "no earlier window still holds now";
}

TEST_F(PromotionsDataTest, ARefreshInsideTheWindowActivatesAndSavesIt) {
    // Only "weekly" is configured, because "once" has a slot open during the gap and would be
    // activated.
    const auto weekly = Parse(R"({"configurations": [)" + Promo("weekly", 172800, 345600, 1) + "]}");
    SetTime(2022, 5, 6, 12, 0);
    Promotions().RefreshPromotions(weekly);
    EXPECT_EQ(Promotions().Count(), 0u) << "nothing in the gap";
    EXPECT_FALSE(Prefs::HasKey(PromotionsData::SAVE_ID)) << "nothing changed, nothing saved";

    SetTime(2022, 5, 8, 12, 0);
    Promotions().RefreshPromotions(weekly);
    ASSERT_EQ(Promotions().Keys(), (std::vector<std::string>{"weekly"}));
    EXPECT_EQ(Promotions()["weekly"]->Expiry, DateTime(2022, 5, 9, 10, 0, 0));
    EXPECT_EQ(StateOf("weekly"), PromotionState::Active);
    EXPECT_TRUE(Log::Contains("[promos] Activating: weekly .. "));
    // Pins the stored format exactly: the order of the fields, times without fractions, unset
    // times as the year 1, and the state as a number. Saves on players' devices use it, so a
    // change here must still be able to read the old text.
    EXPECT_EQ(Saved(), R"({"weekly":{"Expiry":"2022-05-09T10:00:00","LastShown":"0001-01-01T00:00:00",)"
                       R"("Refresh":"0001-01-01T00:00:00","State":0,"PurchasedProducts":[]}})");
}

TEST_F(PromotionsDataTest, TheLevelGateAndTheOneOffsBackToBackSlotsDecideWhatActivates) {
    SetTime(2022, 5, 6, 12, 0);
    Promotions().RefreshPromotions(config);
    // The one-off's day-long slots follow each other from its start, so it is inside one now.
    EXPECT_EQ(Promotions().Keys(), (std::vector<std::string>{"once"}));
    SetTime(2022, 5, 8, 12, 0);
    Promotions().RefreshPromotions(config);
    // Keys keep the order of activation, not that of the configuration, where "weekly" comes
    // first. "once" is still listed although its slot ended on May 7 at 10:00.
    EXPECT_EQ(Promotions().Keys(), (std::vector<std::string>{"once", "weekly"})) << "'gated' waits for level 10";
}

TEST_F(PromotionsDataTest, ARepeatingPromotionExpiresIsDroppedAndComesBackInItsNextWindow) {
    SetTime(2022, 5, 8, 12, 0);
    Promotions().RefreshPromotions(config);
    // The view is made once and kept through the refreshes, which lets the test compare its answer
    // with that of the data at the same tick.
    const ActivePromotion view(config["weekly"], Promotions()["weekly"]);

    // At the very tick of the expiry the data counts as expired while the view is still available.
    SetTime(2022, 5, 9, 10, 0);
    EXPECT_TRUE(Promotions()["weekly"]->IsExpired(DataClock::Now()));
    EXPECT_TRUE(view.Available());
    Promotions().RefreshPromotions(config);
    // The refresh that finds the entry expired only marks it and notes the next start, May 7 plus
    // six days; removing it is left to a later refresh.
    EXPECT_EQ(StateOf("weekly"), PromotionState::Expired);
    EXPECT_EQ(Promotions()["weekly"]->Refresh, DateTime(2022, 5, 13, 10, 0, 0));
    SetTime(2022, 5, 9, 10, 0, 1);
    EXPECT_FALSE(view.Available());

    SetTime(2022, 5, 10, 0, 0);
    Promotions().RefreshPromotions(config);
    // This second refresh, still before the noted start, removes the entry that the first one
    // marked.
    EXPECT_FALSE(Promotions().ContainsKey("weekly"));

    SetTime(2022, 5, 13, 11, 0);
    Promotions().RefreshPromotions(config);
    ASSERT_TRUE(Promotions().ContainsKey("weekly"));
    EXPECT_EQ(StateOf("weekly"), PromotionState::Active);
    EXPECT_EQ(Promotions()["weekly"]->Expiry, DateTime(2022, 5, 15, 10, 0, 0));
}

TEST_F(PromotionsDataTest, AnEndedOneOffPromotionIsClosedForGood) {
    SetTime(2022, 5, 1, 12, 0);
    Promotions().RefreshPromotions(config);
    ASSERT_EQ(StateOf("once"), PromotionState::Active);
    SetTime(2022, 5, 2, 12, 0); // inside the next day-long slot
    Promotions().RefreshPromotions(config);
    // The closed entry has to stay in the map: if it were dropped like "weekly", the slot now open
    // would activate the one-off again.
    EXPECT_EQ(StateOf("once"), PromotionState::Closed);
    SetTime(2022, 6, 1, 12, 0);
    Promotions().RefreshPromotions(config);
    EXPECT_EQ(StateOf("once"), PromotionState::Closed);
    // The expiry is still the end of the first slot, so a month of later slots has not touched the
    // entry.
    EXPECT_EQ(Promotions()["once"]->Expiry, DateTime(2022, 5, 2, 10, 0, 0));
}

TEST_F(PromotionsDataTest, TheLevelConditionHoldsBackActivation) {
    SetTime(2022, 5, 8, 12, 0);
    SetMainLevelNumber(9);
    Promotions().RefreshPromotions(config);
    EXPECT_FALSE(Promotions().ContainsKey("gated"));
    // The time stays the same, so only the level can make the difference; the minimum level itself
    // is enough.
    SetMainLevelNumber(10);
    Promotions().RefreshPromotions(config);
    EXPECT_TRUE(Promotions().ContainsKey("gated"));
}

TEST_F(PromotionsDataTest, APromotionThatLeftTheConfigurationIsDropped) {
    SetTime(2022, 5, 8, 12, 0);
    Promotions().RefreshPromotions(config);
    ASSERT_TRUE(Promotions().ContainsKey("weekly"));
    // The window of "weekly" is still open, so the entry goes only because the configuration no
    // longer lists it, and the saved text is emptied along with the map.
    Promotions().RefreshPromotions(Parse(R"({"configurations": []})"));
    EXPECT_EQ(Promotions().Count(), 0u);
    EXPECT_EQ(Saved(), "{}");
}

TEST_F(PromotionsDataTest, TheSavedMapReadsBackInOrderWithEveryField) {
    // "zeta" stands before "alpha" to show that the order of the text is kept and not sorted.
    // "alpha" lacks most fields, "broken" has a number for a time and "badstate" an unknown state;
    // the last two are left out without stopping the rest.
    Prefs::SetString(PromotionsData::SAVE_ID,
                     R"({"zeta":{"Expiry":"2022-05-09T10:00:00+02:00","LastShown":"2022-05-08T09:30:00","Refresh":"0001-01-01T00:00:00",)"
                     R"("State":3,"PurchasedProducts":["promo.a","promo.a"]},)"
                     R"("alpha":{"Expiry":"2022-05-09T10:00:00","State":1},)"
                     R"("broken":{"Expiry":12,"State":0},"badstate":{"State":9}})");
    LoadOne(Promotions());
    ASSERT_EQ(Promotions().Keys(), (std::vector<std::string>{"zeta", "alpha"}));
    EXPECT_TRUE(Log::Contains("[promos] the saved promotion 'broken' does not read and is left out", LogLevel::Error));
    const auto zeta = Promotions()["zeta"];
    EXPECT_EQ(zeta->Expiry, DateTime(2022, 5, 9, 8, 0, 0)) << "an offset text is taken to local time (offset 0 here)";
    EXPECT_EQ(zeta->LastShown, DateTime(2022, 5, 8, 9, 30, 0));
    EXPECT_EQ(zeta->State, PromotionState::Purchased);
    // The same product stands twice and is kept twice, so the list records purchases and not a set
    // of products.
    EXPECT_EQ(zeta->PurchasedProducts, (std::vector<std::string>{"promo.a", "promo.a"}));
    EXPECT_EQ(Promotions()["alpha"]->LastShown, DateTime::MinValue());
    // Unlike std::map, indexing with an unknown id throws and adds no entry.
    EXPECT_THROW(Promotions()["absent"], std::out_of_range);
}

// A saved text that is not valid JSON used to end the start-up on every later start.
TEST_F(PromotionsDataTest, ACorruptSavedTextIsKeptAsideAndTheLoadGoesOn) {
    // The text breaks off in the middle of an object, so it cannot be parsed at all, unlike the
    // single bad entries above.
    Prefs::SetString(PromotionsData::SAVE_ID, R"({"weekly": {"Expiry": )");
    LoadAll();
    EXPECT_EQ(Promotions().Count(), 0u);
    EXPECT_TRUE(Log::Contains("[promos] the saved promotions under VLData_Promotions are not valid JSON", LogLevel::Error));
    // The text is copied to a key of its own, because the next save writes over the normal one.
    EXPECT_EQ(Prefs::GetString(PromotionsData::SAVE_ID_UNREADABLE), R"({"weekly": {"Expiry": )");

    SetTime(2022, 5, 8, 12, 0);
    Promotions().RefreshPromotions(config);
    EXPECT_TRUE(Promotions().ContainsKey("weekly")) << "the promotions go on from an empty map";
    // The refresh has saved a good map by now, and the text kept aside must survive that.
    EXPECT_EQ(Prefs::GetString(PromotionsData::SAVE_ID_UNREADABLE), R"({"weekly": {"Expiry": )");
}

TEST_F(PromotionsDataTest, LoadingRefreshesAgainstTheConfigurationSource) {
    SetTime(2022, 5, 8, 12, 0);
    Prefs::SetString(PromotionsData::SAVE_ID, "");
    Velmora::Config::ConfigSource source([] { return DataClock::Now(); });
    const std::string promos = StandardPromos();
    // Each path other than the promotions file gets an empty component list, so the source can
    // finish loading everything.
    source.LoadAllConfigurations([&](const std::string& path) -> std::string {
        if (path == "config/promos.json") return promos;
        return R"({"components": []})";
    });
    // Load works over several steps with a pointer to source, so the test steps until the routine
    // is done while source is still in scope.
    auto h = host->StartCoroutine(Promotions().Load(&source));
    ASSERT_TRUE(StepUntil([&] { return h.Done(); }, 10));
    EXPECT_TRUE(Promotions().ContainsKey("weekly"));
    // Loading also refreshes and saves: no RefreshPromotions call stands in this test, yet the new
    // entry is already in Prefs.
    EXPECT_NE(Saved().find("\"weekly\""), std::string::npos);
}
