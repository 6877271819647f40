#include <gtest/gtest.h>

#include <cmath>

#include "Engine/UI/Effects/UITrail.h"
#include "Engine/UI/OffscreenTarget.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;

namespace Velmora::Tests {
namespace {

constexpr float DT = 0.25f;

class UITrailTests : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas("Canvas");
        mover = RectTransform::Create("Mover", &canvas->Owner());
        mover->SetSizeDelta({40, 40});
        trail = mover->Owner().AddComponent<UITrail>();
        trail->SetTime(1);
        trail->SetWidths(20, 0);
        trail->SetColors(Color::White(), Color::White().WithAlpha(0));
        trail->SetMinVertexDistance(10);
    }
    UiMesh Mesh() {
        UiMesh mesh;
        trail->PopulateMesh(mesh, {});
        return mesh;
    }
    Canvas* canvas = nullptr;
    RectTransform* mover = nullptr;
    UITrail* trail = nullptr;
};

TEST_F(UITrailTests, PointsFollowTheMinimumDistanceAndFadeOverTheirTime) {
    // 5 units a frame against a 10-unit minimum distance: a point every second frame.
    constexpr float STEP = 0.0625f;
    for (int i = 0; i < 8; ++i) {
        mover->SetAnchoredPosition({5.0f * static_cast<float>(i), 0});
        Step(1, STEP);
    }
    // Points at x = 0, 10, 20, 30 (frames 0, 2, 4, 6); the head at x = 35 joins when drawn.
    ASSERT_EQ(trail->PointCount(), 4);
    EXPECT_NEAR(trail->Points()[1].position.x - trail->Points()[0].position.x, 10, 1e-3f);
    UiMesh mesh = Mesh();
    EXPECT_EQ(mesh.vertices.size(), 2u * 5u);
    EXPECT_EQ(mesh.indices.size(), 6u * 4u);
    // Width and colour at the head are the start values; older points are thinner and fainter.
    auto width = [&](size_t node) {
        Vector2 a = mesh.vertices[2 * node].position, b = mesh.vertices[2 * node + 1].position;
        return std::hypot(a.x - b.x, a.y - b.y);
    };
    EXPECT_NEAR(width(4), 20, 1e-3f);
    EXPECT_NEAR(mesh.vertices[8].color.a, 1, 1e-5f);
    EXPECT_NEAR(width(0), 20 * (1 - trail->Fraction(trail->Points()[0])), 1e-3f);
    for (size_t n = 0; n < 4; ++n) EXPECT_LT(mesh.vertices[2 * n].color.a, mesh.vertices[2 * n + 2].color.a);

    // Standing still: no new points; the old ones fade out and expire one by one.
    float before = Mesh().vertices[6].color.a;
    Step(1, STEP);
    EXPECT_LT(Mesh().vertices[6].color.a, before);
    int last = trail->PointCount();
    for (int i = 0; i < 16; ++i) {
        Step(1, STEP);
        EXPECT_LE(trail->PointCount(), last);
        last = trail->PointCount();
    }
    // A still target keeps one point where it rests, which draws nothing.
    EXPECT_EQ(trail->PointCount(), 1);
    EXPECT_NEAR(trail->Points()[0].position.x, 35, 1e-3f);
    EXPECT_TRUE(Mesh().vertices.empty());
}

TEST_F(UITrailTests, EmittingClearAndAnotherTarget) {
    trail->SetEmitting(false);
    for (int i = 0; i < 4; ++i) {
        mover->SetAnchoredPosition({20.0f * static_cast<float>(i), 0});
        Step(1, DT);
    }
    EXPECT_EQ(trail->PointCount(), 0);
    trail->SetEmitting(true);
    for (int i = 4; i < 8; ++i) {
        mover->SetAnchoredPosition({20.0f * static_cast<float>(i), 0});
        Step(1, DT);
    }
    EXPECT_EQ(trail->PointCount(), 4);
    trail->Clear();
    EXPECT_EQ(trail->PointCount(), 0);

    // A trail on a still object following another element; the points are in canvas space, drawn in the
    // trail's own local space.
    auto* holder = RectTransform::Create("TrailHolder", &canvas->Owner());
    holder->SetAnchoredPosition({-100, 0});
    auto* follower = holder->Owner().AddComponent<UITrail>();
    follower->SetTarget(mover);
    follower->SetMinVertexDistance(1);
    mover->SetAnchoredPosition({0, 0});
    Step(1, DT);
    mover->SetAnchoredPosition({0, 50});
    Step(1, DT);
    ASSERT_EQ(follower->PointCount(), 2);
    UiMesh mesh;
    follower->PopulateMesh(mesh, {});
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_NEAR((mesh.vertices[2].position.x + mesh.vertices[3].position.x) / 2, 100, 1e-3f);
    EXPECT_NEAR((mesh.vertices[2].position.y + mesh.vertices[3].position.y) / 2, 50, 1e-3f);

    // The target is destroyed: the follower stops adding points and fades out; nothing dangles.
    SceneObject::Destroy(&mover->Owner());
    Step(1, DT);
    EXPECT_EQ(follower->Target(), nullptr);
    EXPECT_TRUE(StepUntil([&] { return follower->PointCount() == 0; }, 10, DT));
    Handle<UITrail> handle(follower);
    SceneObject::Destroy(&holder->Owner());
    Step(1, DT);
    EXPECT_FALSE(handle);
}

TEST_F(UITrailTests, DrawsOnItsCanvas) {
    OffscreenTarget target(1080, 1920);
    ASSERT_TRUE(target.Valid());
    trail->SetWidths(30, 30);
    trail->SetColors(Color{0.2f, 0.9f, 1, 1}, Color{0.2f, 0.9f, 1, 1});
    for (int i = 0; i <= 10; ++i) {
        mover->SetAnchoredPosition({20.0f * static_cast<float>(i), 0});
        Step(1, 1.0f / 60);
    }
    target.Context().Clear(Color::Black());
    FrameLoop::Draw(target.Context());
    Color on = target.ReadPixel(540 + 100, 960), off = target.ReadPixel(540 + 100, 960 - 40);
    EXPECT_GT(on.g, 0.7f);
    EXPECT_LT(off.g, 0.05f);
}

} // namespace
} // namespace Velmora::Tests
