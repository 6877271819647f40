/*
 * Checks how a widget area shares one band between the widgets placed in it. A widget alone is
 * centred at its own size; with a second, both shrink by one common scale until they fit next to
 * each other. Positions and scales are read right after Place, without stepping a frame, while the
 * fade needs frames to run.
 */
#include <gtest/gtest.h>

#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupViewWidgetArea.h"
#include "Engine/Core/SceneObject.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {
namespace {

using Engine::UI::RectTransform;
namespace ViewKit = UI::ViewKit;

class LevelSetupViewWidgetAreaTest : public EngineFixture {};

// Two campaigns' widgets used to be laid at fixed places over the set-up, one over the Play button.
TEST_F(LevelSetupViewWidgetAreaTest, WidgetsStandSideBySideInsideTheBandAndFadeInAfterTheirDelay) {
    auto* panel = ViewKit::FullScreenRoot(*Engine::SceneObject::Create("panel"));
    auto* area = UI::LevelSetupViewWidgetArea::Build(panel, {0, -922}, {860, 150});
    auto make = [&](const char* name) {
        auto* rt = ViewKit::Box(name, panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -1400}, {640, 150});
        area->Place(*rt);
        return rt;
    };
    RectTransform* first = make("first");
    EXPECT_EQ(first->AnchoredPosition().x, 0);  // alone: centred, at its own size
    EXPECT_EQ(first->Owner().GetTransform().LocalScale().x, 1);
    RectTransform* second = make("second");
    EXPECT_EQ(area->WidgetCount(), 2);
    const float scale = first->Owner().GetTransform().LocalScale().x;
    EXPECT_LT(scale, 1);
    EXPECT_FLOAT_EQ(second->Owner().GetTransform().LocalScale().x, scale);
    // Each widget is 640 wide, so its edges lie 320 * scale from its centre. Two need 1280 units
    // and the band has 860, from -430 to 430, so the scale can be at most about 0.67.
    const float left = first->AnchoredPosition().x - 320 * scale, right = second->AnchoredPosition().x + 320 * scale;
    EXPECT_GE(left, -430.0f - 0.01f);
    EXPECT_LE(right, 430.0f + 0.01f);
    EXPECT_LE(first->AnchoredPosition().x + 320 * scale, second->AnchoredPosition().x - 320 * scale);
    EXPECT_LE(150 * scale, 150.0f + 0.01f);

    auto alpha = [](RectTransform* rt) { return rt->Owner().GetComponent<Engine::UI::CanvasGroup>()->Alpha(); };
    EXPECT_EQ(alpha(first), 0);
    Step(27);  // 0.45 s
    EXPECT_EQ(alpha(first), 0);
    // The total is now 57 frames, 0.95 s, by which time both fades must have ended.
    Step(30);
    EXPECT_EQ(alpha(first), 1);
    EXPECT_EQ(alpha(second), 1);
}

} // namespace
} // namespace Velmora::Tests
