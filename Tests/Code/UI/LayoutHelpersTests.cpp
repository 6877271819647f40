/*
 * Checks the layout helpers against numbers worked out by hand on small scenes, most of them under
 * a canvas. Element sizes and offsets are in canvas units, while safe insets and screen positions
 * are in pixels, so expected values are divided or multiplied by the canvas's scale factor. Tests
 * run a step before measuring where the result depends on settled layout, and leave it out where a
 * helper has to act at once.
 */
#include <cmath>
#include <stdexcept>

#include "Code/UI/Helpers/LayoutGroupExtensions.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Code/UI/Helpers/UIExtensions.h"
#include "Code/UI/Helpers/UIViewSafeAreaConstraint.h"
#include "Code/UI/UIUtility.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/ScrollView.h"
#include "Tests/Engine/UI/UiFixture.h"

namespace Velmora::Tests {
namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;
using UI::UIExtensions;
using UI::UIUtility;
using UI::UIViewSafeAreaConstraint;

class LayoutHelpersTest : public UiFixture {
protected:
    // A full-screen parent under a canvas and a stretched panel whose constraint applies when activated.
    UIViewSafeAreaConstraint* MakeSafePanel(bool ignoreTop) {
        auto* canvas = MakeCanvas("Canvas");
        auto* parent = RectTransform::Create("Screen", &canvas->Owner());
        parent->Stretch();
        auto* panel = RectTransform::Create("Panel", parent);
        // The 12 units cut from the top are a mark: they are still there afterwards if the
        // constraint leaves the top alone.
        panel->Stretch({0, 0}, {0, -12});
        // Switched off before the constraint is added, so that m_IgnoreTop and the parent's layout
        // are settled by the time it first applies.
        panel->Owner().SetActive(false);
        auto* constraint = panel->Owner().AddComponent<UIViewSafeAreaConstraint>();
        constraint->m_IgnoreTop = ignoreTop;
        Step();
        m_Canvas = canvas;
        return constraint;
    }
    // Canvas of the latest panel, read for its scale factor. A test that builds several panels
    // destroys it in between, and the pointer is then stale until the next MakeSafePanel.
    Engine::UI::Canvas* m_Canvas = nullptr;
};

TEST_F(LayoutHelpersTest, SafeAreaFollowsAStubbedNotchUnlessTheTopIsIgnored) {
    Engine::Screen::SetSize(1080, 2400);
    Engine::Screen::SetSafeInsets(80, 0, 0, 0);
    for (bool ignoreTop : {false, true}) {
        auto* constraint = MakeSafePanel(ignoreTop);
        constraint->Owner().SetActive(true);
        auto* rt = constraint->Owner().GetComponent<RectTransform>();
        const float expectedTop = ignoreTop ? -12.0f : -80.0f / m_Canvas->ScaleFactor();
        EXPECT_NEAR(rt->OffsetMax().y, expectedTop, 1e-3f) << "ignoreTop " << ignoreTop;
        EXPECT_NEAR(rt->OffsetMin().y, 0, 1e-3f);
        EXPECT_NEAR(rt->OffsetMin().x, 0, 1e-3f);
        EXPECT_NEAR(rt->OffsetMax().x, 0, 1e-3f);
        Engine::SceneObject::Destroy(&m_Canvas->Owner());
        Step();
    }
}

// Unchanged offsets write nothing (a hand-set offset stays); a size change re-applies at the end of the frame.
TEST_F(LayoutHelpersTest, SafeAreaReappliesOnlyWhenItsOffsetsChange) {
    Engine::Screen::SetSize(1080, 2400);
    Engine::Screen::SetSafeInsets(80, 0, 0, 0);
    auto* constraint = MakeSafePanel(false);
    constraint->Owner().SetActive(true);
    auto* rt = constraint->Owner().GetComponent<RectTransform>();
    // Not a value that an inset of 80 gives. The constraint's own offsets are the same as last
    // time, so Apply leaves the -5 alone.
    rt->SetOffsetMax({0, -5});
    constraint->Apply();
    EXPECT_NEAR(rt->OffsetMax().y, -5, 1e-3f);
    Engine::Screen::SetSafeInsets(150, 0, 0, 0);
    rt->ParentRect()->Stretch({0, 0}, {0, -40}); // the parent shrinks, so the panel's size changes
    Step();
    // The offset counts from the parent's top, already 40 units below the screen's, so that much
    // of the inset is covered: at a scale of 1 the result would be -150 + 40 = -110.
    EXPECT_NEAR(rt->OffsetMax().y, -150.0f / m_Canvas->ScaleFactor() + 40, 1e-2f);
}

TEST_F(LayoutHelpersTest, SafeAreaOfTheWholeScreenGivesZeroOffsets) {
    auto* constraint = MakeSafePanel(false);
    auto* rt = constraint->Owner().GetComponent<RectTransform>();
    // Clears the 12-unit mark, so both offsets have to be zero whether or not the constraint
    // writes anything.
    rt->SetOffsetMax({0, 0});
    constraint->Owner().SetActive(true);
    EXPECT_EQ(rt->OffsetMin(), (Vector2{0, 0}));
    EXPECT_EQ(rt->OffsetMax(), (Vector2{0, 0}));
}

// A scroll view with a 400 × 400 viewport over `count` 200 × `height` rows laid out left to right.
struct ScrollFixture {
    Engine::UI::ScrollView* scroll;
    std::vector<RectTransform*> items;
};
ScrollFixture MakeScroll(Engine::SceneObject& parent, int count, float height) {
    auto* root = RectTransform::Create("Scroll", &parent);
    root->SetSizeDelta({400, 400});
    auto* scroll = root->Owner().AddComponent<Engine::UI::ScrollView>();
    auto* viewport = RectTransform::Create("Viewport", root);
    viewport->Stretch();
    auto* content = RectTransform::Create("Content", viewport);
    content->SetSizeDelta({200.0f * count, height});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    ScrollFixture f{scroll, {}};
    for (int i = 0; i < count; ++i) {
        auto* item = RectTransform::Create("Item", content);
        item->SetSizeDelta({200, 100});
        // Centres the row on the content: four items lie at -300, -100, 100 and 300.
        item->SetAnchoredPosition({-100.0f * (count - 1) + 200.0f * i, 0});
        f.items.push_back(item);
    }
    return f;
}

TEST_F(LayoutHelpersTest, ScrollPositionsStepByItemAndStayInRangeWhenTheContentCannotScroll) {
    auto* canvas = MakeCanvas("Canvas");
    ScrollFixture wide = MakeScroll(canvas->Owner(), 4, 400);
    Step();
    // Content 800 wide in a viewport of 400 leaves 400 to scroll. The items' left edges lie 0, 200
    // and 400 into the content, which gives 0, 0.5 and 1.
    EXPECT_FLOAT_EQ(UIExtensions::HorizontalScrollPosition(*wide.scroll, *wide.items[2]), 1.0f);
    EXPECT_FLOAT_EQ(UIExtensions::HorizontalScrollPosition(*wide.scroll, *wide.items[1]), 0.5f);
    EXPECT_FLOAT_EQ(UIExtensions::HorizontalScrollPosition(*wide.scroll, *wide.items[0]), 0.0f);

    // Content exactly as tall as the viewport: no distance to scroll, so no NaN.
    EXPECT_FLOAT_EQ(UIExtensions::NormalizeScrollDistance(*wide.scroll, 1, 50), 0.0f);
    const float v = UIExtensions::VerticalScrollPosition(*wide.scroll, *wide.items[0]);
    EXPECT_FALSE(std::isnan(v));
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
    try {
        // Axis 1 is the vertical one; 3 names no axis and must throw. FAIL leaves the test if
        // nothing is thrown, and an exception of another type slips past the catch and fails the
        // test too.
        UIExtensions::NormalizeScrollDistance(*wide.scroll, 3, 1);
        FAIL() << "expected the index error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Invalid Vector3 index!");
    }
}

