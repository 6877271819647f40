/*
 * Pins down when a component's coroutines run: at once up to their first wait, then in later
 * frames, after the updates or after the late updates. The fixture gives each test a fresh host
 * and an empty log, and Step plays frames between the checks. Other tests cover stopping through a
 * handle, deactivation or destruction, the release of a coroutine's locals, nesting and failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora::Engine;
using Velmora::Tests::EngineFixture;

namespace {
std::vector<std::string> g_log;
class Host : public Component {
protected:
    void OnUpdate() override { g_log.push_back("update"); }
    void OnLateUpdate() override { g_log.push_back("late"); }
};

// Sets the flag from its destructor, which shows a test that the coroutine holding it as a local
// was torn down. The bool must outlive the coroutine.
struct Released {
    bool* flag;
    ~Released() { *flag = true; }
};

class CountingCondition : public IWaitCondition {
public:
    int* asks;
    int until;
    CountingCondition(int* a, int u) : asks(a), until(u) {}
    // Counts before comparing: with until = 3 the answers are true, true, false, so the third
    // question ends the wait.
    bool KeepWaiting() override { return ++*asks < until; }
};

class CoroutineTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The log is global, so entries left by an earlier test must go before this one compares
        // it.
        g_log.clear();
        host = SceneObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};

// Given g_log, it writes into the list the host's callbacks write to, so their relative order can
// be compared.
Coroutine Frames(std::vector<std::string>& out) {
    out.push_back("begin");
    co_await NextFrame{};
    out.push_back("next");
    co_await EndOfFrame{};
    out.push_back("end-of-frame");
}
} // namespace

TEST_F(CoroutineTest, RunsAtOnceThenResumesAfterUpdateAndEndOfFrameAfterLate) {
    host->StartCoroutine(Frames(g_log));
    EXPECT_EQ(g_log, (std::vector<std::string>{"begin"})) << "starting runs up to the first wait";
    Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"begin", "update", "next", "late", "end-of-frame"}));
}

TEST_F(CoroutineTest, SecondsWaitsYieldAtLeastOneFrameAndFollowScaledTime) {
    int after = 0;
    // State comes in as parameters, which the coroutine frame keeps; captures would stay in the
    // lambda object and die with it.
    auto co = [](int& n, float s) -> Coroutine {
        co_await WaitSeconds{s};
        ++n;
    };
    host->StartCoroutine(co(after, 0));
    EXPECT_EQ(after, 0);
    Step();
    EXPECT_EQ(after, 1) << "a wait of 0 seconds still yields one frame";
    host->StartCoroutine(co(after, 0.5f));
    Time::SetTimeScale(0.5f);
    // At half speed 59 frames of 1/60 s make about 0.492 s, short of 0.5; the two below bring it
    // to about 0.508, clear of rounding at exactly 60.
    Step(59, 1.0f / 60);
    EXPECT_EQ(after, 1);
    Step(2, 1.0f / 60);
    EXPECT_EQ(after, 2);
}

TEST_F(CoroutineTest, WaitConditionIsAskedFirstInTheFrameTheWaitBegins) {
    int asks = 0;
    bool done = false;
    auto co = [](int& a, bool& d) -> Coroutine {
        co_await CountingCondition(&a, 3);
        d = true;
    };
    host->StartCoroutine(co(asks, done));
    // The first question comes inside StartCoroutine, before any frame; each Step then asks once
    // more.
    EXPECT_EQ(asks, 1);
    Step();
    EXPECT_EQ(asks, 2);
    EXPECT_FALSE(done);
    Step();
    EXPECT_EQ(asks, 3);
    EXPECT_TRUE(done);

    int immediate = 0;
    bool passed = false;
    host->StartCoroutine(co(immediate, passed));
    // A condition already satisfied at the first question does not yield.
    int once = 0;
    bool went = false;
    auto co2 = [](int& a, bool& d) -> Coroutine {
        co_await CountingCondition(&a, 1);
        d = true;
    };
    host->StartCoroutine(co2(once, went));
    EXPECT_TRUE(went);
}

TEST_F(CoroutineTest, StoppingOnDestroyOrDeactivateReleasesScopes) {
    bool releasedA = false, releasedB = false;
    auto co = [](bool& flag) -> Coroutine {
        Released scope{&flag};
        // The loop has no end of its own, so the flag can only be set by the coroutine being
        // destroyed.
        for (;;) co_await NextFrame{};
    };
    auto* other = SceneObject::Create("other")->AddComponent<Host>();
    auto h = host->StartCoroutine(co(releasedA));
    other->StartCoroutine(co(releasedB));
    Step();
    host->Owner().SetActive(false);
    // No Step comes between deactivation and this check: the locals must be released by the time
    // SetActive returns.
    EXPECT_TRUE(releasedA);
    EXPECT_TRUE(h.Done());
    SceneObject::Destroy(&other->Owner());
    EXPECT_TRUE(releasedB);
    EXPECT_EQ(Scheduler::RunningCount(), 0u);
}

TEST_F(CoroutineTest, ACoroutineDestroyingItsOwnObjectFinishesItsStepSafely) {
    bool after = false, released = false;
    auto co = [](Component* self, bool& a, bool& r) -> Coroutine {
        Released scope{&r};
        co_await NextFrame{};
        SceneObject::Destroy(&self->Owner());
        a = true; // the rest of the step still runs
        co_await NextFrame{};
        // Reached only if the coroutine were resumed after its owner's destruction, so a staying
        // true over three steps shows that it was not.
        a = false;
    };
    host->StartCoroutine(co(host, after, released));
    Step(3);
    EXPECT_TRUE(after);
    EXPECT_TRUE(released);
}

TEST_F(CoroutineTest, NestedCoroutinesRunInlineAndFailuresEndOnlyTheirChain) {
    std::vector<std::string> out;
    auto inner = [](std::vector<std::string>& o) -> Coroutine {
        o.push_back("inner");
        co_await NextFrame{};
        o.push_back("inner-done");
    };
    // The captured inner lives in this closure, not in the coroutine frame, so outer has to stay
    // alive until its coroutine has ended.
    auto outer = [inner](std::vector<std::string>& o) -> Coroutine {
        co_await inner(o);
        o.push_back("outer-done");
    };
    host->StartCoroutine(outer(out));
    EXPECT_EQ(out, (std::vector<std::string>{"inner"}));
    Step(1);
    EXPECT_EQ(out, (std::vector<std::string>{"inner", "inner-done", "outer-done"}))
        << "the outer coroutine goes on in the frame the nested one ends";

    bool survivorRan = false;
    auto failing = []() -> Coroutine {
        co_await NextFrame{};
        throw std::runtime_error("boom in routine");
    };
    auto survivor = [](bool& r) -> Coroutine {
        co_await NextFrame{};
        // Waits a frame longer than the failing coroutine, so it must still be resumed after the
        // throw to finish.
        co_await NextFrame{};
        r = true;
    };
    auto h = host->StartCoroutine(failing());
    host->StartCoroutine(survivor(survivorRan));
    Step(3);
    EXPECT_TRUE(h.Failed());
    EXPECT_TRUE(survivorRan);
    EXPECT_TRUE(Log::Contains("boom in routine", LogLevel::Error));
}

TEST_F(CoroutineTest, AwaitingAHandleAndStoppingThroughIt) {
    bool waited = false;
    auto forever = []() -> Coroutine {
        for (;;) co_await NextFrame{};
    };
    auto h = host->StartCoroutine(forever());
    auto waiter = [](CoroutineHandle other, bool& w) -> Coroutine {
        co_await other;
        w = true;
    };
    host->StartCoroutine(waiter(h, waited));
    Step(3);
    EXPECT_FALSE(waited);
    h.Stop();
    Step();
    // A stop counts as an end for whoever awaits the handle; the waiter goes on in the next step
    // rather than hanging.
    EXPECT_TRUE(waited);
    EXPECT_TRUE(h.State()->stopped);
}

TEST_F(CoroutineTest, InactiveComponentsCannotStartCoroutines) {
    host->Owner().SetActive(false);
    auto h = host->StartCoroutine([]() -> Coroutine { co_return; }());
    // The refusal shows as an invalid handle and a logged error, not as an exception.
    EXPECT_FALSE(h.Valid());
    EXPECT_TRUE(Log::Contains("inactive", LogLevel::Error));
}
