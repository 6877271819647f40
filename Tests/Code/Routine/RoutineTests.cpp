/*
 * Drives routines, the sequencer that chains them and a per-frame duration wait, with Step
 * advancing the engine by hand. A finished routine destroys its object at the end of the frame
 * unless it asks to be kept, so the tests check completion through handles, wait objects or the
 * shared completion state. The sequencer tests rely on the stub routine's flags and frame counts
 * to see which routine has begun and when the chain ends.
 */
#include <gtest/gtest.h>

#include "Code/Routine/Routine.h"
#include "Code/Routine/RoutineSequencer.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora;
using namespace Velmora::Engine;
using Velmora::Tests::EngineFixture;

namespace {
// Finishes after a number of frames.
class FrameRoutine : public Routine {
public:
    int frames = 1;
    bool keep = false;
    bool began = false;
    void Begin() override {
        began = true;
        StartCoroutine(Run());
    }
    bool DestroyOnCompletion() const override { return !keep; }

private:
    Coroutine Run() {
        // Zero frames skip the loop and finalise straight away.
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        FinaliseRoutine();
    }
};
template <class T>
class GenericRoutine : public RoutineOf<T> {
public:
    T input{};
    void OnRoutineInit(T in) override { input = in; }
    void Begin() override {}
};

// An empty component that gives the duration test something to start a coroutine on.
class Host : public Component {};
using RoutineTest = EngineFixture;
} // namespace

TEST_F(RoutineTest, FinaliseCallsBackAtOnceAndDestroysAtTheEndOfTheFrame) {
    auto* r = Routine::Create<FrameRoutine>();
    EXPECT_EQ(r->Owner().Name(), "FrameRoutine");
    Handle<FrameRoutine> h(r);
    auto wait = r->AwaitCompletion();
    int called = 0;
    r->OnRoutineComplete.Add([&] {
        ++called;
        EXPECT_TRUE(h) << "the callback still sees the routine intact";
    });
    r->SetCompleted(true);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(h) << "handles read empty once the destroy is asked";
    // Completion is not undone by a later false. This goes through the raw pointer, so it must
    // stay before Step(), which destroys the object.
    r->SetCompleted(false);
    EXPECT_TRUE(r->Completed()) << "the object itself stays readable until the end of the frame";
    Step();
    EXPECT_FALSE(wait->KeepWaiting()) << "the completion state outlives the routine's object";
}

TEST_F(RoutineTest, KeptRoutineStaysAndGenericNamesCarryArguments) {
    auto* r = Routine::Create<FrameRoutine>();
    r->keep = true;
    r->FinaliseRoutine();
    Step();
    EXPECT_TRUE(Handle<FrameRoutine>(r));
    EXPECT_TRUE(r->Completed());
    auto* g = Routine::Create<GenericRoutine<int>>(5);
    EXPECT_EQ(g->Owner().Name(), "GenericRoutine<Int32>");
    EXPECT_EQ(g->input, 5);
}

TEST_F(RoutineTest, SequencerRunsInOrderWithDelayAfterEachAndRefusesLateAdds) {
    auto* a = Routine::Create<FrameRoutine>();
    auto* b = Routine::Create<FrameRoutine>();
    auto* seq = RoutineSequencer::Create({a, b});
    seq->RoutineDelay = 0.5f;
    bool complete = false;
    seq->OnComplete = [&] { complete = true; };
    auto wait = seq->Begin();
    EXPECT_TRUE(a->began);
    EXPECT_FALSE(b->began);
    auto* late = Routine::Create<FrameRoutine>();
    seq->Add(late);
    EXPECT_TRUE(Log::Contains("can't add FrameRoutine to sequence as sequence is already in progress", LogLevel::Error));
    EXPECT_FALSE(late->began);
    // a ends on frame 1, 0.5 s (30 frames) later b begins, ends a frame after, then 0.5 s more.
    int frames = 0;
    while (!complete && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(complete);
    // The second 30 is the delay after the last routine. Without it the count would be about 32,
    // well outside the tolerance.
    EXPECT_NEAR(frames, 1 + 30 + 1 + 30, 2);
    EXPECT_FALSE(wait->KeepWaiting());
}

TEST_F(RoutineTest, EmptySequencerEndsInsideBeginAndCancelCallsComplete) {
    auto* empty = RoutineSequencer::Create();
    Handle<RoutineSequencer> he(empty);
    bool done = false;
    // Set before Begin, because an empty sequence completes inside that call.
    empty->OnComplete = [&] { done = true; };
    auto wait = empty->Begin();
    EXPECT_TRUE(done);
    EXPECT_FALSE(wait->KeepWaiting());
    Step();
    EXPECT_FALSE(he);

    auto* a = Routine::Create<FrameRoutine>();
    // Five frames keep a running when Cancel arrives, and the ten steps below let it finish. Its
    // late end must not call OnComplete a second time or start b.
    a->frames = 5;
    auto* b = Routine::Create<FrameRoutine>();
    auto aDone = a->CompletionState(); // a destroys itself when it finishes
    auto* seq = RoutineSequencer::Create({a, b});
    int completes = 0;
    seq->OnComplete = [&] { ++completes; };
    seq->Begin();
    seq->Cancel();
    Step(10);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(b->began);
    EXPECT_TRUE(*aDone) << "a begun routine finishes by itself";
}

TEST_F(RoutineTest, WaitForDurationReportsEveryFrameAndEndsOnDuration) {
    struct Case {
        float duration, dt;
        int expectedCalls;
    };
    // A zero duration must still report once. In the second case one step of 0.1 s overshoots 0.05
    // s, so the report has to be clamped. In the third, 0.1 s spans six steps of 1/60 s, and the
    // tolerance accepts 6 to 8 reports.
    for (Case c : {Case{0, 1.0f / 60, 1}, Case{0.05f, 0.1f, 1}, Case{0.1f, 1.0f / 60, 7}}) {
        auto* host = SceneObject::Create("h")->AddComponent<Host>();
        std::vector<std::pair<float, float>> calls;
        bool done = false;
        // The lambda captures nothing: parameters are kept in the coroutine's own frame, while
        // captures would stay in the closure object. The two references still need calls and done
        // to outlive the run.
        auto co = [](float d, std::vector<std::pair<float, float>>& out, bool& fin) -> Coroutine {
            co_await WaitForDurationWithCallback(d, [&out](float e, float dur) { out.push_back({e, dur}); });
            fin = true;
        };
        Step(1, c.dt); // so that the frame time is the case's step
        host->StartCoroutine(co(c.duration, calls, done));
        StepUntil([&] { return done; }, 100, c.dt);
        ASSERT_TRUE(done);
        EXPECT_NEAR(static_cast<float>(calls.size()), c.expectedCalls, 1) << c.duration;
        EXPECT_FLOAT_EQ(calls.back().first, c.duration) << "the last report has Elapsed == Duration";
    }
}