TEST_F(LayoutHelpersTest, VerticalScrollPositionOfACentredItemIsTheCurrentPosition) {
    auto* canvas = MakeCanvas("Canvas");
    ScrollFixture tall = MakeScroll(canvas->Owner(), 1, 1200);
    Step();
    // The comparison below clamps this value, since the helper's result has to stay within 0 to 1.
    const float current = tall.scroll->VerticalNormalizedPosition();
    tall.items[0]->SetAnchoredPosition({0, 0});
    Step();
    EXPECT_NEAR(UIExtensions::VerticalScrollPosition(*tall.scroll, *tall.items[0]),
                std::clamp(current, 0.0f, 1.0f), 1e-4f);
    // An item 400 above the centre: 400 of the 800 the content can move.
    tall.items[0]->SetAnchoredPosition({0, 400});
    Step();
    // Takes the distance itself and not an item: 400 / (1200 - 400) = 0.5.
    EXPECT_NEAR(UIExtensions::NormalizeScrollDistance(*tall.scroll, 1, 400), 0.5f, 1e-4f);
}

TEST_F(LayoutHelpersTest, OffScreenPositionsLieJustBeyondEachEdge) {
    auto* canvas = MakeCanvas("Canvas");
    auto* element = RectTransform::Create("Element", &canvas->Owner());
    element->SetSizeDelta({200, 100});
    element->SetAnchoredPosition({0, 0});
    Step();
    const float scale = canvas->ScaleFactor();
    const Vector2 centre = UI::RectTransformExtensions::ScreenSpacePosition(*element);
    auto left = UIUtility::ComputeOffScreenPosition(UIUtility::Direction::Left, *element);
    auto right = UIUtility::ComputeOffScreenPosition(UIUtility::Direction::Right, *element);
    auto up = UIUtility::ComputeOffScreenPosition(UIUtility::Direction::Up, *element);
    auto down = UIUtility::ComputeOffScreenPosition(UIUtility::Direction::Down, *element);
    // Half the element is 100 by 50 units, so with its centre that far outside, its near side just
    // touches the screen's edge. At a scale of 1 that means x at -100 or 1180 and y at 1970 or
    // -50. The other coordinate keeps its value.
    EXPECT_NEAR(left.x, -100 * scale, 1e-2f);
    EXPECT_NEAR(left.y, centre.y, 1e-2f);
    EXPECT_NEAR(right.x, 1080 + 100 * scale, 1e-2f);
    EXPECT_NEAR(up.y, 1920 + 50 * scale, 1e-2f);
    EXPECT_NEAR(down.y, -50 * scale, 1e-2f);
    EXPECT_NEAR(down.x, centre.x, 1e-2f);

    // Created without a parent, so no canvas lies above it and the helper throws instead of
    // returning a position.
    auto* loose = RectTransform::Create("Loose");
    try {
        UIUtility::ComputeOffScreenPosition(UIUtility::Direction::Left, *loose);
        FAIL() << "expected the missing-canvas error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), UIUtility::NO_CANVAS_ERROR);
    }
}

