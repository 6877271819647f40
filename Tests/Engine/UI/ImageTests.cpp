#include <gtest/gtest.h>

#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/UiShapes.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;

namespace Velmora::Tests {
namespace {

class ImageTests : public UiFixture {};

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
        if (c.quads) {
            EXPECT_EQ(mesh.vertices.size(), c.quads * 4);
        }
        EXPECT_NEAR(MeshArea(mesh), c.area, 1.0f);
    }
    // Sliced corners keep the sprite's border size; a multiplier of 2 halves them.
    image->SetType(Image::Type::Sliced);
    UiMesh mesh;
    image->PopulateMesh(mesh, r);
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
