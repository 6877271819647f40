/*
 * Checks which requests HovrandManager sends and when, using a transport that records them instead
 * of touching the network. A manager created with its switch on posts one fixed record during
 * creation, so the transport and base address must be set beforehand. Both live in static state
 * shared between instances, which is why the fixture resets it around each test.
 */
#include <nlohmann/json.hpp>

#include "Code/Service/Modules/Hovrand/HovrandManager.h"
#include "Engine/Core/Scene.h"
#include "Tests/Code/Service/ServiceTestSupport.h"

using namespace Velmora;
using namespace Velmora::Engine;
using namespace Velmora::Services;
using Velmora::Tests::ServiceFixture;

namespace {
// Captures requests; answers when told to.
struct FakeTransport : IHttpTransport {
    // Runs in step with pending: the request at an index and the callback at the same index belong
    // together.
    std::vector<HttpTransportRequest> sent;
    std::vector<std::function<void(const HttpTransportResult&)>> pending;
    // Never answers by itself. A test that wants an outcome calls the stored callback, so requests
    // stay open for as long as it likes.
    void Send(const HttpTransportRequest& r, std::function<void(const HttpTransportResult&)> done) override {
        sent.push_back(r);
        pending.push_back(std::move(done));
    }
};

class HovrandManagerTest : public ServiceFixture {
protected:
    FakeTransport transport;
    // The reset comes before the two setters, or it could wipe what they set. Each test then
    // creates its manager with everything ready.
    void SetUp() override {
        ServiceFixture::SetUp();
        HovrandManager::ResetForTests();
        HovrandManager::SetTransport(&transport);
        HovrandManager::SetBaseUrl("https://maker.example/");
    }
    // The manager was given the bare address of the transport member, so the static state is reset
    // while that member still exists.
    void TearDown() override {
        HovrandManager::ResetForTests();
        ServiceFixture::TearDown();
    }
};
} // namespace

TEST_F(HovrandManagerTest, SwitchedOffItNeverSends) {
    // The switch is left out here, and its default is off.
    SceneObject::Create("Hovrand")->AddComponent<HovrandManager>();
    Step(5);
    EXPECT_TRUE(transport.sent.empty());
}

TEST_F(HovrandManagerTest, SwitchedOnItPostsTheFixedRecordToTheSetPath) {
    SceneObject::Create("Hovrand")->AddComponent<HovrandManager>(true);
    ASSERT_EQ(transport.sent.size(), 1u) << "sent at creation";
    const auto& r = transport.sent[0];
    EXPECT_EQ(r.url, "https://maker.example/bumbleskip/metadata/set");
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.headers, (std::vector<std::pair<std::string, std::string>>{{"contentType", "application/json"}}));
    // The section content is itself a string that holds braces, not a nested JSON object, so a
    // receiver gets exactly two string fields.
    EXPECT_EQ(r.body, R"({"sectionName":"update","sectionContent":"{advertisingId:1234}"})");
    auto body = nlohmann::json::parse(r.body);
    EXPECT_EQ(body.size(), 2u);
    EXPECT_TRUE(r.verifyTls);
    EXPECT_GT(r.timeoutSeconds, 0);
    HttpTransportResult failed;
    failed.error = "connection refused";
    // Plays the part of a refused connection by answering the first request with an error.
    transport.pending[0](failed);
    Step();
    EXPECT_FALSE(Log::Contains("[Hovrand]")) << "outcomes are ignored without a log line";
}

TEST_F(HovrandManagerTest, ACopyStillSendsBeforeItRemovesItself) {
    auto* first = SceneObject::Create("Hovrand")->AddComponent<HovrandManager>(true);
    auto* copy = SceneObject::Create("Hovrand copy")->AddComponent<HovrandManager>(true);
    // A handle turns false once its target is destroyed, whereas the raw pointer would dangle. No
    // frame is stepped, so the copy must already be gone by the check below.
    Handle<HovrandManager> copyHandle(copy);
    EXPECT_EQ(transport.sent.size(), 2u);
    EXPECT_FALSE(copyHandle);
    EXPECT_EQ(HovrandManager::Instance(), first);
    EXPECT_EQ(first->Owner().GetScene(), SceneManager::PersistentScene()) << "survives scene loads";
}

TEST_F(HovrandManagerTest, EndpointsOfEveryKind) {
    EXPECT_EQ(HovrandManager::GetHovrandEndpoint(HovrandRequest::Get), "https://maker.example/bumbleskip/metadata/get");
    EXPECT_EQ(HovrandManager::GetHovrandEndpoint(HovrandRequest::GetAll), "https://maker.example/bumbleskip/metadata/get-all");
    EXPECT_EQ(HovrandManager::GetHovrandEndpoint(HovrandRequest::SetAmountOfAdsSeen),
              "https://maker.example/bumbleskip/metadata/set-ads-seen");
    EXPECT_EQ(HovrandManager::GetHovrandEndpoint(HovrandRequest::SetSecondsPlayed),
              "https://maker.example/bumbleskip/metadata/set-seconds-played");
    EXPECT_EQ(HovrandManager::GetHovrandEndpoint(HovrandRequest::GetTop10), "https://maker.example/bumbleskip/metadata/get-top10");
    // A value outside the named kinds adds no path, which leaves the bare base address.
    EXPECT_EQ(HovrandManager::GetHovrandEndpoint(static_cast<HovrandRequest>(9)), "https://maker.example/");
}

TEST_F(HovrandManagerTest, PlainHttpIsRefusedExceptOnLoopback) {
    HovrandManager::SetBaseUrl("http://maker.example/");
    SceneObject::Create("Hovrand")->AddComponent<HovrandManager>(true);
    EXPECT_TRUE(transport.sent.empty());
    EXPECT_TRUE(Log::Contains("[Hovrand] base address is not https"));
    HovrandManager::SetBaseUrl("http://127.0.0.1:8080/");
    // The manager refused above still exists, so this one is a copy. Copies send as well, and the
    // total is 1 because the first sent nothing.
    SceneObject::Create("Hovrand copy")->AddComponent<HovrandManager>(true);
    EXPECT_EQ(transport.sent.size(), 1u);
}
