/*
 * Checks that a cached or weakly held pointer reads as empty once its scene object is destroyed,
 * both before and after the memory is freed. Get searches for a live object when nothing valid is
 * cached, while Peek only reports what is held.
 */
#include <gtest/gtest.h>

#include "Code/Game/Utility/LevelObjectCache.h"
#include "Engine/Core/WeakReference.h"
#include "Engine/Core/SceneObject.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora;

namespace {

struct Pile : Engine::Component {};
// It is no component, so no scene object can end its life and a weak reference to it keeps
// returning it.
struct Plain {
    virtual ~Plain() = default;
};

class LevelObjectCacheTest : public Tests::EngineFixture {};

TEST_F(LevelObjectCacheTest, ACachedObjectOfAnEndedLevelIsNeverReturnedAndTheNewOneIsFound) {
    Game::LevelObjectCache<Pile> cache;
    auto* first = Engine::SceneObject::Create("level 1 pile")->AddComponent<Pile>();
    EXPECT_EQ(cache.Get(), first);
    Engine::SceneObject::Destroy(&first->Owner());
    EXPECT_EQ(cache.Peek(), nullptr);
    Step(); // freed
    auto* second = Engine::SceneObject::Create("level 2 pile")->AddComponent<Pile>();
    EXPECT_EQ(cache.Get(), second);
    auto* other = Engine::SceneObject::Create("other pile")->AddComponent<Pile>();
    // Clearing with an object other than the cached one must leave the cache alone.
    cache.ClearIf(other);
    EXPECT_EQ(cache.Peek(), second);
    cache.ClearIf(second);
    EXPECT_EQ(cache.Peek(), nullptr);
}

TEST_F(LevelObjectCacheTest, WeakReferencesReadEmptyForDestroyedObjectsAndKeepPlainOnes) {
    auto* pile = Engine::SceneObject::Create("pile")->AddComponent<Pile>();
    Engine::WeakReference<Engine::Component> weak(pile);
    Plain plain;
    Engine::WeakReference<Plain> held(&plain);
    EXPECT_EQ(weak.Get(), pile);
    Engine::SceneObject::Destroy(&pile->Owner());
    EXPECT_EQ(weak.Get(), nullptr);
    Step();
    EXPECT_EQ(weak.Get(), nullptr); // also once the memory is freed
    // Refers still matches the old address, although Get no longer hands it out.
    EXPECT_TRUE(weak.Refers(pile));
    EXPECT_EQ(held.Get(), &plain);
}

} // namespace
