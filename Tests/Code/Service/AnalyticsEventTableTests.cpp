/*
 * Checks what analytics events put on the wire: name, parameter order, value kinds and selected
 * values. Loggers maps a class name to a function that logs a sample of it, and LoadTable reads
 * the expected rows from a JSON file; the table test joins the two by class name. Events pass
 * through AnalyticsManager into the fixture's analytics and attribution sinks, which the tests
 * then read. The sinks keep adding records, so a test either clears them or counts on the position
 * of each record. The later tests cover values and price rounding, which the table leaves out.
 */
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "Code/Service/Analytics/AnalyticsEvents/AdImpressionCompletedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/AdImpressionStartedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/AppOpenedFromNotificationEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/ApplicationInstallEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/BalanceDepositEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/BalanceWithdrawEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/ConsumableConsumedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/ConsumableDepositEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/ConsumableRecievedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/IAPInitiatedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/IAPPurchaseFailureEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/IAPPurchaseSuccessEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/LevelAbandonedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/LevelContinuedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/LevelEndedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/LevelFailedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/LevelStartedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/MetaTaskCompletedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/MetaTaskUnlockedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/OutOfLivesEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/PromoShownEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/RatePopupShownEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/ShopVisitedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/StreakTournamentCompletedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/StreakTournamentStartedEvent.h"
#include "Tests/Code/Service/ServiceTestSupport.h"

using namespace Velmora;
using namespace Velmora::Services;
using Velmora::Tests::ServiceFixture;

