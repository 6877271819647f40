/*
 * Checks where layout groups, size fitters, anchors, safe areas and screen fills put their rects.
 * Each test builds a tree under one canvas, forces an update and compares the result with sums
 * worked out by hand. Positions inside a parent are measured from its top-left corner with y going
 * down, whereas world corners are screen pixels with y going up, corner 0 being bottom-left and
 * corner 2 top-right. Changes to the screen or a transform show up in the rects only after the
 * next forced update.
 */
#include <gtest/gtest.h>

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/SafeArea.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;

namespace Velmora::Tests {
namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

class LayoutTests : public UiFixture {};

TEST_F(LayoutTests, NestedGroupsHonourPaddingSpacingAndFlexibleExpansion) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* outer = RectTransform::Create("Outer", &canvas->Owner());
    outer->SetSizeDelta({400, 600});
    auto* v = outer->Owner().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: A starts at (10, 30) and is 400 - 10 - 20 = 370 wide.
    v->padding = {10, 20, 30, 40};
    v->spacing = 5;
    v->childControlWidth = true;
    // Without this the column's spare height, 600 - 225 = 375, would be shared out and the rows
    // would not keep their 100 and 50.
    v->childForceExpandHeight = false;

    auto* a = RectTransform::Create("A", outer);
    a->SetSizeDelta({0, 100});
    auto* b = RectTransform::Create("B", outer);
    b->SetSizeDelta({0, 50});
    auto* h = b->Owner().AddComponent<HorizontalLayoutGroup>();
    h->padding = {4, 4, 4, 4};
    h->spacing = 6;
    h->childControlWidth = h->childControlHeight = true;
    auto* c = RectTransform::Create("C", b);
    c->Owner().AddComponent<LayoutElement>()->preferredWidth = 100;
    auto* d = RectTransform::Create("D", b);
    d->Owner().AddComponent<LayoutElement>()->preferredWidth = 200;
    // An inactive child takes no slot. If it counted, the row would lose another 6 to spacing and
    // split its surplus three ways.
    auto* hidden = RectTransform::Create("Hidden", b);
    hidden->Owner().SetActive(false);

    LayoutRebuilder::ForceRebuildLayoutImmediate(*canvas->Rect());
    Canvas::ForceUpdateCanvases();

    ExpectRect(InParentTopLeft(*a), 10, 30, 370, 100);
    // B starts below the top padding, A and one gap: 30 + 100 + 5 = 135.
    ExpectRect(InParentTopLeft(*b), 10, 135, 370, 50);
    // 370 wide: 314 preferred, the 56 surplus split over two force-expanded children.
    ExpectRect(InParentTopLeft(*c), 4, 4, 128, 42);
    // D follows C and one gap, 4 + 128 + 6 = 138, and gets 200 plus its 28 share. Both are 50 - 4
    // - 4 = 42 high.
    ExpectRect(InParentTopLeft(*d), 138, 4, 228, 42);
    EXPECT_NEAR(v->PreferredHeight(), 30 + 100 + 5 + 50 + 40, 0.01f);
}

TEST_F(LayoutTests, ContentSizeFitterGrowsAColumnToItsChildren) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* column = RectTransform::Create("Column", &canvas->Owner());
    // The starting height of 10 is far too small, so the 246 expected below can only come from the
    // fitter.
    column->SetSizeDelta({300, 10});
    column->SetPivot({0.5f, 1});
    auto* v = column->Owner().AddComponent<VerticalLayoutGroup>();
    v->padding = {0, 0, 8, 8};
    v->spacing = 10;
    v->childControlHeight = true;
    v->childControlWidth = true;
    column->Owner().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) RectTransform::Create("Row", column)->Owner().AddComponent<LayoutElement>()->preferredHeight = 50;
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(column->GetRect().height, 8 + 4 * 50 + 3 * 10 + 8, 0.01f);
    // Each row advances by 50 + 10 = 60, so the fourth starts at 8 + 180 = 188.
    ExpectRect(InParentTopLeft(*RectTransform::Ensure(*column->Owner().Child(3))), 0, 8 + 3 * 60, 300, 50);
}

TEST_F(LayoutTests, RowWithChildScaleMeasuresScaledChildren) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* row = RectTransform::Create("Row", &canvas->Owner());
    row->SetSizeDelta({1000, 100});
    auto* h = row->Owner().AddComponent<HorizontalLayoutGroup>();
    // With expansion on, the 1000 wide row would spread its spare width over the children and the
    // slots would not be packed from the left.
    h->childForceExpandWidth = false;
    h->childScaleWidth = true;
    h->spacing = 10;
    auto* a = RectTransform::Create("A", row);
    a->SetSizeDelta({100, 50});
    auto* b = RectTransform::Create("B", row);
    b->SetSizeDelta({100, 50});
    b->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    auto* c = RectTransform::Create("C", row);
    c->SetSizeDelta({100, 50});
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(h->PreferredWidth(), 100 + 10 + 50 + 10 + 100, 0.01f);
    auto left = [&](RectTransform* r) { return InParentTopLeft(*r).x; };
    EXPECT_NEAR(left(a), 0, 0.01f);
    // B's rect is 100 wide but drawn at half size: its pivot sits 25 in from its slot.
    EXPECT_NEAR(b->GetTransform().LocalPosition().x - row->GetRect().x, 110 + 25, 0.01f);
    // B takes a 50 wide slot from 110, so C starts at 110 + 50 + 10 = 170; measured unscaled, B
    // would push it to 220.
    EXPECT_NEAR(left(c), 170, 0.01f);
}

