#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Code/Data/BalanceData.h"
#include "Code/Data/DataClock.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Platform/Services/AnalyticsRecord.h"
#include "Engine/Platform/Services/AnalyticsStandIn.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {

// One balance or item event as it reaches the analytics SDK.
struct DataEvent {
    std::string Name;   // "coins_received", "coins_spent", "item_received", "item_consumed"
    std::int64_t Amount = 0;
    std::int64_t Total = 0;
    std::string Source;
    std::string Type;   // the item's type (empty for coins)
};

// Keeps the balance and item events handed to the analytics SDK, and hands every event on to the SDK's
// stand-in as the game's own wiring does.
struct DataEventSink : Engine::IAnalyticsSink {
    std::vector<DataEvent> events;
    void Send(const Engine::AnalyticsRecord& r) override {
        auto text = [&r](const char* name) {
            const auto* p = r.Find(name);
            return p ? p->text : std::string();
        };
        auto integer = [&r](const char* name) {
            const auto* p = r.Find(name);
            return p ? p->integer : std::int64_t(0);
        };
        // A coin withdrawal names what the coins were spent on where the others name their source.
        const bool spent = r.name == "coins_spent";
        const bool item = r.name == "item_received" || r.name == "item_consumed";
        if (spent || item || r.name == "coins_received")
            events.push_back({r.name, integer("amount"), integer("new_wallet_amount"),
                              spent ? text("item_type") : text("source"), item ? text("item_type") : std::string()});
        Engine::AnalyticsStandIn::Instance().Send(r);
    }
};

// A fresh in-memory store, the real registry rebuilt, a fixed clock, and small level databases of
// MAIN_LEVELS main and BONUS_LEVELS bonus levels named "M1".. and "B1"...
class DataFixture : public EngineFixture {
protected:
    static constexpr int MAIN_LEVELS = 100;
    static constexpr int BONUS_LEVELS = 30;
    // 2026-03-10 12:00:00 UTC, offset 0.
    static constexpr double START = 1773144000.0;

    class Host : public Engine::Component {};

    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Prefs::OpenInMemory();
        Engine::Clock::SetFixed(START, 0);
        Data::DataSourceHandler::SetRegistryFactory(nullptr);
        Data::BalanceData::ResetForTests();
        Data::LevelProvider::SetDatabasesForTests(MakeDatabase("M", MAIN_LEVELS), MakeDatabase("B", BONUS_LEVELS));
        // The tags are process-wide objects; each test starts them unreached.
        for (auto* tag : Data::ProgressionData::FetchProgressionTags()) tag->Status = Data::Progression::ProgressionTagStatus::Unreached;
        sink.events.clear();
        Services::AnalyticsWire::SetAnalyticsSink(&sink);
        host = Engine::SceneObject::Create("app")->AddComponent<Host>();
    }
    void TearDown() override {
        Services::AnalyticsWire::SetAnalyticsSink(nullptr);
        Data::DataSourceHandler::ResetForTests();
        Data::LevelProvider::ResetForTests();
        Engine::Clock::ResetOverride();
        Engine::Prefs::OpenInMemory();
        EngineFixture::TearDown();
    }

    static std::shared_ptr<LevelDatabase> MakeDatabase(const std::string& prefix, int count) {
        auto db = std::make_shared<LevelDatabase>(prefix + "Database");
        for (int i = 1; i <= count; ++i) {
            auto level = Data::LevelDataObject::Create({}, {});
            level->SetName(prefix + std::to_string(i));
            db->AddLevel(level);
        }
        return db;
    }

    // Runs the start-up load of every registered source to its end.
    void LoadAll() {
        auto h = host->StartCoroutine(Data::DataSourceHandler::Load(nullptr));
        ASSERT_TRUE(StepUntil([&] { return h.Done(); }, 200));
    }
    // Runs one source's load routine to its end.
    void LoadOne(Data::ILoadable& source) {
        auto h = host->StartCoroutine(source.Load(nullptr));
        ASSERT_TRUE(StepUntil([&] { return h.Done(); }, 50));
    }
    static void AdvanceMinutes(double minutes) {
        const auto r = Engine::Clock::Now();
        Engine::Clock::SetFixed(r.unixSeconds + minutes * 60.0, 0);
    }

    Host* host = nullptr;
    DataEventSink sink;
    std::vector<DataEvent>& events = sink.events;
};

} // namespace Velmora::Tests
