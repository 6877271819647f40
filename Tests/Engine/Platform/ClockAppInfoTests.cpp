#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "Engine/Platform/AppInfo.h"
#include "Engine/Platform/Clock.h"

using namespace Velmora::Engine;

TEST(ClockTest, RealClockMatchesTheSystemAndOverrideReplacesIt) {
    Clock::ResetOverride();
    const double system = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(Clock::NowUnixSeconds(), system, 5.0);

    Clock::SetFixed(1700000000.5, 3600);
    EXPECT_TRUE(Clock::IsOverridden());
    EXPECT_DOUBLE_EQ(Clock::NowUnixSeconds(), 1700000000.5);
    EXPECT_EQ(Clock::LocalOffsetSeconds(), 3600);
    EXPECT_EQ(Clock::LocalOffsetSecondsAt(0), 3600);

    double t = 10;
    Clock::SetOverride([&] { return ClockReading{t, -18000}; });
    t = 20;
    EXPECT_DOUBLE_EQ(Clock::Now().unixSeconds, 20);
    Clock::ResetOverride();
    EXPECT_FALSE(Clock::IsOverridden());
    EXPECT_NEAR(Clock::NowUnixSeconds(), system, 5.0);
}

TEST(ClockTest, LocalOffsetFollowsTheTimeZoneAndDaylightSaving) {
    Clock::ResetOverride();
    if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin")) GTEST_SKIP() << "no time-zone data";
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    EXPECT_EQ(Clock::LocalOffsetSecondsAt(1704067200), 3600);  // 2024-01-01 00:00 UTC
    EXPECT_EQ(Clock::LocalOffsetSecondsAt(1719792000), 7200);  // 2024-07-01 00:00 UTC
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(Clock::LocalOffsetSeconds(), 0);
    old ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST(AppInfoTest, OverridesAndQuit) {
    const std::string compiled = AppInfo::VersionText();
    EXPECT_FALSE(compiled.empty());
    AppInfo::SetVersionOverride("9.9.9");
    EXPECT_EQ(AppInfo::VersionText(), "9.9.9");
    AppInfo::SetVersionOverride(std::nullopt);
    EXPECT_EQ(AppInfo::VersionText(), compiled);

    EXPECT_FALSE(AppInfo::IsOtherMobilePlatform());
    AppInfo::SetOtherMobilePlatformOverride(true);
    EXPECT_TRUE(AppInfo::IsOtherMobilePlatform());
    AppInfo::SetOtherMobilePlatformOverride(std::nullopt);
    EXPECT_FALSE(AppInfo::IsOtherMobilePlatform());

    AppInfo::SetBuildConfiguration("development");
    EXPECT_EQ(AppInfo::BuildConfiguration(), "development");
    AppInfo::SetBuildConfiguration("");

    EXPECT_FALSE(AppInfo::QuitRequested());
    AppInfo::RequestQuit();
    EXPECT_TRUE(AppInfo::QuitRequested());
    AppInfo::ResetQuit();
    EXPECT_FALSE(AppInfo::QuitRequested());
}