TEST_F(LayoutHelpersTest, RectHelpersMeasureAndCopy) {
    auto* canvas = MakeCanvas("Canvas");
    auto* a = RectTransform::Create("A", &canvas->Owner());
    a->SetSizeDelta({300, 120});
    // Uneven scales show that the measured size includes the local scale: 300 * 2 = 600 and 120 *
    // 0.5 = 60. The world rectangle has the canvas's factor on top.
    a->GetTransform().SetLocalScale({2, 0.5f, 1});
    Step();
    EXPECT_FLOAT_EQ(UIUtility::GetWidth(*a), 600);
    EXPECT_FLOAT_EQ(UIUtility::GetHeight(*a), 60);
    const auto world = UI::RectTransformExtensions::GetWorldRect(*a);
    EXPECT_NEAR(world.width, 600 * canvas->ScaleFactor(), 1e-2f);
    EXPECT_NEAR(UIUtility::GetWidthWorldSpace(*a), world.width, 1e-2f);
    auto* b = RectTransform::Create("B", &canvas->Owner());
    // The target comes first, the source second. Size and scale are copied, and SetHeight then
    // replaces the 120 while the width stays 300.
    UI::RectTransformExtensions::MatchTransform(*b, *a);
    UI::RectTransformExtensions::SetHeight(*b, 80);
    EXPECT_EQ(b->SizeDelta(), (Vector2{300, 80}));
    EXPECT_EQ(b->GetTransform().LocalScale(), a->GetTransform().LocalScale());

    // A forced rebuild lays the row out at once; an absent group is ignored.
    auto* row = RectTransform::Create("Row", &canvas->Owner());
    auto* group = row->Owner().AddComponent<Engine::UI::HorizontalLayoutGroup>();
    auto* child = RectTransform::Create("Child", row);
    child->SetSizeDelta({50, 50});
    RectTransform::Create("Second", row)->SetSizeDelta({50, 50});
    // No step runs between creating the children and comparing them, so their different x
    // positions must come from this call.
    UI::LayoutGroupExtensions::RebuildLayout(group);
    UI::LayoutGroupExtensions::RebuildLayout(nullptr);
    EXPECT_NE(child->GetTransform().LocalPosition().x, row->Owner().Child(1)->GetTransform().LocalPosition().x);
}

} // namespace
} // namespace Velmora::Tests
