/*
 * Checks that durations split into components, convert to totals, and turn into text and back. A
 * span is a signed count of 100-nanosecond ticks, and the constructors differ by argument count:
 * one takes ticks, three take hours, minutes and seconds, four put days in front and five add
 * milliseconds. The parsing table compares ticks, so it does not rely on the formatter.
 */
#include <gtest/gtest.h>

#include "Engine/Time/TimeSpan.h"

using namespace Velmora::Engine;

TEST(TimeSpan, ComponentsAndTotals) {
    TimeSpan s(1, 2, 3, 4, 500);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    EXPECT_EQ(s.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(TimeSpan(1, 30, 0).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30).TotalSeconds(), 90.0);
    EXPECT_DOUBLE_EQ(TimeSpan(2, 0, 0, 0).TotalMinutes(), 2880.0);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);

    TimeSpan negative = -TimeSpan(1, 2, 3, 4);
    // Each component of a negative span carries the sign itself.
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Duration(), TimeSpan(1, 2, 3, 4));
    EXPECT_EQ(TimeSpan::FromSeconds(172800), TimeSpan(2, 0, 0, 0));
    EXPECT_EQ(TimeSpan::FromMinutes(0.5) + TimeSpan::FromSeconds(30), TimeSpan::FromMinutes(1));
    // A value far out of range saturates at the maximum instead of overflowing.
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
}

TEST(TimeSpan, ConstantAndCustomTexts) {
    EXPECT_EQ(TimeSpan(10, 0, 0).ToString(), "10:00:00");
    EXPECT_EQ(TimeSpan(3, 4, 5, 6).ToString(), "3.04:05:06");
    EXPECT_EQ((-TimeSpan(0, 0, 5)).ToString(), "-00:00:05");
    // 15,000,000 ticks are 1.5 seconds; the fraction is written with all seven digits, but left
    // out when it is zero.
    EXPECT_EQ(TimeSpan(15'000'000).ToString(), "00:00:01.5000000");
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");

    TimeSpan s(1, 5, 3, 9);
    // Custom formats print only the parts they name, so the day disappears here and the minus sign
    // disappears for the negated span below.
    EXPECT_EQ(s.ToString("hh\\:mm\\:ss"), "05:03:09");
    EXPECT_EQ(s.ToString("mm\\:ss"), "03:09");
    EXPECT_EQ(s.ToString("d\\.hh\\:mm"), "1.05:03");
    EXPECT_EQ((-s).ToString("hh\\:mm\\:ss"), "05:03:09");
    EXPECT_EQ(TimeSpan(15'000'000).ToString("s\\.fff"), "1.500");
    // Capital F drops trailing zeros that lowercase f keeps.
    EXPECT_EQ(TimeSpan(15'000'000).ToString("s'.'FFF"), "1.5");
    // Separators must be escaped or quoted, so even a bare colon is an error.
    for (const char* bad : {"hh:mm", "hhh", "mm\\", "'open", "x"}) EXPECT_THROW(s.ToString(bad), std::invalid_argument) << bad;
}

TEST(TimeSpan, ParsesTheConstantForm) {
    struct Case {
        const char* text;
        int64_t ticks;
        bool ok;
    };
    // A lone number means days and two parts mean hours and minutes. Hours stop at 23, and days
    // are joined with a dot, which is why 24:00:00 and 1:2:3:4 are refused.
    const Case cases[] = {
        {"10:00:00", TimeSpan(10, 0, 0).Ticks(), true},
        {"10:00", TimeSpan(10, 0, 0).Ticks(), true},
        {" 1.02:03:04 ", TimeSpan(1, 2, 3, 4).Ticks(), true},
        {"-00:00:05", -TimeSpan(0, 0, 5).Ticks(), true},
        {"3", TimeSpan(3, 0, 0, 0).Ticks(), true},
        {"00:00:01.5", 15'000'000, true},
        {"24:00:00", 0, false},
        {"10:60", 0, false},
        {"10:00:00 PM", 0, false},
        {"", 0, false},
        {"1:2:3:4", 0, false},
        {"abc", 0, false},
    };
    for (const Case& c : cases) {
        auto parsed = TimeSpan::TryParse(c.text);
        EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
        // A wrongly accepted text has already failed above, and its ticks have nothing to be
        // compared with.
        if (parsed && c.ok) {
            EXPECT_EQ(parsed->Ticks(), c.ticks) << c.text;
        }
    }
}
