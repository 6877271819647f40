#pragma once
#include <vector>

#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/IPlayerFacts.h"
#include "Code/Service/ServiceHooks.h"
#include "Engine/Platform/Services/AdsStandIn.h"
#include "Engine/Platform/Services/AnalyticsStandIn.h"
#include "Engine/Platform/Services/AttributionStandIn.h"
#include "Engine/Platform/Services/NotificationStandIn.h"
#include "Engine/Platform/Services/StandInScheduler.h"
#include "Engine/Platform/Services/StoreStandIn.h"
#include "Tests/Support/EngineFixture.h"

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

// A clean engine with every platform stand-in and service seam reset, and the sinks captured.
class ServiceFixture : public EngineFixture {
protected:
    CaptureSinks sinks;
    void SetUp() override {
        EngineFixture::SetUp();
        ResetAll();
        Services::AnalyticsWire::SetAnalyticsSink(&sinks);
        Services::AnalyticsWire::SetAttributionSink(&sinks);
    }
    void TearDown() override {
        Services::AnalyticsWire::SetAnalyticsSink(nullptr);
        Services::AnalyticsWire::SetAttributionSink(nullptr);
        EngineFixture::TearDown();
        ResetAll();
    }
    static void ResetAll() {
        Engine::StandInScheduler::ResetForTests();
        Engine::AnalyticsStandIn::Instance().ResetForTests();
        Engine::AttributionStandIn::Instance().ResetForTests();
        Engine::StoreStandIn::Instance().ResetForTests();
        Engine::AdsStandIn::Instance().ResetForTests();
        Engine::NotificationStandIn::Instance().ResetForTests();
        Services::ServiceHooks::ResetForTests();
        Services::AnalyticsManager::ResetForTests();
    }
};

} // namespace Velmora::Tests
