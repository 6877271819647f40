/*
 * Runs the internet check of NetworkUtility against a scripted loopback server, so results do not
 * depend on a real network. The fixture turns the offline switch off, sets a timeout and lays out
 * the routes; Probe then points the check at one route and returns its verdict. The overrides
 * outlive a single test, so TearDown clears them again.
 */
#include <gtest/gtest.h>

#include "Code/Utility/NetworkUtility.h"
#include "Tests/Support/LoopbackHttpServer.h"

using namespace Velmora;
using Velmora::Testing::LoopbackHttpServer;
using Velmora::Testing::ScriptedResponse;

namespace {

class NetworkUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkUtility::SetOfflineOverride(false);
        // The silent route never answers, so its probe can end only through this timeout.
        NetworkUtility::SetTimeoutOverride(400);
        m_server.Route("/ok", ScriptedResponse{200, {}, "hello"});
        m_server.Route("/empty", ScriptedResponse{204, {}, ""});
        m_server.Redirect("/moved", "/ok", 302);
        m_server.Redirect("/moved-nowhere", "/missing", 301);
        ScriptedResponse silent;
        silent.noAnswer = true;
        m_server.Route("/silent", silent);
    }
    void TearDown() override {
        NetworkUtility::SetOfflineOverride(std::nullopt);
        NetworkUtility::SetTimeoutOverride(std::nullopt);
        NetworkUtility::SetProbeUrlOverride(std::nullopt);
    }
    bool Probe(const std::string& path) {
        NetworkUtility::SetProbeUrlOverride(m_server.Url(path));
        return NetworkUtility::CheckInternetConnection();
    }
    LoopbackHttpServer m_server;
};

TEST_F(NetworkUtilityTest, OnlyAFinalOkCountsAsOnline) {
    struct Case {
        const char* path;
        bool online;
    };
    // A redirect is judged by where it ends: /moved reaches the 200 of /ok, while /moved-nowhere
    // lands on a path with no route. A 204 is a success status, yet it counts as offline.
    for (const Case& c : {Case{"/ok", true}, Case{"/empty", false}, Case{"/moved", true}, Case{"/moved-nowhere", false},
                          Case{"/missing", false}, Case{"/silent", false}})
        EXPECT_EQ(Probe(c.path), c.online) << c.path;
}

TEST_F(NetworkUtilityTest, ProbeIsAHeadRequestWithoutCredentials) {
    ASSERT_TRUE(Probe("/ok"));
    // Must come before front(), which is undefined on an empty list; the assertion ends the test
    // if no request arrives.
    ASSERT_TRUE(m_server.WaitForRequests(1, 2000));
    const auto request = m_server.Received().front();
    EXPECT_EQ(request.method, "HEAD");
    EXPECT_EQ(request.target, "/ok");
    EXPECT_FALSE(request.HasHeader("Authorization"));
    EXPECT_FALSE(request.HasHeader("Proxy-Authorization"));
    EXPECT_FALSE(request.HasHeader("Cookie"));
}

TEST_F(NetworkUtilityTest, OfflineRunAnswersFalseWithoutSendingAnything) {
    NetworkUtility::SetOfflineOverride(true);
    EXPECT_FALSE(Probe("/ok"));
    EXPECT_FALSE(m_server.WaitForRequests(1, 200));
}

TEST_F(NetworkUtilityTest, RefusedConnectionAndBadUrlAreOffline) {
    int freePort;
    {
        // This server lives only to obtain a port number; after the inner scope ends, connecting
        // to that port should be refused.
        LoopbackHttpServer gone;
        freePort = gone.Port();
    }
    NetworkUtility::SetProbeUrlOverride("http://127.0.0.1:" + std::to_string(freePort) + "/");
    EXPECT_FALSE(NetworkUtility::CheckInternetConnection());
    NetworkUtility::SetProbeUrlOverride("not a url at all");
    EXPECT_FALSE(NetworkUtility::CheckInternetConnection());
    NetworkUtility::SetProbeUrlOverride("file:///etc/hostname");
    EXPECT_FALSE(NetworkUtility::CheckInternetConnection());
}

} // namespace
