#pragma once
#include "Code/Data/ProgressionData.h"
#include "Code/Data/DailyLoginBonus/IDailyLoginBonusScreen.h"
#include "Code/Data/HubSettlementQueueStandIn.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Time/DateTime.h"
#include "Tests/Code/Data/DataTestFixture.h"

namespace Velmora::Tests {

// The data fixture with the hub's ports on their stand-ins and helpers to set the local time and the player's level.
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
    static void RaiseHubCreated() { Data::IHubSettlementQueue::OnHubViewCreated.Raise(Engine::Handle<Engine::SceneObject>()); }
    static void ResetHubPorts() {
        Data::IHubSettlementQueue::SetCurrent(nullptr);
        Data::IDailyLoginBonusScreen::SetCurrent(nullptr);
    }
};

// The hub's settlement queue with any call a test sets answered by the test; the others as the stand-in.
struct FakeHubSettlementQueue : Data::HubSettlementQueueStandIn {
    std::function<void(Routine*)> schedule;
    std::function<void()> disableLevelTransition;
    std::function<void(std::function<void()>)> scheduleIntroduction;
    void Schedule(Routine* routine) override {
        if (schedule) schedule(routine);
        else HubSettlementQueueStandIn::Schedule(routine);
    }
    void DisableLevelTransition() override {
        if (disableLevelTransition) disableLevelTransition();
        else HubSettlementQueueStandIn::DisableLevelTransition();
    }
    void ScheduleHourlyRewardIntroduction(std::function<void()> onCompleted) override {
        if (scheduleIntroduction) scheduleIntroduction(std::move(onCompleted));
        else HubSettlementQueueStandIn::ScheduleHourlyRewardIntroduction(std::move(onCompleted));
    }
    // Registers a fresh fake and returns it.
    static FakeHubSettlementQueue& Install() {
        auto fake = std::make_unique<FakeHubSettlementQueue>();
        FakeHubSettlementQueue& ref = *fake;
        Data::IHubSettlementQueue::SetCurrent(std::move(fake));
        return ref;
    }
};

} // namespace Velmora::Tests
