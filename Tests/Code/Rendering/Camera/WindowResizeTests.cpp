#include <gtest/gtest.h>

#include "Code/Rendering/Camera/FullScreenSpriteBackground.h"
#include "Code/Rendering/Camera/ViewportAnchor.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Tests/Code/Game/Card/TableScenarioSupport.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;

// What a window's size decides: the table camera's fit, the backdrop's cover scale, the UI canvas and a
// viewport anchor's place.
struct Fit {
    float cameraSize = 0, scaledSize = 0, backdropScale = 0, canvasScale = 0;
    Engine::Vector2 canvasSize, canvasCentre;
    Engine::Vector3 anchor;
};

void ExpectSame(const Fit& a, const Fit& b, const std::string& what) {
    EXPECT_NEAR(a.cameraSize, b.cameraSize, 1e-4f) << what;
    EXPECT_NEAR(a.scaledSize, b.scaledSize, 1e-4f) << what;
    EXPECT_NEAR(a.backdropScale, b.backdropScale, 1e-4f) << what;
    EXPECT_NEAR(a.canvasScale, b.canvasScale, 1e-5f) << what;
    EXPECT_NEAR(a.canvasSize.x, b.canvasSize.x, 0.01f) << what;
    EXPECT_NEAR(a.canvasSize.y, b.canvasSize.y, 0.01f) << what;
    EXPECT_NEAR(a.canvasCentre.x, b.canvasCentre.x, 0.01f) << what;
    EXPECT_NEAR(a.canvasCentre.y, b.canvasCentre.y, 0.01f) << what;
}

// A level's table with a camera that follows the screen (as the program's), a root canvas and an anchor
// at the view's top right.
class WindowResizeTest : public TableScenario {
protected:
    void TearDown() override {
        TableScenario::TearDown();
        Engine::Screen::SetSize(540, 960);
    }
    void Start(int w, int h) {
        Engine::Screen::SetSize(w, h);
        Level = Data::LevelDataObject::Create({Rank(CardSuit::Clubs, CardRank::Six, -2, 0), Rank(CardSuit::Hearts, CardRank::Two, 2, 0)},
                                              {Rank(CardSuit::Hearts, CardRank::Five)});
        Table.Build(*Level, 0);
        Table.SetCues(&Deal, &Flip, &Invalid, &Draw);
        Canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        Anchor = Engine::SceneObject::Create("Anchor")->AddComponent<Rendering::ViewportAnchor>();
        Anchor->m_ViewportX = 1;
        Anchor->m_ViewportY = 1;
        Step(6, DT);
    }
    Fit Read() {
        Step(2, DT);
        Engine::UI::Canvas::ForceUpdateCanvases();
        Fit f;
        f.cameraSize = Table.Camera->OrthographicSize();
        f.scaledSize = Table.TableCamera->ScaledSize();
        auto* backdrop = Engine::SceneManager::FindComponent<Rendering::FullScreenSpriteBackground>();
        f.backdropScale = backdrop ? backdrop->GetTransform().LocalScale().x : 0;
        f.canvasScale = Canvas->ScaleFactor();
        Engine::Rect r = Canvas->Rect()->GetRect();
        f.canvasSize = {r.width, r.height};
        f.canvasCentre = {Canvas->GetTransform().Position().x, Canvas->GetTransform().Position().y};
        f.anchor = Anchor->GetTransform().Position();
        return f;
    }
    Engine::UI::Canvas* Canvas = nullptr;
    Rendering::ViewportAnchor* Anchor = nullptr;
};

struct Size {
    int w, h;
};
const Size SIZES[] = {{1080, 1920}, {1920, 1080}, {1440, 1440}, {720, 1600}, {648, 1152}};

TEST_F(WindowResizeTest, AfterResizesEverythingFitsAsAFreshStartAtThatSize) {
    for (Size s : SIZES) {
        std::string what = std::to_string(s.w) + "x" + std::to_string(s.h);
        Start(s.w, s.h);
        Fit fresh = Read();
        TearDown();
        SetUp();
        // Started portrait, then away to a wide and a tall shape and back to the size under test.
        Start(648, 1152);
        for (Size away : {Size{1900, 700}, Size{400, 1400}, s}) {
            Engine::Screen::SetSize(away.w, away.h);
            Step(1, DT);
        }
        Fit resized = Read();
        ExpectSame(resized, fresh, what);
        // The anchor sits at its viewport point of the refitted view (a fresh start places it before the fit).
        Engine::Vector3 corner = Table.Camera->ViewportToWorldPoint({1, 1, 0});
        EXPECT_NEAR(resized.anchor.x, corner.x, 1e-4f) << what;
        EXPECT_NEAR(resized.anchor.y, corner.y, 1e-4f) << what;
        TearDown();
        SetUp();
    }
}

TEST_F(WindowResizeTest, OneScaleInEveryShapeAndTheBoardKeepsItsShareOfThePortraitWidth) {
    for (Size s : SIZES) {
        std::string what = std::to_string(s.w) + "x" + std::to_string(s.h);
        Start(s.w, s.h);
        Fit f = Read();
        float scale = std::min(s.w / 1080.0f, s.h / 1920.0f);
        EXPECT_NEAR(f.canvasScale, scale, 1e-5f) << what;
        // The whole 1080 x 1920 design is inside the canvas, and the canvas inside the window.
        EXPECT_GE(f.canvasSize.x, 1080 - 0.01f) << what;
        EXPECT_GE(f.canvasSize.y, 1920 - 0.01f) << what;
        EXPECT_LE(f.canvasSize.x * scale, s.w + 0.01f) << what;
        EXPECT_LE(f.canvasSize.y * scale, s.h + 0.01f) << what;
        // Cards are as large against the UI as on a 9 : 16 screen: world units per canvas unit agree.
        float unitsPerCanvasUnit = 2 * f.cameraSize / (s.h / scale);
        EXPECT_NEAR(unitsPerCanvasUnit, 2 * 11.4602f / 1920, 2e-5f) << what;
        TearDown();
        SetUp();
    }
}

TEST_F(WindowResizeTest, AResizeLeavesAZoomHeldCameraAloneAndStillCoversTheView) {
    Start(648, 1152);
    Rendering::GameCamera::ZoomHold zoom(*Table.TableCamera);
    Table.Camera->SetOrthographicSize(5);
    Engine::Screen::SetSize(1920, 1080);
    Step(1, DT);
    EXPECT_FLOAT_EQ(Table.Camera->OrthographicSize(), 5);
    auto* backdrop = Engine::SceneManager::FindComponent<Rendering::FullScreenSpriteBackground>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_NEAR(backdrop->GetTransform().LocalScale().x, backdrop->FetchExpectedScale().x, 1e-5f);
}

} // namespace
} // namespace Velmora::Tests
