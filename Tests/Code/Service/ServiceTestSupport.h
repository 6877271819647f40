#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/IPlayerFacts.h"
#include "Code/Build/BuildSettings.h"
#include "Code/Config/ProductResolver.h"
#include "Code/Service/IErrorScreen.h"
#include "Code/Service/Store/IPurchaseFailedScreen.h"
#include "Code/Utility/NetworkUtility.h"
#include "Engine/Platform/Services/AdsStandIn.h"
#include "Engine/Platform/Services/AnalyticsStandIn.h"
#include "Engine/Platform/Services/AttributionStandIn.h"
#include "Engine/Platform/Services/NotificationStandIn.h"
#include "Engine/Platform/Services/StandInScheduler.h"
#include "Engine/Platform/Services/StoreStandIn.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/LoopbackHttpServer.h"

namespace Velmora::Tests {

// Records what the event classes hand to the analytics and attribution SDKs.
struct CaptureSinks : Engine::IAnalyticsSink, Engine::IAttributionSink {
    std::vector<Engine::AnalyticsRecord> analytics;
    std::vector<Engine::AttributionRecord> attribution;
    void Send(const Engine::AnalyticsRecord& r) override { analytics.push_back(r); }
    void SendEvent(const Engine::AttributionRecord& r) override { attribution.push_back(r); }
};

// Fixed answers to what the analytics read of the player.
struct FixedPlayerFacts : Services::IPlayerFacts {
    int level = 1, tokens = 0;
    FixedPlayerFacts(int level, int tokens) : level(level), tokens(tokens) {}
    int MainLevelNumber() const override { return level; }
    int RestorationTokenBalance() const override { return tokens; }
};

// Records what the services open on their error screen; `open` says whether it is still open.
struct RecordedErrorScreen : Services::IErrorScreen {
    std::vector<std::string>* opened;
    std::function<bool()> open;
    RecordedErrorScreen(std::vector<std::string>* opened, std::function<bool()> open) : opened(opened), open(std::move(open)) {}
    std::function<bool()> Open(const std::string& title, const std::string& detail) override {
        opened->push_back(title + "|" + detail);
        return open;
    }
};

// A clean engine with every platform stand-in and service port reset, and the sinks captured. The build is
// the packaged one (production), and the internet probe asks a loopback page that answers 200.
class ServiceFixture : public EngineFixture {
protected:
    CaptureSinks sinks;
    Testing::LoopbackHttpServer probeServer;
    void SetUp() override {
        EngineFixture::SetUp();
        ResetAll();
        probeServer.Route("/probe", Testing::ScriptedResponse{200, {}, ""});
        NetworkUtility::SetOfflineOverride(false);
        NetworkUtility::SetProbeUrlOverride(probeServer.Url("/probe"));
        Services::AnalyticsWire::SetAnalyticsSink(&sinks);
        Services::AnalyticsWire::SetAttributionSink(&sinks);
    }
    void TearDown() override {
        Services::AnalyticsWire::SetAnalyticsSink(nullptr);
        Services::AnalyticsWire::SetAttributionSink(nullptr);
        EngineFixture::TearDown();
        ResetAll();
    }
    static void SetDevelopmentBuild() {
        Build::BuildSettings::SetActiveConfig(std::make_shared<Build::BuildConfig>("Test", Build::BuildConfigIdentifier::Development));
    }
    // A product catalogue of these ids, in this order (each a consumable of 100 coins).
    static void LoadCatalogue(const std::vector<std::string>& ids) {
        std::string text = R"({"products": [)";
        for (const std::string& id : ids)
            text += std::string(text.back() == '[' ? "" : ",") + R"({"bundleID": ")" + id +
                    R"(", "contents": [{"itemType": "Coins", "amount": 100}]})";
        Config::ProductResolver::LoadAllProducts(text + "]}");
    }
    static void ResetAll() {
        Engine::StandInScheduler::ResetForTests();
        Engine::AnalyticsStandIn::Instance().ResetForTests();
        Engine::AttributionStandIn::Instance().ResetForTests();
        Engine::StoreStandIn::Instance().ResetForTests();
        Engine::AdsStandIn::Instance().ResetForTests();
        Engine::NotificationStandIn::Instance().ResetForTests();
        Build::BuildSettings::ResetForTests();
        Services::IErrorScreen::SetCurrent(nullptr);
        Services::IPurchaseFailedScreen::SetCurrent(nullptr);
        Config::ProductResolver::Reset();
        NetworkUtility::SetOfflineOverride(std::nullopt);
        NetworkUtility::SetProbeUrlOverride(std::nullopt);
        Services::AnalyticsManager::ResetForTests();
    }
};

} // namespace Velmora::Tests
