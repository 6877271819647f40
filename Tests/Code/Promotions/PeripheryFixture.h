#pragma once
#include "Code/Data/ProgressionData.h"
#include "Code/Seams/HubSeams.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Time/DateTime.h"
#include "Tests/Code/Data/DataTestFixture.h"

namespace Velmora::Tests {

// The data fixture with the hub seams emptied and helpers to set the local time and the player's level.
class PeripheryFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The offset used to take a saved text with a zone to local time; other suites may leave theirs.
        Engine::DateTime::SetLocalOffsetSeconds(0);
        Seams::HubSeams::ResetToDefaults();
        Engine::Log::ClearCaptured();
    }
    void TearDown() override {
        Seams::HubSeams::ResetToDefaults();
        DataFixture::TearDown();
    }
    // The engine clock at a local time (offset 0, so local equals universal).
    static void SetTime(int year, int month, int day, int hour, int minute, int second = 0) {
        const Engine::DateTime t(year, month, day, hour, minute, second);
        Engine::Clock::SetFixed(static_cast<double>(t.Ticks() - Engine::DateTime::UNIX_EPOCH_TICKS) /
                                    Engine::TimeSpan::TICKS_PER_SECOND,
                                0);
    }
    static void SetMainLevelNumber(int number) {
        Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(number - 1);
    }
    static void RaiseHubCreated() { Seams::HubSeams::OnHubViewCreated.Raise(Engine::Handle<Engine::SceneObject>()); }
};

} // namespace Velmora::Tests
