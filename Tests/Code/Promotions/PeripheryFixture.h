#pragma once
#include "Code/Data/ProgressionData.h"
#include "Code/Data/DailyLoginBonus/IDailyLoginBonusScreen.h"
#include "Code/Data/HourlyReward/IHourlyRewardIntroduction.h"
#include "Code/Settlement/SettlementQueue.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Time/DateTime.h"
#include "Tests/Code/Data/DataTestFixture.h"

namespace Velmora::Tests {

// The data fixture with the hub's ports on their stand-ins, an empty settlement queue, and helpers to set the
// local time and the player's level.
class PeripheryFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The offset used to take a saved text with a zone to local time; other suites may leave theirs.
        Engine::DateTime::SetLocalOffsetSeconds(0);
        ResetHubPorts();
        Engine::Log::ClearCaptured();
    }
    void TearDown() override {
        ResetHubPorts();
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
    // What a hub's creation announces to the settling subsystems (with no hub behind it).
    static void RaiseHubCreated() { Settlement::SettlementQueue::OnHubViewCreated.Raise(Engine::Handle<Engine::SceneObject>()); }
    static void ResetHubPorts() {
        Settlement::SettlementQueue::ResetForTests();
        Data::IHourlyRewardIntroduction::SetCurrent(nullptr);
        Data::IDailyLoginBonusScreen::SetCurrent(nullptr);
    }
};

// The hourly reward's introduction as a test answers it: keeps each completion and makes no routine.
struct FakeHourlyRewardIntroduction : Data::IHourlyRewardIntroduction {
    std::function<void(std::function<void()>)> create;
    Routine* Create(std::function<void()> onCompleted) override {
        if (create) create(std::move(onCompleted));
        return nullptr;
    }
    // Registers a fresh fake and returns it.
    static FakeHourlyRewardIntroduction& Install() {
        auto fake = std::make_unique<FakeHourlyRewardIntroduction>();
        FakeHourlyRewardIntroduction& ref = *fake;
        Data::IHourlyRewardIntroduction::SetCurrent(std::move(fake));
        return ref;
    }
};

} // namespace Velmora::Tests
