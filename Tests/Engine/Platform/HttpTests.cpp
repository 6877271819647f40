#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include "Engine/Log/Log.h"
#include "Engine/Platform/Http.h"
#include "Tests/Support/LoopbackHttpServer.h"

using namespace Velmora::Engine;
using Velmora::Testing::LoopbackHttpServer;
using Velmora::Testing::ScriptedResponse;

namespace {
ScriptedResponse Status(int status, std::string body = {}) {
    ScriptedResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

// Polls like the frame loop does until done() holds; bounded so a fault cannot hang the suite.
template <class Done>
bool PollUntil(Done done, int limitMs = 10000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < end) {
        Http::Poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

class HttpTest : public ::testing::Test {
protected:
    void TearDown() override { Http::Shutdown(); }
    LoopbackHttpServer m_server;
};
} // namespace

TEST_F(HttpTest, HeadGivesTheFinalStatus) {
    m_server.Route("/ok", Status(200));
    m_server.Route("/empty", Status(204));
    m_server.Route("/missing", Status(404));
    m_server.Redirect("/moved", "/ok", 301);
    m_server.Redirect("/moved-to-empty", "/empty");
    // A chain of exactly five redirects is still followed; six are too many.
    for (int i = 1; i <= 6; ++i) m_server.Redirect("/chain" + std::to_string(i), "/chain" + std::to_string(i + 1));
    m_server.Route("/chain7", Status(200));

    const struct {
        const char* path;
        int expected;
    } cases[] = {{"/ok", 200},      {"/empty", 204},  {"/missing", 404}, {"/moved", 200},
                 {"/moved-to-empty", 204}, {"/chain2", 200}, {"/chain1", 0}};
    for (const auto& c : cases) EXPECT_EQ(Http::Head(m_server.Url(c.path), 5000), c.expected) << c.path;
    EXPECT_EQ(m_server.Received().front().method, "HEAD");
}

TEST_F(HttpTest, HeadTimesOutWhenTheServerNeverAnswers) {
    ScriptedResponse silent;
    silent.noAnswer = true;
    m_server.Route("/silent", silent);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Http::Head(m_server.Url("/silent"), 300), 0);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(250));
    EXPECT_LT(elapsed, std::chrono::seconds(5)) << "the time-out must bound the wait";
}

TEST_F(HttpTest, HeadRefusesWhatItMustNotDo) {
    int closedPort;
    {
        LoopbackHttpServer gone;
        closedPort = gone.Port();
    }
    EXPECT_EQ(Http::Head("http://127.0.0.1:" + std::to_string(closedPort) + "/", 2000), 0);
    EXPECT_EQ(Http::Head("file:///etc/hostname", 2000), 0);
    EXPECT_EQ(Http::Head("not a url", 2000), 0);
    // A redirect may not lead to another scheme.
    m_server.Redirect("/to-file", "file:///etc/hostname");
    EXPECT_EQ(Http::Head(m_server.Url("/to-file"), 2000), 0);
    // Credentials in the address are never sent.
    m_server.Route("/ok", Status(200));
    EXPECT_EQ(Http::Head("http://user:secret@127.0.0.1:" + std::to_string(m_server.Port()) + "/ok", 2000), 0);
    for (const auto& r : m_server.Received()) EXPECT_FALSE(r.HasHeader("Authorization"));
}

TEST_F(HttpTest, AsyncPostArrivesWholeAndAnswersOnlyFromPoll) {
    m_server.Route("/set", Status(200, "stored"));
    std::string body = R"({"sectionName":"update","sectionContent":"{advertisingId:1234}"})";
    body += std::string(5000, ' '); // larger than a single packet and than curl's "Expect" threshold
    const auto mainThread = std::this_thread::get_id();
    std::optional<HttpResponse> result;
    std::thread::id callbackThread;
    Http::Post(m_server.Url("/set"), body, {{"contentType", "application/json"}}, 5000,
               [&](const HttpResponse& r) {
                   result = r;
                   callbackThread = std::this_thread::get_id();
               });
    ASSERT_TRUE(m_server.WaitForRequests(1, 5000));
    // The response has long arrived; still nothing is delivered without Poll.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(Http::Pending(), 1);
    ASSERT_TRUE(PollUntil([&] { return result.has_value(); }));
    EXPECT_EQ(callbackThread, mainThread);
    EXPECT_TRUE(result->Ok());
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "stored");
    EXPECT_EQ(Http::Pending(), 0);

    const auto received = m_server.Received().front();
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.target, "/set");
    EXPECT_EQ(received.body, body);
    EXPECT_EQ(received.Header("contentType"), "application/json");
    EXPECT_FALSE(received.HasHeader("Content-Type")) << "no form content type is invented for a raw body";
    EXPECT_FALSE(received.HasHeader("Expect"));
}

