/*
 * Drives HovrandManager through the real EngineHttpTransport against a loopback server and
 * compares the request that arrives. Transport and base URL are set before the component is added,
 * so its request goes to the local server.
 */
#include <gtest/gtest.h>

#include "Code/App/EngineHttpTransport.h"
#include "Code/Service/Modules/Hovrand/HovrandManager.h"
#include "Engine/Platform/Http.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/LoopbackHttpServer.h"

using namespace Velmora;
using namespace Velmora::Engine;

namespace {
using WebClientLoopbackTest = Tests::EngineFixture;
}

TEST_F(WebClientLoopbackTest, TheServerReceivesExactlyTheWebClientsRequest) {
    Testing::LoopbackHttpServer server;
    server.Route("/bumbleskip/metadata/set", {200, {}, "{}"});
    EngineHttpTransport transport;
    Services::HovrandManager::ResetForTests();
    Services::HovrandManager::SetTransport(&transport);
    Services::HovrandManager::SetBaseUrl(server.Url("/"));
    // Polls HTTP as part of the stepped frames, which lets the wait below see the pending count
    // fall to zero.
    FrameLoop::AddSystem(FramePhase::AfterInput, 0, [] { Http::Poll(); });
    SceneObject::Create("Hovrand")->AddComponent<Services::HovrandManager>(true);
    ASSERT_TRUE(server.WaitForRequests(1, 5000));
    StepUntil([] { return Http::Pending() == 0; }, 600);
    auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, "/bumbleskip/metadata/set");
    EXPECT_EQ(received[0].Header("contentType"), "application/json");
    // The section content is a JSON string holding unquoted text, not a nested object, so the
    // comparison is on the exact bytes.
    EXPECT_EQ(received[0].body, R"({"sectionName":"update","sectionContent":"{advertisingId:1234}"})");
    Services::HovrandManager::ResetForTests();
}
