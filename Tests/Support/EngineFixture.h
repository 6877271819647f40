#pragma once
#include <gtest/gtest.h>

#include "Engine/Backend/FrameLoop.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/Time/Time.h"

namespace Velmora::Tests {

// A clean engine for each test, stepped by hand with a fixed frame time.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::ResetForTests();
        Engine::Scheduler::Clear();
        Engine::Time::Reset();
        Engine::Input::Reset();
        Engine::Log::ClearCaptured();
    }
    void TearDown() override {
        Engine::SceneManager::ResetForTests();
        Engine::Scheduler::Clear();
        Engine::FrameLoop::ClearSystems();
    }
    static void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) Engine::FrameLoop::RunFrame(dt, nullptr);
    }
    // Steps until `done` holds or `maxFrames` have run; returns whether it held.
    template <class F>
    static bool StepUntil(F done, int maxFrames = 10000, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step(1, dt);
        }
        return done();
    }
};

} // namespace Velmora::Tests