TEST_F(LayoutTests, GridPlacesCellsInRowsFromTheUpperLeft) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* grid = RectTransform::Create("Grid", &canvas->Owner());
    grid->SetSizeDelta({400, 400});
    auto* g = grid->Owner().AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 20};
    g->padding = {5, 0, 7, 0};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Three columns would fit, needing 320 of the 395 available, so it is the constraint that
    // sends the third cell to a new row.
    g->constraintCount = 2;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(RectTransform::Create("Cell", grid));
    Canvas::ForceUpdateCanvases();
    ExpectRect(InParentTopLeft(*cells[0]), 5, 7, 100, 50);
    ExpectRect(InParentTopLeft(*cells[1]), 115, 7, 100, 50);
    // The second row starts at 7 + 50 + 20 = 77. The column step is 100 + 10, which puts the
    // second cell at 5 + 110 = 115.
    ExpectRect(InParentTopLeft(*cells[2]), 5, 77, 100, 50);
    EXPECT_NEAR(g->PreferredHeight(), 7 + 50 + 20 + 50, 0.01f);
}

TEST_F(LayoutTests, AnchorsFollowAResizedScreen) {
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->SetMatchWidthOrHeight(0); // match width
    auto* bar = RectTransform::Create("TopBar", &canvas->Owner());
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    // The anchors stretch across the top edge, so the width is relative: 1080 - 40 = 1040, centred
    // from x 20 to 1060. The height is absolute because both anchors share the same y.
    bar->SetSizeDelta({-40, 200});
    bar->SetAnchoredPosition({0, -20});
    Canvas::ForceUpdateCanvases();
    int resized = 0;
    // Subscribed after the first update, so the initial sizing is not counted.
    bar->DimensionsChanged.Add([&] { ++resized; });

    struct Case {
        int w, h;
        float left, right, top, bottom;
    };
    // Half size: everything halves. Taller screen at the same width: the bar keeps its size at the new top.
    for (Case c : {Case{1080, 1920, 20, 1060, 1900, 1700}, Case{540, 960, 10, 530, 950, 850},
                   Case{1080, 2400, 20, 1060, 2380, 2180}}) {
        Screen::SetSize(c.w, c.h);
        Canvas::ForceUpdateCanvases();
        auto corners = bar->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, c.left, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(corners[2].x, c.right, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(corners[2].y, c.top, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(corners[0].y, c.bottom, 0.01f) << c.w << "x" << c.h;
    }
    EXPECT_EQ(resized, 0); // canvas units do not change with the screen scale here
    // Matching the height on a wider screen widens the canvas, and the stretched bar with it.
    canvas->SetMatchWidthOrHeight(1);
    Screen::SetSize(1200, 1920);
    Canvas::ForceUpdateCanvases();
    // The match setting and the new screen size are settled by one update, so the bar goes from
    // 1040 to 1160 wide (1200 - 40) in a single change.
    EXPECT_EQ(resized, 1);
    EXPECT_NEAR(bar->GetRect().width, 1160, 0.01f);
}

TEST_F(LayoutTests, SafeAreaInsetsShrinkTheAnchoredArea) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* safe = RectTransform::Create("Safe", &canvas->Owner());
    safe->Owner().AddComponent<SafeArea>();
    // The first two insets are top and bottom, so the area runs from y 48 to 1920 - 96 = 1824.
    Screen::SetSafeInsets(96, 48, 0, 0);
    Canvas::ForceUpdateCanvases();
    auto corners = safe->GetWorldCorners();
    EXPECT_NEAR(corners[0].y, 48, 0.01f);
    EXPECT_NEAR(corners[2].y, 1920 - 96, 0.01f);
}

// A canvas that keeps the design whole lays out in the portrait area at one scale: a wide window centres
// the 9 : 16 strip (the safe area is that strip), a tall one extends it; a screen fill reaches the window's
// edges, and with a cover aspect keeps that shape over the whole window.
TEST_F(LayoutTests, TheDesignStaysWholeInAWindowOfAnyShape) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* bar = RectTransform::Create("TopBar", &canvas->Owner());
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 200});
    auto* safe = RectTransform::Create("Safe", &canvas->Owner());
    safe->Owner().AddComponent<SafeArea>();
    auto* fill = RectTransform::Create("Shade", &canvas->Owner());
    fill->Owner().AddComponent<ScreenFill>();
    auto* felt = RectTransform::Create("Felt", &canvas->Owner());
    felt->Owner().AddComponent<ScreenFill>()->coverAspect = 9.0f / 16.0f;

    struct Case {
        int w, h;
        float scale, left, right, barTop, barBottom; // the bar in screen pixels
        // The rect the cover-aspect fill should have, in screen pixels; it can start below zero
        // because it spills over the window.
        Rect felt;
    };
    // At 1920 by 1080 the height limits the scale: 1080 / 1920 = 0.5625. The strip is 1080 *
    // 0.5625 = 607.5 wide, starting at (1920 - 607.5) / 2 = 656.25. Covering the full width at 9 :
    // 16 takes 1920 * 16 / 9 = 3413.33 of height, so the felt starts at (1080 - 3413.33) / 2 =
    // -1166.67. At 720 by 1600 the width limits the scale, and the felt overhangs the sides by 90
    // instead.
    for (Case c : {Case{1080, 1920, 1, 0, 1080, 1920, 1720, {0, 0, 1080, 1920}},
                   Case{1920, 1080, 0.5625f, 656.25f, 1263.75f, 1080, 967.5f, {0, -1166.67f, 1920, 3413.33f}},
                   Case{720, 1600, 0.6667f, 0, 720, 1600, 1466.67f, {-90, 0, 900, 1600}}}) {
        Screen::SetSize(c.w, c.h);
        Canvas::ForceUpdateCanvases();
        std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << what;
        auto b = bar->GetWorldCorners();
        EXPECT_NEAR(b[0].x, c.left, 0.05f) << what;
        EXPECT_NEAR(b[2].x, c.right, 0.05f) << what;
        EXPECT_NEAR(b[2].y, c.barTop, 0.05f) << what;
        EXPECT_NEAR(b[0].y, c.barBottom, 0.05f) << what;
        auto sa = safe->GetWorldCorners();
        EXPECT_NEAR(sa[0].x, c.left, 0.05f) << what;
        EXPECT_NEAR(sa[2].x, c.right, 0.05f) << what;
        auto f = fill->GetWorldCorners();
        // The plain fill is compared with the window itself and not with the strip, so in the wide
        // case it has to reach beyond its parent canvas area.
        EXPECT_NEAR(f[0].x, 0, 0.05f) << what;
        EXPECT_NEAR(f[2].x, c.w, 0.05f) << what;
        EXPECT_NEAR(f[0].y, 0, 0.05f) << what;
        EXPECT_NEAR(f[2].y, c.h, 0.05f) << what;
        auto fe = felt->GetWorldCorners();
        EXPECT_NEAR(fe[0].x, c.felt.x, 0.1f) << what;
        EXPECT_NEAR(fe[0].y, c.felt.y, 0.1f) << what;
        EXPECT_NEAR(fe[2].x, c.felt.xMax(), 0.1f) << what;
        EXPECT_NEAR(fe[2].y, c.felt.yMax(), 0.1f) << what;
    }
}

