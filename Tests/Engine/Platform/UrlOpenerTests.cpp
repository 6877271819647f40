/*
 * Checks which links the opener accepts, what it says when it refuses one, when the system counts
 * as able to open a link, and how text is form-encoded. Apart from the no-browser test, the
 * fixture's tests run headless, so an accepted link lands in a recorded list instead of starting a
 * program. That list, the headless switch and the captured log are static state shared between
 * tests, which is why the fixture resets them first. The browser tests also change environment
 * variables of the process, through a scoped helper that puts them back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "Engine/Log/Log.h"
#include "Engine/Platform/UrlOpener.h"

using namespace Velmora::Engine;

namespace {
class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before a test opens anything, or an accepted link would go to the desktop's
        // real opener.
        UrlOpener::SetHeadless(true);
        UrlOpener::ClearRecorded();
        // The tests compare exact numbers of log lines, so lines left by an earlier test would
        // break them.
        Log::ClearCaptured();
    }
    void TearDown() override { UrlOpener::ClearRecorded(); }
};
} // namespace

TEST_F(UrlOpenerTest, HeadlessRecordsHttpAndHttpsLinks) {
    EXPECT_TRUE(UrlOpener::Open("https://example.org/games/velmora/terms"));
    // The scheme matches whatever its case, and the link is recorded as given, not lowercased.
    EXPECT_TRUE(UrlOpener::Open("HTTP://example.org/privacy?x=1"));
    EXPECT_EQ(UrlOpener::Recorded(),
              (std::vector<std::string>{"https://example.org/games/velmora/terms", "HTTP://example.org/privacy?x=1"}));
}

TEST_F(UrlOpenerTest, HeadlessRecordsAMailLinkWithOneAddress) {
    EXPECT_TRUE(UrlOpener::Open("mailto:feedback@example.org?subject=Rate%20Feedback"));
    EXPECT_EQ(UrlOpener::Recorded(), (std::vector<std::string>{"mailto:feedback@example.org?subject=Rate%20Feedback"}));
}

TEST_F(UrlOpenerTest, EverythingElseIsRefusedWithAWarning) {
    const char* refused[] = {"mailto:nobody", "file:///etc/passwd", "javascript:alert(1)",
                             "ftp://example.org/",         "https://",           "http:///path",
                             "https://example.org/a b",    "https://example.org/\n--flag", "",
                             "example.org"};
    for (const char* url : refused) {
        EXPECT_FALSE(UrlOpener::Open(url)) << url;
        // IsAllowed must agree with Open but stay silent: if it logged too, the count below would
        // be 20 instead of 10.
        EXPECT_FALSE(UrlOpener::IsAllowed(url)) << url;
    }
    EXPECT_TRUE(UrlOpener::Recorded().empty());
    EXPECT_EQ(Log::Count("[UrlOpener] refused"), static_cast<int>(std::size(refused)));
}

// The warning used to say "only http and https" for every refusal, a link with a space included.
TEST_F(UrlOpenerTest, TheRefusalNamesTheRealReason) {
    // An empty reason marks a link that is allowed.
    const struct {
        const char* url;
        const char* reason;
    } cases[] = {
        {"file:///etc/passwd", "only http, https and mailto links are opened"},
        {"mailto:nobody", "the mail link has no single address"},
        {"mailto:a@example.org,b@example.org", "the mail link has no single address"},
        {"mailto:@example.org?subject=x", "the mail link has no single address"},
        {"mailto:a@example.org?subject=Rate Feedback", "the link contains a space or a control character"},
        {"mailto:feedback@example.org?subject=Rate%20Feedback&body=Hi", ""},
        {"https://", "the link has no host"},
        {"http:///path", "the link has no host"},
        {"https://example.org/a b", "the link contains a space or a control character"},
        {"https://example.org/\n--flag", "the link contains a space or a control character"},
        {"https://example.org/ok", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrlOpener::RefusalReason(c.url), c.reason) << c.url;
        Log::ClearCaptured();
        UrlOpener::Open(c.url);
        // The needle starts with the quote and colon that close the link in the log line, so the
        // reason must directly follow the link. Allowed links have no reason to look for.
        if (*c.reason) EXPECT_EQ(Log::Count(std::string("': ") + c.reason), 1) << c.url;
    }
}

namespace {
// A PATH of one folder holding the named programs (empty scripts marked executable).
class FakePath {
public:
    // The process id keeps test processes running side by side apart. Two instances alive in one
    // process would share the folder, so each lives in its own block.
    explicit FakePath(std::initializer_list<const char*> programs)
        : m_dir(std::filesystem::temp_directory_path() / ("velmora-path-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        for (const char* p : programs) {
            std::ofstream(m_dir / p) << "#!/bin/sh\nexit 0\n";
            // Without the execute bit, a lookup that tests for runnable programs would pass these
            // files over.
            std::filesystem::permissions(m_dir / p, std::filesystem::perms::owner_all);
        }
        // The old values must be saved before the variables are overwritten below, or the
        // destructor would restore the fake ones.
        Save("PATH", m_path);
        Save("BROWSER", m_browser);
        Save("XDG_CURRENT_DESKTOP", m_desktop);
        ::setenv("PATH", m_dir.c_str(), 1);
        ::unsetenv("BROWSER");
        ::unsetenv("XDG_CURRENT_DESKTOP");
    }
    ~FakePath() {
        Restore("PATH", m_path);
        Restore("BROWSER", m_browser);
        Restore("XDG_CURRENT_DESKTOP", m_desktop);
        std::filesystem::remove_all(m_dir);
    }

private:
    // Copies the text, because a later setenv may invalidate the pointer getenv returned. An unset
    // variable leaves the optional empty, so Restore unsets it again rather than setting it to an
    // empty string.
    static void Save(const char* name, std::optional<std::string>& into) {
        if (const char* v = std::getenv(name)) into = v;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    std::filesystem::path m_dir;
    std::optional<std::string> m_path, m_browser, m_desktop;
};
} // namespace

TEST_F(UrlOpenerTest, LinksOpenOnlyWithXdgOpenAndABrowserToStart) {
    {
        FakePath path({});
        EXPECT_FALSE(UrlOpener::CanOpenLinks());
    }
    {
        FakePath path({"xdg-open"});
        EXPECT_FALSE(UrlOpener::CanOpenLinks()) << "xdg-open alone has nothing to start";
        ::setenv("BROWSER", "lynx", 1);
        // No lynx exists in the fake folder, so a set BROWSER is enough by itself. The answer also
        // changes within one block, so it must be worked out anew on each call.
        EXPECT_TRUE(UrlOpener::CanOpenLinks());
        ::unsetenv("BROWSER");
        ::setenv("XDG_CURRENT_DESKTOP", "XFCE", 1);
        EXPECT_TRUE(UrlOpener::CanOpenLinks()) << "a desktop session has its own opener";
    }
    {
        FakePath path({"xdg-open", "x-www-browser"});
        EXPECT_TRUE(UrlOpener::CanOpenLinks());
    }
    {
        FakePath path({"firefox"});
        EXPECT_FALSE(UrlOpener::CanOpenLinks()) << "SDL opens links through xdg-open only";
    }
}

// SDL_OpenURL reports success without a browser (xdg-open fails after it returns), so the link used to
// vanish without a trace. Now it is not handed over; it is logged and reported to whoever shows a notice.
TEST_F(UrlOpenerTest, WithoutABrowserTheLinkIsLoggedAndReported) {
    // Headless mode would record the link and succeed; the empty PATH below is what keeps a real
    // browser from starting.
    UrlOpener::SetHeadless(false);
    std::vector<std::string> reported;
    auto id = UrlOpener::Unopened().Add([&](std::string url) { reported.push_back(url); });
    {
        FakePath path({});
        EXPECT_FALSE(UrlOpener::Open("https://example.org/games/velmora/privacy"));
    }
    // The handler holds a reference to the local vector, so it must be gone before the test
    // returns.
    UrlOpener::Unopened().Remove(id);
    UrlOpener::SetHeadless(true);
    EXPECT_EQ(reported, std::vector<std::string>{"https://example.org/games/velmora/privacy"});
    EXPECT_EQ(Log::Count("[UrlOpener] cannot open 'https://example.org/games/velmora/privacy': no web browser found"), 1);
}

// Encoding works byte by byte: the two UTF-8 bytes C3 A9 become %C3%A9. A space turns into a plus,
// so a real plus has to become %2B or the two would decode alike.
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
