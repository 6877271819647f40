// The frame loop on a still hub: once it settles nothing is drawn, while waits and the data tick keep going;
// a tween, a press or a window event draws again.
#include <gtest/gtest.h>

#include "Code/App/GameScenes.h"
#include "Code/Data/DataClock.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Data/LivesData.h"
#include "Code/App/GameStartupScreens.h"
#include "Code/Startup/IStartupScreens.h"
#include "Code/UI/Views/HubView.h"
#include "Code/Data/BalanceData.h"
#include "Code/UI/Animation/UIParticleStack.h"
#include "Code/UI/Elements/CoinBalanceLabel.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Render/NullRenderContext.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/Time/Time.h"
#include "Engine/Time/TimeSpan.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/GameSceneAtHub.h"

using namespace Velmora;
using namespace Velmora::Engine;

namespace {

class Host : public Component {};

std::string DumpLog() {
    std::string out;
    for (const auto& e : Log::Captured()) out += e.text + "\n";
    return out;
}

Engine::DateTime g_now;
// 2026-03-01 12:00:00 UTC.
constexpr double START = 1772366400.0;

class IdleFrameTest : public Tests::EngineFixture {
protected:
    NullRenderContext m_surface{540, 960};

    void SetUp() override {
        EngineFixture::SetUp();
        FrameLoop::ClearSystems();
        ASSERT_TRUE(Tests::LoadGameSceneStraightToHub());
        ASSERT_TRUE(FramesUntil(Tests::HubSettled)) << DumpLog();
        // Whatever the hub still animates after settling comes to rest.
        Frames(180);
    }
    void TearDown() override {
        Engine::Clock::ResetOverride();
        IStartupScreens::SetCurrent(nullptr);
        EngineFixture::TearDown();
        Data::DataSourceHandler::ResetForTests();
        Data::LevelProvider::ResetForTests();
    }
    // Frames as the window runs them; returns how many were drawn.
    int Frames(int n) {
        int drawn = 0;
        for (int i = 0; i < n; ++i) drawn += FrameLoop::RunFrame(1.0f / 60.0f, &m_surface, FrameLoop::FrameDraw::WhenChanged);
        return drawn;
    }
    // One turn of the window's loop on a still screen: when the screen may sleep, the sleep passes at once (the
    // device clock moved on by as much when `clock` is given) and one frame stands for it; otherwise one
    // frame. Returns the seconds that turn stood for.
    double WindowTurn(double* clock = nullptr) {
        const double sleep = FrameLoop::StillSleepSeconds();
        if (sleep <= 2.0 / 60.0) {
            Frames(1);
            return 1.0 / 60.0;
        }
        if (clock) Engine::Clock::SetFixed(*clock += sleep, 0);
        FrameLoop::RunCatchUpFrame(sleep, static_cast<long long>(sleep * 60.0), &m_surface);
        return sleep;
    }
    template <class F>
    bool FramesUntil(F done, int max = 3000) {
        for (int i = 0; i < max && !done(); ++i) Frames(1);
        return done();
    }
};

TEST_F(IdleFrameTest, AStillHubDrawsNothingWhileTimersRun) {
    EXPECT_EQ(Frames(120), 0);

    // A timed wait started on the still hub completes on time, and the screen stays undrawn.
    bool waited = false;
    auto* host = SceneObject::Create("host")->AddComponent<Host>();
    host->StartCoroutine([](bool& flag) -> Coroutine {
        co_await WaitSeconds{2.0f};
        flag = true;
    }(waited));
    EXPECT_EQ(Frames(110), 0);
    EXPECT_FALSE(waited);
    EXPECT_EQ(Frames(20), 0);
    EXPECT_TRUE(waited);
}

// The window sleeps on the still hub: seconds at a time when nothing is due, and never past a timed wait.
TEST_F(IdleFrameTest, AStillHubSleepsUntilATimedWaitEndsAndNoLonger) {
    ASSERT_EQ(Frames(120), 0);
    EXPECT_DOUBLE_EQ(FrameLoop::StillSleepSeconds(), FrameLoop::LONGEST_STILL_SLEEP);

    bool waited = false;
    auto* host = SceneObject::Create("host")->AddComponent<Host>();
    host->StartCoroutine([](bool& flag) -> Coroutine {
        co_await WaitSeconds{2.0f};
        flag = true;
    }(waited));
    const double began = Time::TimeSinceStart();
    double elapsed = 0;
    int turns = 0;
    while (!waited && turns++ < 200) elapsed += WindowTurn();
    ASSERT_TRUE(waited);
    EXPECT_LE(turns, 12); // slept through, not stepped through
    EXPECT_NEAR(Time::TimeSinceStart() - began, 2.0, 1.5 / 60.0);
    EXPECT_NEAR(elapsed, 2.0, 1.5 / 60.0);
    // Nothing else is due: the next sleep is a long one again, and it draws nothing.
    Frames(10);
    const long long drawn = FrameLoop::DrawnFrames();
    EXPECT_GT(WindowTurn(), 3.0);
    EXPECT_EQ(FrameLoop::DrawnFrames(), drawn);
}

// A frame that ends a sleep resumes each wait counted in frames once per frame slept through, as many times
// as the frames would have.
TEST_F(IdleFrameTest, AFrameAfterASleepCatchesUpEveryFrameCountedWait) {
    ASSERT_EQ(Frames(120), 0);
    int nextFrames = 0, endsOfFrame = 0;
    auto* host = SceneObject::Create("host")->AddComponent<Host>();
    host->StartCoroutine([](int& n) -> Coroutine {
        for (;;) {
            co_await NextFrame{};
            ++n;
        }
    }(nextFrames));
    host->StartCoroutine([](int& n) -> Coroutine {
        for (;;) {
            co_await EndOfFrame{};
            ++n;
        }
    }(endsOfFrame));
    // A condition that counts frame time (as an eased fade does) keeps its pace through the sleep.
    struct FrameTimer : IWaitCondition {
        float elapsed = 0;
        bool KeepWaiting() override { return (elapsed += Time::DeltaTime()) < 2.0f; }
    };
    auto timer = std::make_shared<FrameTimer>();
    bool timed = false;
    host->StartCoroutine([](std::shared_ptr<FrameTimer> t, bool& done) -> Coroutine {
        co_await t;
        done = true;
    }(timer, timed));
    Frames(1);
    nextFrames = endsOfFrame = 0;
    const long long frame = Time::FrameCount();
    const double time = Time::UnscaledTime();
    FrameLoop::RunCatchUpFrame(3.0, 180, &m_surface);
    EXPECT_EQ(Time::FrameCount() - frame, 180);
    EXPECT_NEAR(Time::UnscaledTime() - time, 3.0, 1e-4);
    EXPECT_EQ(nextFrames, 180);
    EXPECT_EQ(endsOfFrame, 180);
    EXPECT_TRUE(timed);
    EXPECT_NEAR(timer->elapsed, 2.0f, 1.5f / 60.0f);
    Frames(1);
    EXPECT_EQ(nextFrames, 181);
    EXPECT_EQ(endsOfFrame, 181);
}

// A life due while the window sleeps is added when it is due, not at the end of the longest sleep.
TEST_F(IdleFrameTest, ALifeDueDuringASleepRefillsOnTime) {
    double clock = START;
    Engine::Clock::SetFixed(clock, 0);
    auto& lives = Data::DataSource::OfType<Data::LivesData>();
    lives.SetLives(Data::LivesData::LIVES_MAX - 1);
    Frames(60);
    const double dueIn = 3.5;
    lives.RegenerationPrevious = Data::DataClock::Now() - lives.RegenDuration() + Engine::TimeSpan::FromSeconds(dueIn);
    ASSERT_EQ(lives.Lives(), Data::LivesData::LIVES_MAX - 1);
    const double began = clock;
    int turns = 0;
    while (lives.Lives() < Data::LivesData::LIVES_MAX && turns++ < 400) {
        const double before = clock;
        if (WindowTurn(&clock) < 1.0 / 30.0) Engine::Clock::SetFixed(clock = before + 1.0 / 60.0, 0);
    }
    ASSERT_EQ(lives.Lives(), Data::LivesData::LIVES_MAX);
    EXPECT_NEAR(clock - began, dueIn, 0.2);
}

TEST_F(IdleFrameTest, ALifeRefillsOnTheStillHub) {
    // The device clock the game clock reads, held still and then moved on.
    Engine::Clock::SetFixed(START, 0);
    g_now = Data::DataClock::Now();
    auto& lives = Data::DataSource::OfType<Data::LivesData>();
    lives.SetLives(Data::LivesData::LIVES_MAX - 1);
    lives.RegenerationPrevious = g_now;
    Frames(60);
    ASSERT_EQ(lives.Lives(), Data::LivesData::LIVES_MAX - 1);
    Engine::Clock::SetFixed(START + lives.RegenDuration().TotalSeconds() + 1, 0);
    EXPECT_TRUE(FramesUntil([&] { return lives.Lives() == Data::LivesData::LIVES_MAX; }, 60));
}

TEST_F(IdleFrameTest, ATweenAPressOrAWindowEventDrawsAgain) {
    ASSERT_EQ(Frames(120), 0);

    auto* hub = SceneManager::FindComponent<Velmora::UI::HubView>();
    ASSERT_NE(hub, nullptr);
    Transform& t = hub->GetTransform();
    const Vector3 home = t.LocalPosition();
    Tweens::Move(t, home + Vector3{0.5f, 0, 0}, 0.25f);
    EXPECT_GE(Frames(15), 10);
    Frames(30);
    EXPECT_EQ(Frames(60), 0);

    Input::QueuePointer(PointerPhase::Moved, {5, 5});
    EXPECT_EQ(Frames(1), 1);
    EXPECT_EQ(Frames(60), 0);

    FrameLoop::RequestRedraw(); // what the window backend does on every window event
    EXPECT_EQ(Frames(1), 1);
    EXPECT_EQ(Frames(60), 0);
}

// Reward particles count as motion: a coin burst into the hub's counter draws every frame of its flight,
// and the hub is still again once the counter has taken the last coin.
TEST_F(IdleFrameTest, ACoinBurstIntoTheStillHubDrawsEveryFrameOfItsFlight) {
    EXPECT_EQ(Frames(60), 0);
    auto* hub = SceneManager::FindComponent<Velmora::UI::HubView>();
    auto* coins = hub->Owner().GetComponentInChildren<Velmora::UI::Elements::CoinBalanceLabel>();
    ASSERT_NE(coins, nullptr);
    const int before = coins->RenderedBalance();
    {
        Data::BalanceData::SilentDepositScope silent;
        Data::BalanceData::DepositCoins("test", 50);
    }
    auto* stack = Velmora::UI::Animation::UIParticleStack::Create(Data::UIParticleType::Coin, hub->Owner(),
                                                                  {270, 400, 0}, 10)
                      ->EnableTrail()
                      ->DistributeTotalValueAmongstParticles(50)
                      ->Begin();
    int frames = 0, drawn = 0;
    while (!stack->Completed() && frames < 200) {
        drawn += Frames(1);
        ++frames;
    }
    ASSERT_TRUE(stack->Completed());
    EXPECT_EQ(drawn, frames);
    EXPECT_EQ(coins->RenderedBalance(), before + 50);
    Frames(60); // the last pulse and the trails' tails end
    EXPECT_EQ(Frames(60), 0);
}

} // namespace
