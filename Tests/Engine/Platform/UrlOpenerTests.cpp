#include <gtest/gtest.h>

#include "Engine/Log/Log.h"
#include "Engine/Platform/UrlOpener.h"

using namespace Velmora::Engine;

namespace {
class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        UrlOpener::SetHeadless(true);
        UrlOpener::ClearRecorded();
        Log::ClearCaptured();
    }
    void TearDown() override { UrlOpener::ClearRecorded(); }
};
} // namespace

TEST_F(UrlOpenerTest, HeadlessRecordsHttpAndHttpsLinks) {
    EXPECT_TRUE(UrlOpener::Open("https://example.org/games/velmora/terms"));
    EXPECT_TRUE(UrlOpener::Open("HTTP://example.org/privacy?x=1"));
    EXPECT_EQ(UrlOpener::Recorded(),
              (std::vector<std::string>{"https://example.org/games/velmora/terms", "HTTP://example.org/privacy?x=1"}));
}

TEST_F(UrlOpenerTest, EverythingElseIsRefusedWithAWarning) {
    const char* refused[] = {"mailto:someone@example.org", "file:///etc/passwd", "javascript:alert(1)",
                             "ftp://example.org/",         "https://",           "http:///path",
                             "https://example.org/a b",    "https://example.org/\n--flag", "",
                             "example.org"};
    for (const char* url : refused) {
        EXPECT_FALSE(UrlOpener::Open(url)) << url;
        EXPECT_FALSE(UrlOpener::IsAllowed(url)) << url;
    }
    EXPECT_TRUE(UrlOpener::Recorded().empty());
    EXPECT_EQ(Log::Count("[UrlOpener] refused"), static_cast<int>(std::size(refused)));
}

TEST(UrlEncodeTest, FormEncodingOfUtf8) {
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"Hello World", "Hello+World"},
        {"a&b=c?d/e", "a%26b%3Dc%3Fd%2Fe"},
        {"keep-._~ these", "keep-._~+these"},
        {"plus+sign", "plus%2Bsign"},
        {"caf\xC3\xA9 \xE2\x9C\x93", "caf%C3%A9+%E2%9C%93"},
        {"line\nbreak", "line%0Abreak"},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlOpener::UrlEncode(c.text), c.encoded) << c.text;
}
