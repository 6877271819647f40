#pragma once
#include <memory>
#include <string>

#include "Code/Data/BalanceData.h"
#include "Code/Data/DataClock.h"
#include "Code/Data/AnalyticsSeam.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Data/ProgressionData.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {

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
        Data::DataClock::SetSource(nullptr);
        Data::DataSourceHandler::SetRegistryFactory(nullptr);
        Data::BalanceData::ResetForTests();
        Data::LevelProvider::SetDatabasesForTests(MakeDatabase("M", MAIN_LEVELS), MakeDatabase("B", BONUS_LEVELS));
        // The tags are process-wide objects; each test starts them unreached.
        for (auto* tag : Data::ProgressionData::FetchProgressionTags()) tag->Status = Data::Progression::ProgressionTagStatus::Unreached;
        events.clear();
        Data::AnalyticsSeam::SetHook([this](const Data::AnalyticsSeamEvent& e) { events.push_back(e); });
        host = Engine::SceneObject::Create("app")->AddComponent<Host>();
    }
    void TearDown() override {
        Data::AnalyticsSeam::SetHook(nullptr);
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
    std::vector<Data::AnalyticsSeamEvent> events;
};

} // namespace Velmora::Tests
