#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Engine/Platform/Services/AnalyticsRecord.h"
#include "Engine/Platform/Services/AttributionStandIn.h"
#include "Engine/Platform/Services/ServiceStandIns.h"
#include "Engine/Platform/Services/StandInScheduler.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora::Engine;
using Velmora::Tests::EngineFixture;

namespace {
class StandInTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StandInScheduler::ResetForTests();
        AttributionStandIn::Instance().ResetForTests();
    }
    void TearDown() override {
        // Queued callbacks capture a test's locals by reference; dropping them here keeps a later
        // frame from writing to variables that no longer exist.
        StandInScheduler::ResetForTests();
        AttributionStandIn::Instance().ResetForTests();
        EngineFixture::TearDown();
    }
};
} // namespace

TEST_F(StandInTest, AnswersArriveOnTheMainThreadAfterTheirFrames) {
    int one = 0, three = 0, none = 0;
    StandInScheduler::After(1, [&] { ++one; });
    StandInScheduler::After(3, [&] { ++three; });
    StandInScheduler::After(0, [&] { ++none; });
    EXPECT_EQ(one + three + none, 0) << "never inside the asking call";
    Step();
    EXPECT_EQ(one, 1);
    EXPECT_EQ(none, 1) << "0 frames is taken as 1";
    Step();
    EXPECT_EQ(three, 0);
    Step();
    EXPECT_EQ(three, 1);
}

TEST_F(StandInTest, AResetDropsAnswersNotYetDelivered) {
    int calls = 0;
    StandInScheduler::After(2, [&] { ++calls; });
    Step();
    StandInScheduler::ResetForTests();
    // The answer was due on the second frame; three more frames go well past that point.
    Step(3);
    EXPECT_EQ(calls, 0);
}

TEST(AnalyticsRecordJson, KindsSurviveAndBadValuesDoNotBreakTheLine) {
    AnalyticsRecord r;
    r.name = "e";
    // The float keeps its ".0", so it stays distinct from an integer. JSON has no NaN, hence null,
    // and the invalid UTF-8 byte 0xFF becomes U+FFFD, the bytes EF BF BD.
    r.Integer("i", 3).Floating("f", 1.0).Floating("nan", std::nan("")).Text("t", std::string("bad\xff"));
    EXPECT_EQ(r.ToJsonLine(), "{\"event\":\"e\",\"parameters\":{\"i\":3,\"f\":1.0,\"nan\":null,\"t\":\"bad\xEF\xBF\xBD\"}}");
}

TEST_F(StandInTest, AttributionEventsAreWrittenAsJsonLinesInTheDataFolder) {
    const auto dir = std::filesystem::temp_directory_path() / ("velmora_attribution_" + std::to_string(::getpid()));
    // Process ids get reused, and lines left by an earlier run would be read first.
    std::filesystem::remove_all(dir);
    ServiceStandIns::SetDataFolder(dir.string());
    AttributionRecord login;
    login.name = "af_login";
    AttributionStandIn::Instance().SendEvent(login);
    AttributionRecord purchase;
    purchase.name = "af_purchase";
    purchase.values = {{"af_currency", "USD"}, {"af_revenue", "4.99"}};
    AttributionStandIn::Instance().SendEvent(purchase);
    // Read without stepping a frame: both lines must be in the file once SendEvent has returned.
    std::ifstream in(dir / "attribution.jsonl");
    std::string a, b;
    ASSERT_TRUE(std::getline(in, a));
    ASSERT_TRUE(std::getline(in, b));
    EXPECT_EQ(a, R"({"event":"af_login","values":{}})");
    EXPECT_EQ(b, R"({"event":"af_purchase","values":{"af_currency":"USD","af_revenue":"4.99"}})");
    ServiceStandIns::SetDataFolder("");
    std::filesystem::remove_all(dir);
}
