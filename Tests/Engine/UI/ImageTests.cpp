/*
 * Builds small canvases on a 1080 by 1920 screen and checks what comes out of them at three
 * levels: the mesh an image generates, the objects a raycast reports, and the pixels a drawn frame
 * leaves. Mesh tests call PopulateMesh directly, so they need no drawing, while the last test
 * renders into an offscreen target and reads colours back. Most positions are written as offsets
 * from the screen centre (540, 960), where an unmoved rect sits.
 */
#include <gtest/gtest.h>

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/OffscreenTarget.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/UiShapes.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;

namespace Velmora::Tests {
namespace {

class ImageTests : public UiFixture {};

// Sums half the cross product of each index triple. The absolute value makes winding irrelevant,
// and it also means overlapping triangles count twice, so an expected area is met only by a mesh
// that covers its shape once.
float MeshArea(const UiMesh& m) {
    float area = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector2 a = m.vertices[static_cast<size_t>(m.indices[i])].position;
        Vector2 b = m.vertices[static_cast<size_t>(m.indices[i + 1])].position;
        Vector2 c = m.vertices[static_cast<size_t>(m.indices[i + 2])].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST_F(ImageTests, MeshesOfEachImageType) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Image", canvas->Owner(), {200, 100});
    image->SetSprite(UiShapes::RoundedPanel(40, 40, 10, Color::White())); // border 11 px each side
    Rect r = image->Rect()->GetRect();
    struct Case {
        Image::Type type;
        Image::FillMethod method;
        float amount;
        size_t quads;
        float area;
    };
    // The rect is 200 by 100, so a full mesh covers 20000. Sliced gives a 3 by 3 grid; 15 tiles
    // match 5 columns by 3 rows of 40 px, the last row cut to 20 px. A fill of 0.25 leaves 5000
    // whether it is cut straight or by angle.
    for (Case c : {Case{Image::Type::Simple, Image::FillMethod::Radial360, 1, 1, 20000},
                   Case{Image::Type::Sliced, Image::FillMethod::Radial360, 1, 9, 20000},
                   Case{Image::Type::Tiled, Image::FillMethod::Radial360, 1, 15, 20000},
                   Case{Image::Type::Filled, Image::FillMethod::Horizontal, 0.25f, 1, 5000},
                   Case{Image::Type::Filled, Image::FillMethod::Radial360, 0.25f, 0, 5000},
                   Case{Image::Type::Filled, Image::FillMethod::Radial360, 0.5f, 0, 10000}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        image->SetType(c.type);
        image->SetFillMethod(c.method);
        image->SetFillAmount(c.amount);
        UiMesh mesh;
        image->PopulateMesh(mesh, r);
        // Zero marks the radial cases, where only the area is checked and not the vertex count.
        if (c.quads) {
            EXPECT_EQ(mesh.vertices.size(), c.quads * 4);
        }
        EXPECT_NEAR(MeshArea(mesh), c.area, 1.0f);
    }
    // Sliced corners keep the sprite's border size; a multiplier of 2 halves them.
    image->SetType(Image::Type::Sliced);
    UiMesh mesh;
    image->PopulateMesh(mesh, r);
    // Vertices 0 and 3 share the bottom edge of the first quad, the corner piece, so their
    // distance is the drawn border width.
    EXPECT_NEAR(mesh.vertices[3].position.x - mesh.vertices[0].position.x, 11, 0.01f);
    image->SetPixelsPerUnitMultiplier(2);
    mesh.Clear();
    image->PopulateMesh(mesh, r);
    EXPECT_NEAR(mesh.vertices[3].position.x - mesh.vertices[0].position.x, 5.5f, 0.01f);
}

TEST_F(ImageTests, PreserveAspectAndNativeSize) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Image", canvas->Owner(), {300, 100});
    image->SetSprite(UiSprite::FromPixels(50, 50, std::vector<std::uint8_t>(50 * 50 * 4, 255)));
    image->SetPreserveAspect(true);
    UiMesh mesh;
    image->PopulateMesh(mesh, image->Rect()->GetRect());
    // A square sprite in a 300 by 100 rect is limited by the height, giving 100 by 100 centred on
    // the pivot: x runs from -50 to 50.
    EXPECT_NEAR(mesh.vertices[0].position.x, -50, 0.01f);
    EXPECT_NEAR(mesh.vertices[2].position.x, 50, 0.01f);
    image->SetNativeSize();
    EXPECT_EQ(image->Rect()->Size(), (Vector2{50, 50}));
    // A short pixel buffer is padded rather than read past its end.
    auto shortSprite = UiSprite::FromPixels(4, 4, {1, 2, 3});
    EXPECT_EQ(shortSprite->Pixels().size(), 64u);
}

TEST_F(ImageTests, RectMaskClipsRaycastsOfItsChildren) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* mask = RectTransform::Create("Mask", &canvas->Owner());
    mask->SetSizeDelta({200, 200});
    mask->Owner().AddComponent<RectMask>();
    Image* inner = MakeImage("Inner", mask->Owner(), {600, 100});
    std::vector<RaycastResult> hits;
    // The mask spans x 440 to 640 and the image 240 to 840. 590 lies in both, while 740 lies in
    // the image alone, so only the mask can reject it.
    EventSystem::RaycastAll({540 + 50, 960}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object.Get(), &inner->Owner());
    EventSystem::RaycastAll({540 + 200, 960}, hits);
    EXPECT_TRUE(hits.empty());
    inner->SetMaskable(false); // no longer clipped
    EventSystem::RaycastAll({540 + 200, 960}, hits);
    EXPECT_EQ(hits.size(), 1u);
}

} // namespace
} // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

