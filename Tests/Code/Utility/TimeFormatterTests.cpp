/*
 * Checks the texts that TimeFormatter makes from a time span, and its "amount / total" string. One
 * table pairs a formatter with a span and the expected text, and a single loop runs the rows.
 * Several formatters have rows on both sides of the point where their output changes form, such as
 * 59:59 and 01:00:00.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Code/Utility/TimeFormatter.h"

namespace Velmora::Tests {
namespace {

using Engine::TimeSpan;

TEST(TimeFormatterTexts, EveryFormOfASpanAndOfACount) {
    const struct {
        // std::function gives the formatters one column type, whether they take the span by value
        // or by const reference.
        std::function<std::string(TimeSpan)> form;
        // With four arguments the first is days, with three it is hours. TimeSpan(1, 0, 5, 3) is a
        // day, 5 minutes and 3 seconds; the countdown drops the day and gives 00:05:03. For minus
        // 1:02:03 the label and hourly forms leave the hour out and give 02:03.
        TimeSpan span;
        const char* text;
    } cases[] = {
        {&TimeFormatter::CountdownFriendlyTimeString, TimeSpan(1, 0, 5, 3), "00:05:03"},
        {&TimeFormatter::CountdownFriendlyTimeStringMinutes, TimeSpan(2, 5, 3), "05:03"},
        {&TimeFormatter::LabelFriendlyTimeString, TimeSpan(1, 0, 5, 3), "05:03"},
        {&TimeFormatter::LabelFriendlyTimeString, TimeSpan(2, 5, 3), "02:05:03"},
        {&TimeFormatter::HourlyRewardFriendlyTimeStringMinutes, TimeSpan(1, 0, 0), "01:00:00"},
        {&TimeFormatter::HourlyRewardFriendlyTimeStringMinutes, TimeSpan(0, 59, 59), "59:59"},
        {&TimeFormatter::EventDurationTimeString, TimeSpan(2, 5, 0, 0), "2d 5h"},
        {&TimeFormatter::EventDurationTimeString, TimeSpan(2, 0, 10, 0), "2d"},
        {&TimeFormatter::EventDurationTimeString, TimeSpan(0, 0, 42), "42s"},
        {&TimeFormatter::TextFriendlyTimeString, TimeSpan(1, 0, 7), "1h 7s"},
        {&TimeFormatter::TextFriendlyTimeString, TimeSpan(), "0s"},
        // A span below zero shows its components without a sign in the colon forms (they used to read as
        // zero); a number written on its own keeps its sign.
        {&TimeFormatter::CountdownFriendlyTimeString, -TimeSpan(1, 2, 3), "01:02:03"},
        {&TimeFormatter::CountdownFriendlyTimeStringMinutes, -TimeSpan(0, 4, 1), "04:01"},
        {&TimeFormatter::LabelFriendlyTimeString, -TimeSpan(1, 2, 3), "02:03"},
        {&TimeFormatter::HourlyRewardFriendlyTimeStringMinutes, -TimeSpan(1, 2, 3), "02:03"},
        {&TimeFormatter::EventDurationTimeString, -TimeSpan(0, 0, 42), "-42s"},
        {&TimeFormatter::TextFriendlyTimeString, -TimeSpan(0, 0, 7), "-7s"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.form(c.span), c.text) << c.text;
    EXPECT_EQ(TimeFormatter::ProgressAmountString(19, 20), "19 / 20");
    EXPECT_EQ(TimeFormatter::ProgressAmountString(0, 2), "0 / 2");
}

} // namespace
} // namespace Velmora::Tests
