/*
 * Checks calendar arithmetic, formatting and parsing of date-times against known dates. Values
 * count ticks from the start of year one and carry a kind: local, UTC or unspecified. Conversions
 * to local time depend on an offset shared by all DateTime values, so tests that need a certain
 * offset hold a guard object that sets it and puts the old one back. The last tests join both
 * directions by parsing text that the formatter wrote.
 */
#include <gtest/gtest.h>

#include "Engine/Time/DateTime.h"

using namespace Velmora::Engine;

namespace {
// Sets the shared local offset for one scope. The old value is read in the initialiser, before the
// constructor body overwrites it, and the destructor restores it even when a failed ASSERT leaves
// the test early.
struct LocalOffset {
    explicit LocalOffset(int seconds) : m_Old(DateTime::LocalOffsetSeconds()) { DateTime::SetLocalOffsetSeconds(seconds); }
    ~LocalOffset() { DateTime::SetLocalOffsetSeconds(m_Old); }
    int m_Old;
};
} // namespace

TEST(DateTime, MinimumIsYearOneAndComponentsRoundTrip) {
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), DayOfWeek::Monday);
    // Seven fraction digits show single ticks of 100 nanoseconds, so the maximum is the very last
    // tick of year 9999.
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");

    DateTime d(2024, 2, 29, 13, 45, 7);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 45);
    EXPECT_EQ(d.Second(), 7);
    // 31 days of January plus 29 of February.
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(d.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(d.TimeOfDay(), TimeSpan(13, 45, 7));
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UNIX_EPOCH_TICKS);
}

TEST(DateTime, InvalidPartsAndOverflowThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
}

TEST(DateTime, ArithmeticAcrossMonthsYearsAndLeapDays) {
    DateTime d(2023, 12, 31, 23, 59, 59);
    EXPECT_EQ(d.AddSeconds(1), DateTime(2024, 1, 1));
    // 31 days reach 31 January and 29 more reach the leap day.
    EXPECT_EQ(d.AddDays(60).ToString(), "2024-02-29 23:59:59");
    // The day is clamped to the length of the target month, so 31 January plus a month gives 29
    // February instead of running into March.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2022, 5, 9, 10, 0, 0) - DateTime(2022, 5, 1, 10, 0, 0), TimeSpan(8, 0, 0, 0));
    EXPECT_LT(DateTime(2022, 5, 1), DateTime(2022, 5, 1, 0, 0, 1));
    // Fractions of an hour count, and 2000 is a leap year because it divides by 400.
    EXPECT_EQ(DateTime(2000, 3, 1).AddHours(-0.5).ToString(), "2000-02-29 23:30:00");
}