TEST_F(LayoutTests, MovingTheTransformIsReadBackIntoTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* rt = RectTransform::Create("Moved", &canvas->Owner());
    Canvas::ForceUpdateCanvases();
    // The rect is anchored at the screen centre (540, 960), so moving it to (600, 1000) must read
    // back as (60, 40).
    rt->GetTransform().SetPosition({600, 1000, 0});
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(rt->AnchoredPosition().x, 60, 0.01f);
    EXPECT_NEAR(rt->AnchoredPosition().y, 40, 0.01f);
    // Guards the other direction: the update has to adopt the moved position and not put the old
    // anchored one back.
    EXPECT_NEAR(rt->GetTransform().Position().x, 600, 0.01f);
}

TEST_F(LayoutTests, OffsetsAndScreenConversionsAgree) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* panel = RectTransform::Create("Panel", &canvas->Owner());
    // Offsets are measured from the parent's lower-left and upper-right corners, leaving 1080 -
    // 200 = 880 by 1920 - 500 = 1420.
    panel->Stretch({100, 200}, {-100, -300});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(panel->OffsetMin(), (Vector2{100, 200}));
    EXPECT_EQ(panel->OffsetMax(), (Vector2{-100, -300}));
    EXPECT_NEAR(panel->GetRect().width, 880, 0.01f);
    EXPECT_NEAR(panel->GetRect().height, 1420, 0.01f);
    // The panel's lower-left corner is at (100, 200), so these two points lie one pixel either
    // side of its left edge.
    EXPECT_TRUE(panel->ContainsScreenPoint({101, 201}));
    EXPECT_FALSE(panel->ContainsScreenPoint({99, 201}));
    Vector2 local = panel->ScreenToLocal({540, 200});
    // Screen y 200 is the bottom edge, half of 1420 below the centred pivot.
    EXPECT_NEAR(local.y, -710, 0.01f);
    EXPECT_EQ(panel->GetCanvas(), canvas);
}

} // namespace
} // namespace Velmora::Tests
