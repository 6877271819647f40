#include <gtest/gtest.h>

#include <array>

#include "Engine/Backend/Input.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora::Engine;

namespace {

class PhysicsQueries : public Velmora::Tests::EngineFixture {
protected:
    BoxCollider* Card(const std::string& name, Vector3 pos, float angle = 0, Vector2 size = {1, 1.55f},
                      Vector3 scale = {1, 1, 1}) {
        auto* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(pos);
        o->GetTransform().SetEulerZ(angle);
        o->GetTransform().SetLocalScale(scale);
        auto* c = o->AddComponent<BoxCollider>();
        c->SetSize(size);
        return c;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->Owner().Name());
        return out;
    }
    static std::vector<std::string> Down(Vector3 origin, LayerMask mask = LayerMask::DefaultRaycastLayers()) {
        return Names(Physics::RaycastTowardsCamera(origin, mask));
    }
};

TEST_F(PhysicsQueries, RayOnRotatedBoxHitsCentreEdgeAndCornerButNotJustOutside) {
    // A 2 × 2 box turned 45°: its corners lie on the axes at √2 from the centre.
    Card("diamond", {0, 0, 0}, 45.0f, {2, 2});
    const float corner = std::sqrt(2.0f);
    struct Case {
        Vector2 point;
        bool hit;
    } cases[] = {
        {{0, 0}, true},                             // centre
        {{corner - 1e-4f, 0}, true},                // just inside the right corner
        {{corner + 1e-3f, 0}, false},               // just outside it
        {{corner / 2, corner / 2}, true},           // on the middle of an edge
        {{corner / 2 + 0.01f, corner / 2 + 0.01f}, false},
        {{1.0f, 1.0f}, false},                      // inside the unrotated square, outside the diamond
    };
    for (auto& c : cases)
        EXPECT_EQ(!Down({c.point.x, c.point.y, 1.0f}).empty(), c.hit) << c.point.x << "," << c.point.y;
}

TEST_F(PhysicsQueries, ScaleOfTheObjectScalesTheBox) {
    Card("big", {0, 0, 0}, 0, {1, 1}, {3, 1, 1});
    EXPECT_EQ(Down({1.4f, 0, 1}).size(), 1u);
    EXPECT_TRUE(Down({1.6f, 0, 1}).empty());
    EXPECT_TRUE(Down({0, 0.6f, 1}).empty());
}

TEST_F(PhysicsQueries, RayReturnsOnlyCollidersStrictlyInFrontOfTheOriginNearestFirst) {
    Card("self", {0, 0, 0});
    Card("far-cover", {0.2f, 0, -0.2f});
    Card("near-cover", {-0.2f, 0, -0.1f});
    Card("below", {0, 0, 0.1f});
    EXPECT_EQ(Down({0, 0, 0}), (std::vector<std::string>{"near-cover", "far-cover"}));
}

TEST_F(PhysicsQueries, ColliderAtTheOriginDepthNeverHidesACardInFront) {
    // Regression: a neighbour at the same depth as the origin was reported first and masked the real cover.
    Card("neighbour", {0.5f, 0, -0.0f});
    Card("cover", {0, 0, -0.05f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider->Owner().Name(), "cover");
}

TEST_F(PhysicsQueries, MaskedLayerIsSkipped) {
    auto* ignored = Card("ignored", {0, 0, -0.1f});
    ignored->Owner().SetLayer(LayerMask::IGNORE_RAYCAST);
    Card("card", {0, 0, -0.2f});
    EXPECT_EQ(Down({0, 0, 0}), (std::vector<std::string>{"card"}));
    EXPECT_EQ(Down({0, 0, 0}, LayerMask::Everything()), (std::vector<std::string>{"ignored", "card"}));
    EXPECT_TRUE(Down({0, 0, 0}, LayerMask::Of({3})).empty());
}

TEST_F(PhysicsQueries, DisabledCollidersAndInactiveObjectsAreNotQueried) {
    auto* a = Card("a", {0, 0, -1});
    auto* b = Card("b", {0, 0, -2});
    a->SetEnabled(false);
    b->Owner().SetActive(false);
    EXPECT_TRUE(Down({0, 0, 0}).empty());
}

TEST_F(PhysicsQueries, OverlapBoxOnRotatedBoxesWithDepthRangeAndFixedBuffer) {
    Card("centre", {0, 0, -0.1f});
    Card("touching", {2.0f, 0, -0.2f}, 0, {1, 1});      // its left edge touches the query's right edge
    Card("rotated-corner", {1.9f, 1.2f, -0.3f}, 45.0f, {1, 1}); // a corner pokes into the query box
    Card("deep", {0, 0, 5.0f});
    std::array<BoxCollider*, 4> buf{};
    // Query: 3 × 2 box centred on the origin, unrotated.
    int n = Physics::OverlapBox({0, 0}, {1.5f, 1.0f}, 0, buf, LayerMask::DefaultRaycastLayers(), -1.0f, 1.0f);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(buf[0]->Owner().Name(), "rotated-corner"); // nearer the camera (smaller z)
    EXPECT_EQ(buf[1]->Owner().Name(), "centre");

    // A rotated query reaching the deep card through the depth range.
    n = Physics::OverlapBox({0, 0}, {0.1f, 0.1f}, 30.0f, buf, LayerMask::Everything(), 4.0f, 6.0f);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(buf[0]->Owner().Name(), "deep");
}

TEST_F(PhysicsQueries, OverlapBoxFillsAtMostTheBufferNearestFirst) {
    for (int i = 0; i < 6; ++i) Card("c" + std::to_string(i), {0, 0, -static_cast<float>(i) * 0.1f});
    std::array<BoxCollider*, 4> buf{};
    int n = Physics::OverlapBox({0, 0}, {0.5f, 0.5f}, 0, buf);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(buf[0]->Owner().Name(), "c5");
    EXPECT_EQ(buf[3]->Owner().Name(), "c2");
}

class PressSpy : public Component, public IPhysicsPointerDownHandler {
public:
    int presses = 0;
    Vector3 where;
    void OnPhysicsPointerDown(const PhysicsPointerEvent& e) override {
        ++presses;
        where = e.worldPosition;
    }
};

TEST_F(PhysicsQueries, PressGoesToTheTopmostColliderUnderTheScreenPoint) {
    Screen::SetSize(540, 960);
    auto* camObj = SceneObject::Create("camera");
    camObj->GetTransform().SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    auto* below = Card("below", {0, 0, 0})->Owner().AddComponent<PressSpy>();
    auto* top = Card("top", {0.3f, 0, -0.5f})->Owner().AddComponent<PressSpy>();
    top->Owner().AddComponent<SpriteRenderer>()->SetSortingOrder(7);

    auto hits = Physics::RaycastScreen({270, 480}, *cam);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].hit.collider->Owner().Name(), "top");
    EXPECT_EQ(hits[0].sortingOrder, 7);

    Physics::InstallPointerInput();
    Input::QueuePointer(PointerPhase::Began, {270, 480});
    Step();
    EXPECT_EQ(top->presses, 1);
    EXPECT_EQ(below->presses, 0);
    EXPECT_NEAR(top->where.x, 0.0f, 1e-4f);

    // A screen point right of the top card's reach lands on nothing.
    EXPECT_FALSE(Physics::DispatchPointerDown({540, 480}, *cam));
}

} // namespace
