#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/WeakReference.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora::Engine;
using Velmora::Tests::EngineFixture;

namespace {

class Listener : public Component {
public:
    int calls = 0;
    void Hear() { ++calls; }
};

// A second base in front of the component, so the listener's address differs from its Object's.
struct IEar {
    virtual ~IEar() = default;
    virtual void Hear() = 0;
};
class Ear : public IEar, public Component {
public:
    int calls = 0;
    void Hear() override { ++calls; }
};

using LifetimeTest = EngineFixture;

TEST_F(LifetimeTest, AHandlerKeyedToADestroyedObjectIsNeverCalledAndIsDropped) {
    Event<int> ev;
    auto* listener = SceneObject::Create("listener")->AddComponent<Listener>();
    auto* ear = SceneObject::Create("ear")->AddComponent<Ear>();
    // The handlers read nothing of their owner's but through `this`, as a game subscriber's do.
    ev.AddKeyed(listener, [listener](int) { listener->Hear(); });
    ev.AddKeyed(ear, [ear](int) { ear->Hear(); });
    ev.Raise(1);
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(ear->calls, 1);
    SceneObject::Destroy(&listener->Owner());
    // Destroyed but not yet freed: it is skipped from the moment Destroy is called.
    ev.Raise(2);
    EXPECT_EQ(listener->calls, 1);
    SceneObject::Destroy(&ear->Owner());
    Step();
    ev.Raise(3); // both are freed now: a call would read freed memory (the sanitizer run reports it)
    ev.AddKeyed(nullptr, [](int) {});
    EXPECT_EQ(ev.Count(), 1u) << "dead owners' handlers are dropped";
    // Removal by owner still works for a live one.
    auto* again = SceneObject::Create("again")->AddComponent<Ear>();
    ev.AddKeyed(again, [again](int) { again->Hear(); });
    EXPECT_TRUE(ev.Has(again));
    ev.RemoveAll(again);
    ev.Raise(4);
    EXPECT_EQ(again->calls, 0);
}

TEST_F(LifetimeTest, WhileAliveRunsOnlyWhileItsOwnerLivesAndAConnectionMayOutliveItsEvent) {
    auto* listener = SceneObject::Create("listener")->AddComponent<Listener>();
    std::function<void()> button = WhileAlive(listener, [listener] { listener->Hear(); });
    std::function<void(int, int)> withArguments = WhileAlive(listener, [listener](int a, int b) { listener->calls += a * b; });
    button();
    withArguments(2, 3);
    EXPECT_EQ(listener->calls, 7);
    SceneObject::Destroy(&listener->Owner());
    Step();
    button();
    withArguments(2, 3); // freed: never called

    int heard = 0;
    ScopedConnection connection;
    {
        Event<> ev;
        connection = Connect(ev, [&] { ++heard; });
        ev.Raise();
    }
    connection.Disconnect(); // the event is gone: nothing to remove, nothing touched
    EXPECT_EQ(heard, 1);
}

} // namespace