namespace {
using AM = AnalyticsManager;

// The third argument is the difficulty: 1 is sent as "hard". The last two, 7 and 2, go with all
// three booster flags being 1, while 0 and 0 further down give 0.
LevelEventModel SampleLevel() { return LevelEventModel(12, "Level 012", 1, 7, 2); }
// 50 and 5 each occur once among these arguments, so when they come back as coins_added_by_streak
// and board_cards_remaining, a mix-up of fields would show.
ExtendedLevelEventModel SampleResults() {
    return ExtendedLevelEventModel(SampleLevel(), 4200, 3, 2, 50, 1, 1, 3, 4, 1, 30, 5, 20, 6);
}

// One way to log each event class with a sample model.
std::map<std::string, std::function<void()>> Loggers() {
    // The keys must equal the "class" texts of the JSON rows. The lambdas capture nothing and
    // build their model when called, so making the map logs nothing. A key entered twice would be
    // dropped by std::map and show up as a size mismatch in the table test.
    return {
        {"LevelStartedEvent", [] { AM::LogEvent<LevelStartedEvent>(LevelStartedEvent::EventModel(SampleLevel())); }},
        {"LevelEndedEvent", [] { AM::LogEvent<LevelEndedEvent>(LevelEndedEvent::EventModel(SampleResults())); }},
        {"LevelFailedEvent", [] { AM::LogEvent<LevelFailedEvent>(LevelFailedEvent::EventModel(SampleResults())); }},
        {"LevelAbandonedEvent",
         [] { AM::LogEvent<LevelAbandonedEvent>(LevelAbandonedEvent::EventModel(SampleResults())); }},
        {"LevelContinuedEvent",
         [] {
             // The continue type and the trailing float belong to this event alone; the level
             // results are the same sample that the ended, failed and abandoned events use.
             AM::LogEvent<LevelContinuedEvent>(
                 LevelContinuedEvent::EventModel(SampleResults(), LevelContinuedEvent::ContinueType::rewarded_ad, 3.5f));
         }},
        {"IAPInitiatedEvent",
         [] { AM::LogEvent<IAPInitiatedEvent>(IAPInitiatedEvent::EventModel("coins_small", "USD", "4.99")); }},
        {"IAPPurchaseSuccessEvent",
         [] { AM::LogEvent<IAPPurchaseSuccessEvent>(IAPPurchaseSuccessEvent::EventModel("coins_small", "USD", "4.99")); }},
        {"IAPPurchaseFailureEvent",
         [] { AM::LogEvent<IAPPurchaseFailureEvent>(IAPPurchaseFailureEvent::EventModel("coins_small", "USD", "4.99")); }},
        {"PromoShownEvent", [] { AM::LogEvent<PromoShownEvent>(PromoEventModel("spring")); }},
        {"ShopVisitedEvent",
         [] { AM::LogEvent<ShopVisitedEvent>(ShopVisitedEvent::EventModel(true, AnalyticsContext::menu)); }},
        {"BalanceWithdrawEvent",
         [] { AM::LogEvent<BalanceWithdrawEvent>(BalanceWithdrawEvent::EventModel(100, 900, "undo")); }},
        {"BalanceDepositEvent",
         [] { AM::LogEvent<BalanceDepositEvent>(BalanceDepositEvent::EventModel(100, 1100, "daily_login")); }},
        {"ConsumableRecievedEvent",
         [] {
             AM::LogEvent<ConsumableRecievedEvent>(ConsumableRecievedEvent::EventModel(1, 3, "tutorial", "Wildcard"));
         }},
        {"ConsumableConsumedEvent",
         [] { AM::LogEvent<ConsumableConsumedEvent>(ConsumableConsumedEvent::EventModel(1, 2, "undo", "Undo")); }},
        {"ConsumableDepositEvent",
         [] { AM::LogEvent<ConsumableDepositEvent>(ConsumableDepositEvent::EventModel(1, 2, "x", "Undo")); }},
        {"OutOfLivesEvent", [] { AM::LogEvent<OutOfLivesEvent>(); }},
        {"AppOpenedFromNotificationEvent",
         [] { AM::LogEvent<AppOpenedFromNotificationEvent>(AppOpenedFromNotificationEvent::EventModel("7")); }},
        {"RatePopupShownEvent", [] { AM::LogEvent<RatePopupShownEvent>(); }},
        {"StreakTournamentStartedEvent", [] { AM::LogEvent<StreakTournamentStartedEvent>(); }},
        {"StreakTournamentCompletedEvent",
         [] {
             // Rank and score go in as numbers but are sent as text, which a later test checks.
             AM::LogEvent<StreakTournamentCompletedEvent>(
                 StreakTournamentCompletedEvent::TournamentCompletedEventModel(3, 120));
         }},
        {"MetaTaskCompletedEvent",
         [] {
             AM::LogEvent<MetaTaskCompletedEvent>(
                 MetaTaskCompletedEvent::EventModel("area1", "Garden", "task3", "Fix the gate", 2, 5));
         }},
        {"MetaTaskUnlockedEvent",
         [] {
             // Takes one number where the completed event takes two, so the two models are not
             // interchangeable.
             AM::LogEvent<MetaTaskUnlockedEvent>(
                 MetaTaskUnlockedEvent::EventModel("area1", "Garden", "task4", "Paint the fence", 3));
         }},
        {"AdImpressionStartedEvent",
         [] {
             AM::LogEvent<AdImpressionStartedEvent>(AdImpressionStartedEvent::EventModel("rv_lives", AdFormat::rewarded));
         }},
        {"AdImpressionCompletedEvent",
         [] {
             // Has the same arguments as the started event, so it is the table row that tells the
             // two apart.
             AM::LogEvent<AdImpressionCompletedEvent>(
                 AdImpressionCompletedEvent::EventModel("rv_lives", AdFormat::rewarded));
         }},
        {"ApplicationInstallEvent", [] { AM::LogEvent<ApplicationInstallEvent>(); }},
    };
}

nlohmann::json LoadTable() {
    // The data folder comes from a macro that the build must define as a string. If the file
    // cannot be opened, parse throws on the empty input and the test fails there, not with an
    // empty table.
    std::ifstream in(std::string(VELMORA_TEST_DATA) + "/Service/analytics_events.json");
    return nlohmann::json::parse(in);
}

class AnalyticsEventTableTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The manager has to exist before a test calls the static LogEvent, so it is added once
        // the base fixture is ready.
        Engine::SceneObject::Create("Analytics")->AddComponent<AnalyticsManager>();
    }
};
} // namespace