TEST_F(HttpTest, AsyncGetReportsStatusBodyAndFailures) {
    m_server.Route("/data", Status(200, "payload"));
    m_server.Route("/broken", Status(500, "oops"));
    ScriptedResponse silent;
    silent.noAnswer = true;
    m_server.Route("/silent", silent);

    std::optional<HttpResponse> data, broken, timedOut, badHeader;
    Http::Get(m_server.Url("/data"), {{"X-Test", "1"}}, 5000, [&](const HttpResponse& r) { data = r; });
    Http::Get(m_server.Url("/broken"), {}, 5000, [&](const HttpResponse& r) { broken = r; });
    Http::Get(m_server.Url("/silent"), {}, 200, [&](const HttpResponse& r) { timedOut = r; });
    Http::Get(m_server.Url("/data"), {{"X-Evil", "a\r\nInjected: yes"}}, 5000, [&](const HttpResponse& r) { badHeader = r; });
    ASSERT_TRUE(PollUntil([&] { return data && broken && timedOut && badHeader; }));

    EXPECT_EQ(data->status, 200);
    EXPECT_EQ(data->body, "payload");
    EXPECT_EQ(broken->status, 500);
    EXPECT_FALSE(broken->Ok());
    EXPECT_EQ(timedOut->status, 0);
    EXPECT_FALSE(timedOut->error.empty());
    EXPECT_EQ(badHeader->status, 0);
    EXPECT_FALSE(badHeader->error.empty());
    for (const auto& r : m_server.Received()) EXPECT_FALSE(r.HasHeader("Injected"));
}

TEST_F(HttpTest, CancelledAndThrowingCallbacksDoNotDisturbOthers) {
    m_server.Route("/a", Status(200));
    Log::ClearCaptured();
    bool cancelledCalled = false, secondCalled = false;
    const auto cancelled = Http::Get(m_server.Url("/a"), {}, 5000, [&](const HttpResponse&) { cancelledCalled = true; });
    Http::Cancel(cancelled);
    Http::Get(m_server.Url("/a"), {}, 5000, [](const HttpResponse&) { throw std::runtime_error("boom"); });
    Http::Get(m_server.Url("/a"), {}, 5000, [&](const HttpResponse&) { secondCalled = true; });
    ASSERT_TRUE(PollUntil([&] { return secondCalled && Http::Pending() == 0; }));
    EXPECT_FALSE(cancelledCalled);
    EXPECT_TRUE(Log::Contains("[Http] a response callback failed: boom", LogLevel::Error));
}

TEST_F(HttpTest, ShutdownAbortsTransfersInFlight) {
    ScriptedResponse silent;
    silent.noAnswer = true;
    m_server.Route("/silent", silent);
    bool called = false;
    Http::Get(m_server.Url("/silent"), {}, 60000, [&](const HttpResponse&) { called = true; });
    ASSERT_TRUE(m_server.WaitForRequests(1, 5000));
    Http::Shutdown();
    Http::Poll();
    EXPECT_FALSE(called);
    EXPECT_EQ(Http::Pending(), 0);
    // The client starts again on the next request.
    m_server.Route("/ok", Status(200));
    std::optional<HttpResponse> again;
    Http::Get(m_server.Url("/ok"), {}, 5000, [&](const HttpResponse& r) { again = r; });
    ASSERT_TRUE(PollUntil([&] { return again.has_value(); }));
    EXPECT_EQ(again->status, 200);
}

// A POST used to be redirected like a GET, and libcurl sends the body again on a 307 or 308: a POST now
// stops at any redirect, which is its answer, and the body reaches only the address it was meant for.
TEST_F(HttpTest, PostIsNeverRedirectedAndItsBodyIsSentOnce) {
    m_server.Route("/target", Status(200, "took it"));
    for (int status : {301, 302, 303, 307, 308}) m_server.Redirect("/post-" + std::to_string(status), "/target", status);
    std::map<int, std::optional<HttpResponse>> results;
    for (int status : {301, 302, 303, 307, 308})
        Http::Post(m_server.Url("/post-" + std::to_string(status)), "secret=1", {}, 5000,
                   [&results, status](const HttpResponse& r) { results[status] = r; });
    ASSERT_TRUE(PollUntil([&] { return results.size() == 5 && Http::Pending() == 0; }));
    for (const auto& [status, result] : results) {
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->status, status);
        EXPECT_FALSE(result->Ok());
    }
    ASSERT_EQ(m_server.Received().size(), 5u);
    for (const auto& r : m_server.Received()) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_NE(r.target, "/target") << "the body followed a redirect";
    }

    // A GET still follows its redirects.
    std::optional<HttpResponse> got;
    Http::Get(m_server.Url("/post-307"), {}, 5000, [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(PollUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "took it");
}

// Redirects used to be allowed from https to plain http. The loopback server speaks only plain http, so the
// https side of the rule is checked on the list handed to libcurl; the http side is checked on the wire.
TEST_F(HttpTest, RedirectsFromHttpsStayOnHttps) {
    const struct {
        const char* url;
        const char* protocols;
    } cases[] = {{"https://example.org/", "https"},
                 {"HTTPS://example.org/a", "https"},
                 {"http://example.org/", "http,https"},
                 {"Http://example.org/", "http,https"},
                 {"https", "http,https"}};
    for (const auto& c : cases) EXPECT_STREQ(Http::RedirectProtocols(c.url), c.protocols) << c.url;

    // Plain http may be redirected to plain http (and, not shown here, up to https), never to another scheme.
    m_server.Route("/ok", Status(200));
    m_server.Redirect("/plain", m_server.Url("/ok"));
    m_server.Redirect("/to-ftp", "ftp://127.0.0.1/x");
    EXPECT_EQ(Http::Head(m_server.Url("/plain"), 2000), 200);
    EXPECT_EQ(Http::Head(m_server.Url("/to-ftp"), 2000), 0);
}
