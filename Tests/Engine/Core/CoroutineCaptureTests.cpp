/*
 * Drives one coroutine through two predicate waits that each hold a shared flag by capture, and
 * flips the flag between frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/SceneObject.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora::Engine;

namespace {
class Holder : public Component {};
using CoroutineCaptureTest = Velmora::Tests::EngineFixture;
} // namespace

TEST_F(CoroutineCaptureTest, WaitPredicatesMayCaptureSharedState) {
    auto* h = SceneObject::Create("h")->AddComponent<Holder>();
    auto flag = std::make_shared<bool>(true);
    bool done = false;
    auto co = [](std::shared_ptr<bool> f, bool& d) -> Coroutine {
        co_await WaitWhile{[f] { return *f; }};
        co_await WaitUntil{[f] { return !*f; }};
        d = true;
    };
    h->StartCoroutine(co(flag, done));
    Step(3);
    EXPECT_FALSE(done);
    *flag = false;
    // One step passes both waits: the cleared flag ends the first and already satisfies the
    // second.
    Step();
    EXPECT_TRUE(done);
}