TEST_F(AnalyticsEventTableTest, EveryEventSendsItsNameAndParametersInOrderWithTheirKinds) {
    auto table = LoadTable();
    auto loggers = Loggers();
    // A new event class needs both a row and a logger; with just one of them the counts differ and
    // no row is tried.
    ASSERT_EQ(table.size(), loggers.size()) << "every event class has a row and a logger";
    for (auto& row : table) {
        const std::string cls = row["class"];
        SCOPED_TRACE(cls);
        // Must come before the lookup with [], which would insert an empty function for an unknown
        // class and throw when it is called.
        ASSERT_TRUE(loggers.count(cls));
        // Both sinks are emptied for each row, so the size checks below count what this one logger
        // sent.
        sinks.analytics.clear();
        sinks.attribution.clear();
        loggers[cls]();
        // A null name marks an event that analytics must not receive. It may still go to
        // attribution, so that part is checked for these rows too.
        if (row["name"].is_null()) {
            EXPECT_TRUE(sinks.analytics.empty()) << "sends nothing to analytics";
        } else {
            // The fatal form is needed because the next line takes element 0. It ends the whole
            // test, so the rows after a failing one are not checked.
            ASSERT_EQ(sinks.analytics.size(), 1u);
            const auto& rec = sinks.analytics[0];
            EXPECT_EQ(rec.name, row["name"].get<std::string>());
            ASSERT_EQ(rec.parameters.size(), row["parameters"].size());
            // Each expected parameter is a pair of name and kind, compared by position, so a
            // changed order fails even with the same set of names.
            for (size_t i = 0; i < rec.parameters.size(); ++i) {
                EXPECT_EQ(rec.parameters[i].name, row["parameters"][i][0].get<std::string>()) << "#" << i;
                // Compares the characters; a plain equality check would compare the two pointers.
                EXPECT_STREQ(Engine::AnalyticsValueKindName(rec.parameters[i].kind),
                             row["parameters"][i][1].get<std::string>().c_str())
                    << rec.parameters[i].name;
            }
        }
        // A row without this key demands silence: the event must not reach attribution at all.
        if (row.contains("attribution")) {
            ASSERT_EQ(sinks.attribution.size(), 1u);
            EXPECT_EQ(sinks.attribution[0].name, row["attribution"]["name"].get<std::string>());
            // Just the keys and their order are fixed by the table; the values are checked in a
            // later test.
            ASSERT_EQ(sinks.attribution[0].values.size(), row["attribution"]["keys"].size());
            for (size_t i = 0; i < sinks.attribution[0].values.size(); ++i)
                EXPECT_EQ(sinks.attribution[0].values[i].first, row["attribution"]["keys"][i].get<std::string>());
        } else {
            EXPECT_TRUE(sinks.attribution.empty());
        }
    }
}

TEST_F(AnalyticsEventTableTest, EventClassesReturnTheirWireNames) {
    EXPECT_EQ(ApplicationInstallEvent().EventName(), "application_install");
    // The wire name can differ from the class name, as in this line and the next, so it cannot be
    // derived from the type.
    EXPECT_EQ(LevelEndedEvent().EventName(), "level_completed");
    EXPECT_EQ(ConsumableDepositEvent().EventName(), "item_received");
    EXPECT_STREQ(AnalyticsEventNameText(AnalyticsEventName::entered_ab_test), "entered_ab_test");
}

