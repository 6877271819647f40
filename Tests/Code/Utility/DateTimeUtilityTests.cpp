/*
 * Checks the weekday arithmetic of DateTimeUtility: inclusive day ranges that may wrap past
 * Saturday, the nearest earlier or later date that falls on a weekday, and the forward distance
 * between two weekdays. The range and date tests share one fixed Wednesday afternoon, so an
 * expected date can be counted off from 5 March 2025. The distance test works on weekdays alone.
 */
#include <gtest/gtest.h>

#include "Code/Utility/DateTimeUtility.h"

using namespace Velmora;
using Engine::DateTime;
using Engine::DayOfWeek;

namespace {

// 2025-03-05 is a Wednesday.
const DateTime WEDNESDAY(2025, 3, 5, 14, 30, 15);

TEST(DateTimeUtilityTest, WithinDayRangePlainAndAcrossTheWeekEnd) {
    struct Case {
        DayOfWeek start, end;
        bool within;
    };
    // Both ends count as inside. The last row wraps as Wed..Sat, Sun..Mon and matches through its
    // start day alone.
    const Case cases[] = {
        {DayOfWeek::Monday, DayOfWeek::Friday, true},     {DayOfWeek::Wednesday, DayOfWeek::Wednesday, true},
        {DayOfWeek::Thursday, DayOfWeek::Saturday, false}, {DayOfWeek::Sunday, DayOfWeek::Tuesday, false},
        {DayOfWeek::Friday, DayOfWeek::Wednesday, true},   // wraps: Fri..Sat, Sun..Wed
        {DayOfWeek::Friday, DayOfWeek::Monday, false},     // wraps: Fri..Mon
        {DayOfWeek::Wednesday, DayOfWeek::Monday, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTimeUtility::WithinDayRange(WEDNESDAY, c.start, c.end), c.within)
            << static_cast<int>(c.start) << ".." << static_cast<int>(c.end);
}

TEST(DateTimeUtilityTest, LastAndNextKeepTheTimeOfDayAndSkipAWholeWeekOnTheSameDay) {
    EXPECT_EQ(DateTimeUtility::Last(WEDNESDAY, DayOfWeek::Monday), DateTime(2025, 3, 3, 14, 30, 15));
    // Thursday lies six days back, across the month end: 5 March minus 6 is 27 February, as
    // February 2025 has 28 days.
    EXPECT_EQ(DateTimeUtility::Last(WEDNESDAY, DayOfWeek::Thursday), DateTime(2025, 2, 27, 14, 30, 15));
    EXPECT_EQ(DateTimeUtility::Last(WEDNESDAY, DayOfWeek::Wednesday), DateTime(2025, 2, 26, 14, 30, 15));
    EXPECT_EQ(DateTimeUtility::Next(WEDNESDAY, DayOfWeek::Saturday), DateTime(2025, 3, 8, 14, 30, 15));
    EXPECT_EQ(DateTimeUtility::Next(WEDNESDAY, DayOfWeek::Sunday), DateTime(2025, 3, 9, 14, 30, 15));
    EXPECT_EQ(DateTimeUtility::Next(WEDNESDAY, DayOfWeek::Tuesday), DateTime(2025, 3, 11, 14, 30, 15));
    EXPECT_EQ(DateTimeUtility::Next(WEDNESDAY, DayOfWeek::Wednesday), DateTime(2025, 3, 12, 14, 30, 15));
}

TEST(DateTimeUtilityTest, DaysToCountsForwardZeroToSix) {
    EXPECT_EQ(DateTimeUtility::DaysTo(DayOfWeek::Monday, DayOfWeek::Monday), 0);
    EXPECT_EQ(DateTimeUtility::DaysTo(DayOfWeek::Monday, DayOfWeek::Friday), 4);
    // Crossing the week end counts Saturday, Sunday, Monday, so the result is 3 and not the plain
    // difference of -4.
    EXPECT_EQ(DateTimeUtility::DaysTo(DayOfWeek::Friday, DayOfWeek::Monday), 3);
    EXPECT_EQ(DateTimeUtility::DaysTo(DayOfWeek::Saturday, DayOfWeek::Sunday), 1);
    EXPECT_EQ(DateTimeUtility::DaysTo(DayOfWeek::Sunday, DayOfWeek::Saturday), 6);
}

} // namespace
