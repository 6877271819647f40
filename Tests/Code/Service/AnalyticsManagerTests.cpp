#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "Code/Service/Analytics/AnalyticsEvents/BalanceDepositEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/OutOfLivesEvent.h"
#include "Code/Service/ServicesHandler.h"
#include "Tests/Code/Service/ServiceTestSupport.h"

using namespace Velmora;
using namespace Velmora::Engine;
using namespace Velmora::Services;
using Velmora::Tests::ServiceFixture;

namespace {
using AnalyticsManagerTest = ServiceFixture;

// The first number ends up as amount and the second as new_wallet_amount, as the JSON line in the
// last test shows.
BalanceDepositEvent::EventModel Coins() { return BalanceDepositEvent::EventModel(100, 600, "daily_login"); }
} // namespace

TEST_F(AnalyticsManagerTest, LogEventReplacesTheCommonFieldsWithTheActiveContext) {
    SceneObject::Create("A")->AddComponent<AnalyticsManager>();
    IPlayerFacts::SetCurrent(std::make_unique<Tests::FixedPlayerFacts>(7, 0));
    // Three frames of 0.25 s make 0.75, a value binary floating point holds exactly.
    Step(3, 0.25f);
    AnalyticsManager::SetContext(GameSessionContext::treasure_hunt);
    auto model = Coins();
    // Both values are set wrong on purpose: the sink must receive level 7 from the player facts,
    // not 99, and treasure_hunt, not end_of_content.
    model.GameContext = GameSessionContext::end_of_content;
    model.UserLevel = 99;
    AnalyticsManager::LogEvent<BalanceDepositEvent>(model);
    const auto& r = sinks.analytics.at(0);
    EXPECT_EQ(r.Find("user_level")->integer, 7);
    EXPECT_DOUBLE_EQ(r.Find("time_elapsed")->floating, 0.75);
    EXPECT_EQ(r.Find("context")->text, "treasure_hunt");
    EXPECT_EQ(AnalyticsManager::ActiveContext(), GameSessionContext::treasure_hunt);
    AnalyticsManager::SetContext(GameSessionContext::main);
    AnalyticsManager::LogEvent<BalanceDepositEvent>(Coins());
    EXPECT_EQ(sinks.analytics.at(1).Find("context")->text, "main");
    EXPECT_FALSE(Log::Contains("AnalyticsManager.LogEvent<")) << "no development line in a production build";
}

TEST_F(AnalyticsManagerTest, DevelopmentBuildsWriteTheEventLine) {
    SceneObject::Create("A")->AddComponent<AnalyticsManager>();
    SetDevelopmentBuild();
    AnalyticsManager::LogEvent<BalanceDepositEvent>(Coins());
    EXPECT_TRUE(Log::Contains("AnalyticsManager.LogEvent<BalanceDepositEvent>(name: coins_received, model: [Amount: "
                              "100, Total: 600, Source: daily_login], context: main)",
                              LogLevel::Information));
}

TEST_F(AnalyticsManagerTest, WithoutAManagerEventsStillReachTheSinkWithContextMain) {
    // With no manager to hold it, this context is lost, so the event below reads main.
    AnalyticsManager::SetContext(GameSessionContext::treasure_hunt);
    AnalyticsManager::LogEvent<OutOfLivesEvent>();
    AnalyticsManager::LogEvent<OutOfLivesEvent>();
    // An assertion that stops the test, because the next line indexes the first record.
    ASSERT_EQ(sinks.analytics.size(), 2u);
    EXPECT_EQ(sinks.analytics[0].Find("context")->text, "main");
    EXPECT_EQ(Log::Count("no AnalyticsManager found"), 1) << "logged once, not per event";
}

TEST_F(AnalyticsManagerTest, TheStartFetchesTheInstanceIdAndSwitchesCollectionOn) {
    auto* m = SceneObject::Create("A")->AddComponent<AnalyticsManager>();
    Engine::AnalyticsStandIn::Settings s;
    s.instanceId = "abc123";
    Engine::AnalyticsStandIn::Instance().SetSettings(s);
    m->StartCoroutine(m->Initialise(nullptr));
    // The first step of the coroutine has already run here, yet the id needs further frames. The
    // limit of 20 in the next line ends the test if it never arrives.
    EXPECT_FALSE(m->Initialised());
    ASSERT_TRUE(StepUntil([&] { return m->Initialised(); }, 20));
    EXPECT_EQ(AnalyticsManager::AnalyticsInstanceID().value_or(""), "abc123");
    auto& sdk = Engine::AnalyticsStandIn::Instance();
    EXPECT_EQ(sdk.CollectionEnabled(), std::optional<bool>(true));
    EXPECT_EQ(sdk.SessionTimeout(), std::optional<std::chrono::seconds>(std::chrono::minutes(30)));
}

TEST_F(AnalyticsManagerTest, UnavailableDependenciesLogOnceAndTheStartStillEnds) {
    auto* m = SceneObject::Create("A")->AddComponent<AnalyticsManager>();
    Engine::AnalyticsStandIn::Settings s;
    s.dependencyStatus = Engine::AnalyticsDependencyStatus::UnavailableMissing;
    // Two failures are set up together so that the count below proves they produce a single log
    // line between them.
    s.instanceIdFails = true;
    Engine::AnalyticsStandIn::Instance().SetSettings(s);
    m->StartCoroutine(m->Initialise(nullptr));
    ASSERT_TRUE(StepUntil([&] { return m->Initialised(); }, 20));
    EXPECT_EQ(Log::Count("[AnalyticsManager]"), 1);
    EXPECT_TRUE(Log::Contains("UnavailableMissing", LogLevel::Error));
    EXPECT_FALSE(AnalyticsManager::AnalyticsInstanceID().has_value());
    // An empty optional means collection was never switched either way, which differs from being
    // switched off.
    EXPECT_FALSE(Engine::AnalyticsStandIn::Instance().CollectionEnabled().has_value());
}

TEST_F(AnalyticsManagerTest, TheStandInWritesOneOrderedJsonLinePerEvent) {
    const auto dir = std::filesystem::temp_directory_path() / ("velmora_analytics_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Services::AnalyticsWire::SetAnalyticsSink(nullptr);
    Engine::AnalyticsStandIn::Instance().SetFolder(dir.string());
    SceneObject::Create("A")->AddComponent<AnalyticsManager>();
    AnalyticsManager::LogEvent<BalanceDepositEvent>(Coins());
    AnalyticsManager::LogEvent<OutOfLivesEvent>();
    std::ifstream in(dir / "analytics.jsonl");
    std::string first, second, extra;
    ASSERT_TRUE(std::getline(in, first));
    ASSERT_TRUE(std::getline(in, second));
    // A third read must fail, which proves that two events make exactly two lines.
    EXPECT_FALSE(std::getline(in, extra));
    // Compared as raw text because the order of keys matters: common fields first, then the
    // event's own. Parsing into nlohmann::json would sort the keys and hide a change of order.
    EXPECT_EQ(first, R"({"event":"coins_received","parameters":{"user_level":1,"time_elapsed":0.0,"context":"main",)"
                     R"("amount":100,"new_wallet_amount":600,"source":"daily_login"}})");
    EXPECT_EQ(nlohmann::json::parse(second)["event"], "out_of_lives");
    std::filesystem::remove_all(dir);
}
