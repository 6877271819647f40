/*
 * Pins down the exact text produced by composite formatting, grouped numbers, GUIDs and time spans
 * by comparing literal strings. Each test stands alone and calls static functions or builds small
 * values, so no state passes between them. The GUID test replaces the random source with a
 * counting one, which makes every output byte predictable.
 */
#include <gtest/gtest.h>

#include "Engine/Text/Guid.h"
#include "Engine/Text/TextFormat.h"
#include "Engine/Text/TimeFormatter.h"

using namespace Velmora::Engine;

TEST(TextFormat, CompositeItemsAlignmentAndEscapes) {
    EXPECT_EQ(TextFormat::Format("{0} of {1}", 3, 10), "3 of 10");
    EXPECT_EQ(TextFormat::Format("{1}{0}{1}", "a", std::string("b")), "bab");
    EXPECT_EQ(TextFormat::Format("{0:N0} coins", 1234567), "1,234,567 coins");
    // A positive width pads on the left and a negative one on the right: 42 in width 5 gains three
    // leading spaces, ab in width -4 two trailing ones.
    EXPECT_EQ(TextFormat::Format("[{0,5}|{1,-4}]", 42, "ab"), "[   42|ab  ]");
    // Read from the left as an escaped brace, the item {0}, then another escaped brace.
    EXPECT_EQ(TextFormat::Format("{{{0}}}", true), "{True}");
    EXPECT_EQ(TextFormat::Format("{0:D3}/{1:X}", 7, 255), "007/FF");
    EXPECT_EQ(TextFormat::Format("{0} hours", 1.5), "1.5 hours");
    EXPECT_EQ(TextFormat::Format("{0} hours", 48.0), "48 hours");
    EXPECT_EQ(TextFormat::Format("{0:F2}|{0:N1}", 1234.565), "1234.57|1,234.6");
    EXPECT_EQ(TextFormat::Format("{0:dd/MM/yyyy} | {1}", DateTime(2022, 5, 1), TimeSpan(10, 0, 0)),
              "01/05/2022 | 10:00:00");
    EXPECT_EQ(TextFormat::Format("{0:hh\\:mm}", TimeSpan(1, 2, 0)), "01:02");
    // Two arguments are passed, so {2} is one past the last valid index.
    for (const char* bad : {"{", "}", "{2}", "{a}", "{0,x}", "{0:Q}", "{-1}"})
        EXPECT_THROW(TextFormat::Format(bad, 1, 2), FormatError) << bad;
}

TEST(TextFormat, GroupedNumbers) {
    EXPECT_EQ(TextFormat::FormatN0(0), "0");
    EXPECT_EQ(TextFormat::FormatN0(999), "999");
    EXPECT_EQ(TextFormat::FormatN0(1000), "1,000");
    EXPECT_EQ(TextFormat::FormatN0(-1234567), "-1,234,567");
    // The magnitude of INT64_MIN does not fit in int64_t, so plain negation before grouping would
    // overflow.
    EXPECT_EQ(TextFormat::FormatN0(INT64_MIN), "-9,223,372,036,854,775,808");
    // A negative value that rounds to zero must lose its sign.
    EXPECT_EQ(TextFormat::FormatN(-0.001, 2), "0.00");
    // Rounding carries into a fourth integer digit, so the separators have to be placed after
    // rounding.
    EXPECT_EQ(TextFormat::FormatN(999.995, 2), "1,000.00");
}

TEST(Guid, Version4LayoutAndText) {
    uint8_t next = 0;
    // The counter is captured by reference and runs on across calls, so the sixteen bytes come out
    // as 00, 11 up to ff even if they are requested in pieces.
    auto counting = [&](uint8_t* buffer, size_t count) {
        for (size_t i = 0; i < count; ++i) buffer[i] = static_cast<uint8_t>(next++ * 0x11);
    };
    const Guid g = Guid::NewGuid(counting);
    // Bytes 00 11 22 33 44 55 66 77 88 99 ...: the version nibble goes into byte 7, the variant into byte 8.
    const Guid::Bytes expected = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x47,
                                  0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    // 0x77 keeps its low nibble and becomes 0x47; 0x88 already starts with the bits 10, so setting
    // the variant leaves it unchanged.
    EXPECT_EQ(g.ToByteArray(), expected);
    // The first three groups print their bytes in reverse, so 00 11 22 33 reads 33221100 and 66 47
    // reads 4766; the last two groups keep byte order.
    EXPECT_EQ(g.ToString(), "33221100-5544-4766-8899-aabbccddeeff");
    EXPECT_EQ(Guid::TryParse("33221100-5544-4766-8899-AABBCCDDEEFF"), g);
    // The rejected texts are one digit short, have a plus where a dash belongs, and start with a
    // non-hex letter.
    EXPECT_FALSE(Guid::TryParse("33221100-5544-4766-8899-aabbccddeef"));
    EXPECT_FALSE(Guid::TryParse("33221100+5544-4766-8899-aabbccddeeff"));
    EXPECT_FALSE(Guid::TryParse("g3221100-5544-4766-8899-aabbccddeeff"));
    EXPECT_TRUE(Guid().IsEmpty());
}

TEST(TimeFormatter, SpanTexts) {
    const TimeSpan dayAndFive(1, 0, 5, 3);
    // The whole day is dropped from the text, and the hours appear only when their component is
    // not zero.
    EXPECT_EQ(TimeFormatter::LabelFriendlyTimeString(dayAndFive), "05:03");
    EXPECT_EQ(TimeFormatter::LabelFriendlyTimeString(TimeSpan(2, 5, 3)), "02:05:03");
    EXPECT_EQ(TimeFormatter::CountdownFriendlyTimeString(dayAndFive), "00:05:03");
    EXPECT_EQ(TimeFormatter::CountdownFriendlyTimeStringMinutes(TimeSpan(2, 5, 3)), "05:03");
    EXPECT_EQ(TimeFormatter::HourlyRewardFriendlyTimeStringMinutes(TimeSpan(1, 0, 0)), "01:00:00");
    EXPECT_EQ(TimeFormatter::HourlyRewardFriendlyTimeStringMinutes(TimeSpan(0, 59, 59)), "59:59");
    EXPECT_EQ(TimeFormatter::EventDurationTimeString(TimeSpan(2, 5, 0, 0)), "2d 5h");
    // Ten minutes are left out once days are shown, and a zero hour part is skipped.
    EXPECT_EQ(TimeFormatter::EventDurationTimeString(TimeSpan(2, 0, 10, 0)), "2d");
    EXPECT_EQ(TimeFormatter::EventDurationTimeString(TimeSpan(3, 0, 1)), "03:00:01");
    EXPECT_EQ(TimeFormatter::EventDurationTimeString(TimeSpan(0, 4, 1)), "04:01");
    EXPECT_EQ(TimeFormatter::EventDurationTimeString(TimeSpan(0, 0, 42)), "42s");
    EXPECT_EQ(TimeFormatter::EventDurationTimeString(TimeSpan()), "0s");
    EXPECT_EQ(TimeFormatter::EventDurationTimeString(-TimeSpan(0, 0, 42)), "-42s");
    EXPECT_EQ(TimeFormatter::TextFriendlyTimeString(TimeSpan(1, 0, 7)), "1h 7s");
    EXPECT_EQ(TimeFormatter::TextFriendlyTimeString(TimeSpan(1, 2, 3, 4)), "1d 2h 3m 4s");
    EXPECT_EQ(TimeFormatter::TextFriendlyTimeString(TimeSpan()), "0s");
    EXPECT_EQ(TimeFormatter::ProgressAmountString(3, 10), "3 / 10");
}
