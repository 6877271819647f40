/*
 * Tests the local time that DateTimeProvider derives from the device clock, and the extra offset
 * that shows only in some build configurations. The clock is fixed at a known instant and offset,
 * and each test picks the build it runs under.
 */
#include <gtest/gtest.h>

#include "Code/Build/BuildSettings.h"
#include "Code/Data/DateTimeProvider.h"
#include "Engine/Platform/Clock.h"

using namespace Velmora;
using namespace Velmora::Data;
using Engine::DateTime;
using Engine::TimeSpan;

namespace {

// 2025-03-05 14:30:15 local time (Wednesday) two hours east of UTC.
constexpr double UNIX_SECONDS = 1741177815.0; // 2025-03-05 12:30:15 UTC
// In seconds: 7200 turns 12:30:15 UTC into 14:30:15 local time.
constexpr int OFFSET = 2 * 3600;

class DateTimeProviderTest : public ::testing::Test {
protected:
    // The provider, the clock and the build settings are reached through static calls, so state
    // left over would carry into the next test.
    void SetUp() override {
        DateTimeProvider::ResetForTests();
        Engine::Clock::SetFixed(UNIX_SECONDS, OFFSET);
    }
    void TearDown() override {
        DateTimeProvider::ResetForTests();
        Engine::Clock::ResetOverride();
        Build::BuildSettings::ResetForTests();
    }
    static void UseBuild(Build::BuildConfigIdentifier id) {
        Build::BuildSettings::SetActiveConfig(std::make_shared<Build::BuildConfig>("Test", id));
    }
};

TEST_F(DateTimeProviderTest, NowIsTheLocalDeviceTimeAndKeepsTheLocalOffsetCurrent) {
    UseBuild(Build::BuildConfigIdentifier::Production);
    // Starts from a wrong offset of 0, so that finding 7200 below proves that Now itself brought
    // it up to date.
    Engine::DateTime::SetLocalOffsetSeconds(0);
    EXPECT_EQ(DateTimeProvider::Now(), DateTime(2025, 3, 5, 14, 30, 15));
    EXPECT_EQ(DateTimeProvider::Now().Kind(), Engine::DateTimeKind::Local);
    EXPECT_EQ(Engine::DateTime::LocalOffsetSeconds(), OFFSET);
    EXPECT_EQ(DateTimeProvider::Today(), DateTime(2025, 3, 5));
    EXPECT_EQ(DateTimeProvider::DayOfWeek(), Engine::DayOfWeek::Wednesday);
}

TEST_F(DateTimeProviderTest, OffsetShowsOnlyWhereCheatsAreEnabled) {
    // Added before a build is chosen: Production ignores the 24 hours but does not discard them,
    // so the later builds show Thursday the 6th.
    DateTimeProvider::Add(TimeSpan::FromHours(24));
    UseBuild(Build::BuildConfigIdentifier::Production);
    EXPECT_EQ(DateTimeProvider::Now(), DateTime(2025, 3, 5, 14, 30, 15));
    for (auto id : {Build::BuildConfigIdentifier::Development, Build::BuildConfigIdentifier::Internal}) {
        UseBuild(id);
        EXPECT_EQ(DateTimeProvider::Now(), DateTime(2025, 3, 6, 14, 30, 15));
        EXPECT_EQ(DateTimeProvider::Today(), DateTime(2025, 3, 6));
        EXPECT_EQ(DateTimeProvider::DayOfWeek(), Engine::DayOfWeek::Thursday);
    }
    // Internal is still active after the loop. Offsets add up, so 24 hours and one minute give
    // 14:31:15 on the 6th.
    DateTimeProvider::Add(TimeSpan::FromMinutes(1));
    EXPECT_EQ(DateTimeProvider::Now(), DateTime(2025, 3, 6, 14, 31, 15));
}

TEST_F(DateTimeProviderTest, ReadsTheClockOnEveryCall) {
    UseBuild(Build::BuildConfigIdentifier::Production);
    const DateTime first = DateTimeProvider::Now();
    Engine::Clock::SetFixed(UNIX_SECONDS - 3600, OFFSET); // the device clock set back
    // The first reading is an hour ahead of the second; a cached time would give a difference of
    // zero.
    EXPECT_EQ(first - DateTimeProvider::Now(), TimeSpan::FromHours(1));
}

} // namespace