TEST(DateTime, FromUnixSecondsAppliesTheLocalOffset) {
    const DateTime d = DateTime::FromUnixSeconds(1651399200.75, 2 * 3600); // 2022-05-01 10:00:00.75 UTC
    EXPECT_EQ(d.Kind(), DateTimeKind::Local);
    EXPECT_EQ(d.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2022-05-01 12:00:00.750");
    // A negative offset takes the epoch back into the previous year, so results before 1970 must
    // work.
    EXPECT_EQ(DateTime::FromUnixSeconds(0, -3600).ToString(), "1969-12-31 23:00:00");
}

TEST(DateTime, CustomFormats) {
    DateTime d(2022, 5, 1, 9, 5, 3, 40, DateTimeKind::Unspecified);
    EXPECT_EQ(d.ToString("dd/MM/yyyy"), "01/05/2022");
    EXPECT_EQ(d.ToString("M/d/yyyy h:mm:ss tt"), "5/1/2022 9:05:03 AM");
    // On the 12-hour clock both hour 0 and hour 12 are written as 12; only the AM or PM mark tells
    // them apart.
    EXPECT_EQ(DateTime(2022, 5, 1, 0, 30, 0).ToString("h:mm tt"), "12:30 AM");
    EXPECT_EQ(DateTime(2022, 5, 1, 12, 30, 0).ToString("h:mm tt"), "12:30 PM");
    // A backslash and either kind of quote make text literal; a bare h would print the hour.
    EXPECT_EQ(d.ToString("HH\\h 'lit' \"q\""), "09h lit q");
    EXPECT_EQ(d.ToRoundTripString(), "2022-05-01T09:05:03.0400000");
    LocalOffset offset(-(4 * 3600 + 30 * 60));
    // WithKind relabels the value without moving the clock, so 09:05:03 stays. Only the suffix
    // differs: the offset for local, Z for UTC and nothing for unspecified.
    EXPECT_EQ(d.WithKind(DateTimeKind::Local).ToRoundTripString(), "2022-05-01T09:05:03.0400000-04:30");
    EXPECT_EQ(d.WithKind(DateTimeKind::Utc).ToRoundTripString(), "2022-05-01T09:05:03.0400000Z");
}

TEST(DateTime, LenientParsingOfEveryWrittenForm) {
    LocalOffset offset(3600); // the device is at UTC+1
    struct Case {
        const char* text;
        const char* expected; // as "yyyy-MM-dd HH:mm:ss", or nullptr when it must not parse
    };
    // Text with a zone is converted to the device's time: 10:00 at +03:00 is 07:00 UTC and so
    // 08:00 here, while 23:30 at -0100 is 00:30 UTC on the next day and so 01:30. Text without a
    // zone keeps its clock time. Slash dates put the month first, so 5/1 is the first of May.
    const Case cases[] = {
        {"2022-05-01 10:00:00", "2022-05-01 10:00:00"},
        {"2022-05-01", "2022-05-01 00:00:00"},
        {"  2022-5-1 7:08 ", "2022-05-01 07:08:00"},
        {"2022-05-01T10:00:00.1234567+03:00", "2022-05-01 08:00:00"},
        {"2022-05-01T10:00:00Z", "2022-05-01 11:00:00"},
        {"2022-05-01T23:30:00-0100", "2022-05-02 01:30:00"},
        {"2022-05-01T10:00:00", "2022-05-01 10:00:00"},
        {"5/1/2022 10:00:00 PM", "2022-05-01 22:00:00"},
        {"5/1/2022 12:15:00 AM", "2022-05-01 00:15:00"},
        {"12/31/2021 23:59:59", "2021-12-31 23:59:59"},
        {"5/1/2022", "2022-05-01 00:00:00"},
        {"2023-02-29", nullptr},
        {"2022-05-01 24:00:00", nullptr},
        {"5/1/2022 13:00:00 PM", nullptr},
        {"2022-05-01T10:00:00+15:00", nullptr},
        {"2022-05-01 10:00:00 junk", nullptr},
        {"", nullptr},
        {"yesterday", nullptr},
        {"0001-01-01T00:00:00+02:00", nullptr}, // before the minimum once converted
    };
    for (const Case& c : cases) {
        auto parsed = DateTime::TryParse(c.text);
        // Null marks a text that must be refused, so it is tested before the expected string is
        // used.
        if (c.expected == nullptr) {
            EXPECT_FALSE(parsed.has_value()) << c.text;
        } else {
            // ASSERT ends the test here, so the next line never dereferences an empty result.
            ASSERT_TRUE(parsed.has_value()) << c.text;
            EXPECT_EQ(parsed->ToString(), c.expected) << c.text;
        }
    }
    EXPECT_EQ(DateTime::TryParse("2022-05-01T10:00:00Z")->Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::TryParse("2022-05-01 10:00:00")->Kind(), DateTimeKind::Unspecified);
}

TEST(DateTime, SavedTextAndRoundTripTextReadBackExactly) {
    // The round-trip text carries +02:00 and parsing converts to the device's offset, so both
    // directions must run under the same one.
    LocalOffset offset(2 * 3600);
    const DateTime local(2031, 7, 14, 18, 2, 9, 0, DateTimeKind::Local);
    // The plain text has no zone and parses as unspecified, yet it equals the local value:
    // equality looks at the time, not the kind.
    EXPECT_EQ(DateTime::TryParse(local.ToString()), local);
    // 1234 ticks are less than a millisecond, so they survive only if all seven fraction digits
    // are written and read.
    const auto back = DateTime::TryParse(local.AddTicks(1234).ToRoundTripString());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), local.Ticks() + 1234);
}
