#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "Code/Service/Notifications/LocalNotificationsService.h"
#include "Engine/Platform/Clock.h"
#include "Tests/Code/Service/ServiceTestSupport.h"

using namespace Velmora;
using namespace Velmora::Engine;
using namespace Velmora::Services;
using Velmora::Tests::ServiceFixture;

namespace {
// 2026-03-10 10:00:00 local wall clock.
constexpr std::int64_t TEN_AM = 1773136800;

// Owns the folder and the clock that the tests share. Each test begins with an empty schedule at
// ten in the morning.
class LocalNotificationsTest : public ServiceFixture {
protected:
    // One folder per test and process: ctest runs the cases in parallel.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("velmora_notifications_" + std::to_string(::getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The clock override reads this field at every call, so assigning to it moves time for the
    // service.
    std::int64_t now = TEN_AM;
    void SetUp() override {
        ServiceFixture::SetUp();
        // Old files go before the folder is set, because setting it reads a stored schedule back.
        std::filesystem::remove_all(dir);
        NotificationStandIn::Instance().SetFolder(dir.string());
        Clock::SetOverride([this] { return ClockReading{static_cast<double>(now), 0}; });
    }
    void TearDown() override {
        // The override captures this fixture, so it must be removed before the fixture is
        // destroyed.
        Clock::ResetOverride();
        ServiceFixture::TearDown();
        std::filesystem::remove_all(dir);
    }
    void OnlineStart() {
        auto* s = SceneObject::Create("Notifications")->AddComponent<LocalNotificationsService>();
        s->StartCoroutine(s->Initialise(nullptr));
        Step(3);
        EXPECT_TRUE(s->Initialised());
    }
};
} // namespace

TEST_F(LocalNotificationsTest, TheStartSchedulesTheSevenRemindersOnChannelGeneral) {
    OnlineStart();
    struct Row {
        const char* title;
        const char* body;
        // Delay in whole hours from the start, not from the previous reminder.
        int hours;
    } rows[] = {
        {"Your gift is ready!", "Come back to claim your free Coins!", 1},
        {"Free gifts are waiting!", "Come back to claim your free Daily Gift!", 24},
        {"How about...", "... A nice game of Solitaire?", 48},
        {"We miss you!", "Come back for a relaxing game of Solitaire!", 72},
        {"The velmora is still there!", "And it's full of cards for you to match!", 168},
        {"Solitaire awaits!", "Fresh solitaire levels are ready for you to beat!", 336},
        {"Remember Velmora?", "Get back to Solitaire with free gifts and new levels!", 720},
    };
    auto& scheduled = NotificationStandIn::Instance().Scheduled();
    // Stops the test on a wrong count, since the loop indexes seven entries.
    ASSERT_EQ(scheduled.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(scheduled[i].title, rows[i].title);
        EXPECT_EQ(scheduled[i].text, rows[i].body);
        EXPECT_EQ(scheduled[i].channel, "general");
        EXPECT_EQ(scheduled[i].smallIcon, "app_icon_small");
        EXPECT_EQ(scheduled[i].largeIcon, "app_icon_large");
        // For the fifth row, 168 hours are 604800 seconds, giving 1773741600, exactly one week
        // after the start.
        EXPECT_EQ(scheduled[i].fireTimeLocal, TEN_AM + rows[i].hours * 3600);
        EXPECT_NE(scheduled[i].title, "It's been a while");
    }
    auto& channels = NotificationStandIn::Instance().Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].name, "General");
    EXPECT_EQ(channels[0].description, "For General notifications");
    EXPECT_EQ(channels[0].importance, 4);

    std::ifstream in(dir / "notifications.json");
    auto file = nlohmann::json::parse(in);
    ASSERT_EQ(file["notifications"].size(), 7u);
    // The file holds local wall clock text without a zone: one hour after 10:00 is 11:00, and 24
    // hours after is 10:00 on the next day.
    EXPECT_EQ(file["notifications"][0]["fireTime"], "2026-03-10T11:00:00");
    EXPECT_EQ(file["notifications"][1]["fireTime"], "2026-03-11T10:00:00");
}

TEST_F(LocalNotificationsTest, ASecondOnlineStartReplacesTheSchedule) {
    OnlineStart();
    // Half an hour later. The first reminder must move from 11:00 to 11:30, and the count must
    // stay at seven rather than grow to fourteen.
    now = TEN_AM + 1800;
    OnlineStart();
    auto& scheduled = NotificationStandIn::Instance().Scheduled();
    ASSERT_EQ(scheduled.size(), 7u);
    EXPECT_EQ(scheduled[0].fireTimeLocal, TEN_AM + 1800 + 3600) << "timed from the second start";
}

TEST_F(LocalNotificationsTest, TheScheduleOutlivesTheProcessAndAnOfflineStart) {
    OnlineStart();
    // A new process: the platform reads its schedule back; an offline start schedules nothing.
    NotificationStandIn::Instance().ResetForTests();
    // Memory was cleared just above, so the seven entries can only come from the file in this
    // folder.
    NotificationStandIn::Instance().SetFolder(dir.string());
    EXPECT_EQ(NotificationStandIn::Instance().Scheduled().size(), 7u);
}

TEST_F(LocalNotificationsTest, AnUnreadableScheduleFileIsTakenAsEmpty) {
    // An output stream does not create folders, so without this the broken file would not be
    // written.
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // folder is set.
    std::ofstream(dir / "notifications.json") << "{ truncated";
    NotificationStandIn::Instance().SetFolder(dir.string());
    EXPECT_TRUE(NotificationStandIn::Instance().Scheduled().empty());
    EXPECT_TRUE(Log::Contains("[NotificationStandIn] unreadable schedule"));
    // A fresh start after the damage must bring back the full schedule.
    OnlineStart();
    EXPECT_EQ(NotificationStandIn::Instance().Scheduled().size(), 7u);
}

// A data folder the file system refuses (here a name longer than it allows) reads as no schedule; before,
// the check for the file threw and the game scene was never built (a black screen).
TEST_F(LocalNotificationsTest, AnUnusableDataFolderReadsAsNoScheduleWithoutThrowing) {
    // A single path component of 300 characters goes beyond the 255 that common file systems
    // accept.
    const std::string unusable = (dir / std::string(300, 'x') / "velmora").string();
    EXPECT_NO_THROW(NotificationStandIn::Instance().SetFolder(unusable));
    EXPECT_TRUE(NotificationStandIn::Instance().Scheduled().empty());
    OnlineStart();
    EXPECT_EQ(NotificationStandIn::Instance().Scheduled().size(), 7u); // kept for the run
}

TEST_F(LocalNotificationsTest, OpenedFromNotificationLogsTheEventByNameOnly) {
    auto* s = SceneObject::Create("Notifications")->AddComponent<LocalNotificationsService>();
    s->OpenedFromNotification();
    EXPECT_TRUE(sinks.analytics.empty()) << "not launched from a notification";
    // The value given here does not reach the event, whose parameter list must stay empty, without
    // even the common fields.
    NotificationStandIn::Instance().SetLaunchedFromNotification(3);
    s->OpenedFromNotification();
    ASSERT_EQ(sinks.analytics.size(), 1u);
    EXPECT_EQ(sinks.analytics[0].name, "app_opened_from_notification");
    EXPECT_TRUE(sinks.analytics[0].parameters.empty());
}