TEST_F(AnalyticsEventTableTest, LevelValuesFollowTheirSources) {
    // Has to be set before logging, since the event takes the player's level and balance from
    // here. 13 differs from the sample's level 12, which keeps user_level and level_id apart.
    IPlayerFacts::SetCurrent(std::make_unique<Tests::FixedPlayerFacts>(13, 4));
    AM::LogEvent<LevelEndedEvent>(LevelEndedEvent::EventModel(SampleResults()));
    // Unlike [], at throws when nothing was sent, so a missing event ends the test cleanly.
    const auto& r = sinks.analytics.at(0);
    EXPECT_EQ(r.Find("user_level")->integer, 13);
    EXPECT_EQ(r.Find("level_id")->integer, 12);
    EXPECT_EQ(r.Find("level_difficulty")->text, "hard");
    EXPECT_EQ(r.Find("new_toolbox_amount")->integer, 5) << "balance 4 plus the token about to be paid";
    EXPECT_EQ(r.Find("board_cards_remaining")->integer, 5);
    EXPECT_EQ(r.Find("cards_added_by_streak")->integer, 1);
    EXPECT_EQ(r.Find("coins_added_by_streak")->integer, 50);
    for (auto* flag : {"booster_3xwildcards_used", "booster_windmill_used", "booster_clearfaceups_used"})
        EXPECT_EQ(r.Find(flag)->integer, 1) << flag;

    // Clearing destroys the record that r refers to, so the checks from here on index the sink
    // again.
    sinks.analytics.clear();
    AM::LogEvent<LevelStartedEvent>(LevelStartedEvent::EventModel(LevelEventModel(1, "L", 2, 0, 0)));
    EXPECT_EQ(sinks.analytics[0].Find("level_difficulty")->text, "super hard");
    for (auto* flag : {"booster_3xwildcards_used", "booster_windmill_used", "booster_clearfaceups_used"})
        EXPECT_EQ(sinks.analytics[0].Find(flag)->integer, 0) << flag;
    EXPECT_EQ(LevelEventModel::DifficultyText(0), "normal");
    // Values other than 1 and 2 fall back to "normal", shown here with 0 and 9.
    EXPECT_EQ(LevelEventModel::DifficultyText(9), "normal");
}

TEST_F(AnalyticsEventTableTest, TextsAndFlagsTravelAsTheWireSays) {
    // The sink is not cleared in this test, so the index rises by one with each event logged.
    // Adding an event in the middle shifts the later ones.
    AM::LogEvent<StreakTournamentCompletedEvent>(StreakTournamentCompletedEvent::TournamentCompletedEventModel(3, 120));
    EXPECT_EQ(sinks.analytics[0].Find("tournament_rank")->text, "3");
    EXPECT_EQ(sinks.analytics[0].Find("tournament_score")->text, "120");
    AM::LogEvent<BalanceWithdrawEvent>(BalanceWithdrawEvent::EventModel(100, 900, "undo"));
    EXPECT_EQ(sinks.analytics[1].Find("item_type")->text, "undo");
    AM::LogEvent<ShopVisitedEvent>(ShopVisitedEvent::EventModel(false, AnalyticsContext::level));
    // Booleans travel as the integers 0 and 1; the false passed above arrives as 0.
    EXPECT_EQ(sinks.analytics[2].Find("expanded_shop")->integer, 0);
    EXPECT_EQ(sinks.analytics[2].Find("ui_context")->text, "level");
    AM::LogEvent<IAPPurchaseSuccessEvent>(IAPPurchaseSuccessEvent::EventModel("p", "EUR", "2.675"));
    // Analytics gets the price in hundredths as an integer, whereas attribution keeps the text it
    // was given.
    EXPECT_EQ(sinks.analytics[3].Find("price")->integer, 268);
    // Index 0 is right although this is the fourth event: the three before it send nothing to
    // attribution.
    EXPECT_EQ(sinks.attribution[0].values[0].second, "EUR");
    EXPECT_EQ(sinks.attribution[0].values[1].second, "2.675") << "attribution gets the unconverted text";
}

TEST(AnalyticsPriceConversion, RoundsTheFloatHundredfoldHalfToEven) {
    // 0.125 gives 12.5 and rounds to the even 12. As a float, 2.675 times 100 comes out as exactly
    // 267.5 and rounds to 268; in double precision it would stay just below the half and give 267.
    // Spaces around a number are accepted, text that is no number gives 0, and a value too large
    // for an int is held at 2147483647.
    struct Case {
        const char* text;
        int expected;
    } cases[] = {{"4.99", 499}, {"0.99", 99}, {"0.125", 12}, {"2.675", 268}, {"0", 0},
                 {"19.99", 1999}, {" 1.5 ", 150}, {"abc", 0}, {"", 0}, {"1e30", 2147483647}};
    for (auto& c : cases) EXPECT_EQ(IAPEventModel::ConvertedPrice(c.text), c.expected) << c.text;
}