class HundredPixelsPerUnitCamera : public ICanvasCamera {
public:
    // World units to pixels: 100 px per unit, world origin at the screen centre.
    Affine2 WorldToScreen() const override { return {100, 0, 0, 100, 540, 960}; }
};

class WorldCanvasTests : public UiFixture {};

TEST_F(WorldCanvasTests, WorldCanvasIsHitAndConvertedThroughItsCamera) {
    HundredPixelsPerUnitCamera camera;
    Canvas* canvas = MakeCanvas("World");
    canvas->SetWorldCamera(&camera);
    canvas->Rect()->SetSizeDelta({4, 2});
    canvas->GetTransform().SetLocalPosition({1, 0, 0});
    Image* image = MakeImage("Badge", canvas->Owner(), {1, 1});
    Canvas::ForceUpdateCanvases();
    // The canvas sits at world x 1, so local 0.5 is world 1.5, and 1.5 * 100 + 540 = 690.
    EXPECT_NEAR(image->Rect()->LocalToScreen({0.5f, 0.5f}).x, 540 + 150, 0.01f);
    EXPECT_NEAR(image->Rect()->ScreenToLocal({540 + 100, 960 + 25}).y, 0.25f, 0.001f);
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll({540 + 120, 960}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object.Get(), &image->Owner());
    // The badge covers x 590 to 690. 580 is still within the canvas, which spans 440 to 840, but a
    // bare canvas gives no hit.
    EventSystem::RaycastAll({540 + 40, 960}, hits);
    EXPECT_TRUE(hits.empty());
    // The camera is a local variable, so the canvas must let go of the pointer before the function
    // ends.
    canvas->SetWorldCamera(nullptr);
}

} // namespace
} // namespace Velmora::Tests


namespace Velmora::Tests {
namespace {

class CanvasDrawTests : public UiFixture {};

TEST_F(CanvasDrawTests, CanvasesDrawBySortingOrderAndGroupsFadeTheirSubtree) {
    OffscreenTarget target(1080, 1920);
    ASSERT_TRUE(target.Valid());
    Canvas* top = MakeCanvas("Top", "UI_1", 5);
    Canvas* bottom = MakeCanvas("Bottom", "UI_1", 0); // created later, still drawn first
    MakeImage("Red", top->Owner(), {200, 200})->SetColor(Color::RGBA8(255, 0, 0));
    MakeImage("Blue", bottom->Owner(), {400, 400})->SetColor(Color::RGBA8(0, 0, 255));
    auto* faded = RectTransform::Create("Faded", &top->Owner());
    faded->SetAnchoredPosition({300, 0});
    faded->Owner().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage("White", faded->Owner(), {100, 100})->SetColor(Color::White());
    target.Context().Clear(Color::Black());
    FrameLoop::Draw(target.Context());
    // Red covers x 440 to 640 and blue 340 to 740, so the centre shows which canvas is on top and
    // 690 shows blue alone.
    Color centre = target.ReadPixel(540, 960), edge = target.ReadPixel(540 + 150, 960);
    EXPECT_GT(centre.r, 0.9f);
    EXPECT_LT(centre.b, 0.1f);
    EXPECT_GT(edge.b, 0.9f);
    // The white image at x 790 to 890 lies clear of the blue one, so half alpha blends with the
    // black clear colour to 0.5.
    Color half = target.ReadPixel(540 + 300, 960);
    EXPECT_NEAR(half.g, 0.5f, 0.03f);
}

} // namespace
} // namespace Velmora::Tests
