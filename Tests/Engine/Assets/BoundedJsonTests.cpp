/*
 * Checks that JSON text is measured for size and nesting before it is parsed, and that values can
 * be quoted in messages at a bounded length. The parse tests compare exact error texts, including
 * the byte position; the excerpt test uses values far too large or too deep to print whole.
 */
#include <gtest/gtest.h>

#include "Engine/Assets/BoundedJson.h"

using Velmora::Engine::BoundedJson;

namespace {
// Builds depth opening brackets, the inner text and as many closing ones, so the bracket at byte n
// opens level n + 1.
std::string Nested(int depth, const std::string& inside = "") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
}
} // namespace

TEST(BoundedJson, DepthAndSizeAreCheckedBeforeParsing) {
    struct Case {
        const char* name;
        std::string text;
        const char* error; // empty: parses
    };
    // Depth errors count bytes from zero. In the object case {"a": takes 5 bytes and one level, so
    // the 64th bracket opens level 65 at byte 5 + 63 = 68. In the backslash case 6 bytes come
    // first, which gives 69. Parser errors count from one: the invalid text has 9 bytes and fails
    // at byte 10, just past its end.
    const Case cases[] = {
        {"at the depth limit", Nested(64), ""},
        {"one level deeper", Nested(65), "nested deeper than 64 levels (at byte 64)"},
        {"objects count as levels", std::string(R"({"a":)") + Nested(64) + "}", "nested deeper than 64 levels (at byte 68)"},
        {"brackets inside strings do not count", "[\"" + std::string(200, '[') + "\\\"{{{{\"]", ""},
        {"an escaped backslash ends the string", "[\"\\\\\"," + Nested(64) + "]", "nested deeper than 64 levels (at byte 69)"},
        {"deep beyond any stack", Nested(1000000), "nested deeper than 64 levels (at byte 64)"},
        {"invalid", "{\"a\": [1,", "not valid JSON (at byte 10)"},
        {"number out of range", "[5e400]", "not valid JSON (a number is out of range)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto parsed = BoundedJson::Parse(c.text, error);
        EXPECT_EQ(parsed.has_value(), std::string(c.error).empty());
        if (!parsed) EXPECT_EQ(error, c.error);
    }

    std::string error;
    EXPECT_FALSE(BoundedJson::Parse(std::string(BoundedJson::MAX_BYTES + 1, ' '), error));
    EXPECT_EQ(error, "larger than 16777216 bytes");
    // The limits are bytes, then depth. The text is 5 bytes long, one more than allowed.
    EXPECT_FALSE(BoundedJson::Parse("[[1]]", error, {4, 64}));
    EXPECT_EQ(error, "larger than 4 bytes");
    EXPECT_FALSE(BoundedJson::Parse("[[1]]", error, {64, 1}));
    EXPECT_EQ(error, "nested deeper than 1 levels (at byte 1)");
    ASSERT_TRUE(BoundedJson::ParseOrdered(R"({"b":1,"a":2})", error));
    // The ordered form keeps the document's order; the default nlohmann object sorts its keys and
    // would begin with "a".
    EXPECT_EQ(BoundedJson::ParseOrdered(R"({"b":1,"a":2})", error)->begin().key(), "b");
}

// A warning that printed a whole value could print a whole document (or run out of stack on a deep one):
// an excerpt walks only what it prints.
TEST(BoundedJson, ExcerptIsShortWhateverTheValue) {
    nlohmann::json big = nlohmann::json::array();
    for (int i = 0; i < 100000; ++i) big.push_back(i);
    // The limit of 20 covers the text before the dots: one bracket, ten digits and nine commas.
    EXPECT_EQ(BoundedJson::Excerpt(big, 20), "[0,1,2,3,4,5,6,7,8,9...");
    EXPECT_EQ(BoundedJson::Excerpt(nlohmann::json::parse(R"({"a":[1,2],"b":"x"})")), R"({"a":[1,2],"b":"x"})");

    nlohmann::json deep = nlohmann::json::array();
    for (int i = 0; i < 10000; ++i) deep = nlohmann::json::array({std::move(deep)});
    const std::string cut = BoundedJson::Excerpt(deep);
    // 99 is the default limit of 96 plus the three dots.
    EXPECT_EQ(cut.size(), 99u);
    EXPECT_EQ(cut.substr(96), "...");

    EXPECT_EQ(BoundedJson::Excerpt(nlohmann::json(std::string(1000, 'y')), 10), "\"yyyyyyyyy...");
    // The quote and the first character take 3 bytes. The second character needs 2 more, which
    // would pass 4, so the cut falls before it.
    EXPECT_EQ(BoundedJson::Excerpt(nlohmann::json("\xC3\xA9\xC3\xA9\xC3\xA9"), 4), "\"\xC3\xA9...") << "cut between characters";
    // The library's default dump throws on invalid UTF-8, and a warning about bad data must not
    // fail because of that data.
    EXPECT_NO_THROW(BoundedJson::Excerpt(nlohmann::json("bad \xFF text")));
}
