// The frame's layout pass runs only when something the layout reads changed: a still tree is not laid out
// again, and every kind of change (a setter, a field written directly, a flag, the screen) is laid out on the
// next frame as before.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Engine/Render/NullRenderContext.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;

namespace Velmora::Tests {
namespace {

// Counts the layout passes that reach its object.
class PassCounter : public Component, public ILayoutController {
public:
    int passes = 0;
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
};

// A column of three rows under a fitted label: what the cases change.
class LayoutChangesTests : public UiFixture {
protected:
    Canvas* m_canvas = nullptr;
    RectTransform *m_column = nullptr, *m_rows[3] = {};
    VerticalLayoutGroup* m_group = nullptr;
    LayoutElement* m_first = nullptr;
    Label* m_label = nullptr;
    RectTransform* m_labelRect = nullptr;
    PassCounter* m_counter = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        Build();
    }
    void Build() {
        m_canvas = MakeCanvas("Canvas");
        m_counter = m_canvas->Owner().AddComponent<PassCounter>();
        m_column = RectTransform::Create("Column", &m_canvas->Owner());
        m_column->SetSizeDelta({400, 900});
        m_group = m_column->Owner().AddComponent<VerticalLayoutGroup>();
        m_group->childControlHeight = true;
        m_group->childForceExpandHeight = false;
        for (int i = 0; i < 3; ++i) {
            m_rows[i] = RectTransform::Create("Row" + std::to_string(i), m_column);
            m_rows[i]->Owner().AddComponent<LayoutElement>()->preferredHeight = 100;
        }
        m_first = m_rows[0]->Owner().GetComponent<LayoutElement>();
        m_labelRect = RectTransform::Create("Label", &m_canvas->Owner());
        m_labelRect->SetSizeDelta({100, 60});
        m_label = m_labelRect->Owner().AddComponent<Label>();
        m_label->SetWordWrapping(false);
        m_label->SetText("Hi");
        m_labelRect->Owner().AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        Step(3);
    }
    bool TopIs(int row, float y) { return std::abs(InParentTopLeft(*m_rows[row]).y - y) < 0.01f; }
};

TEST_F(LayoutChangesTests, AStillTreeIsNotLaidOutAgain) {
    int before = m_counter->passes;
    Step(60);
    EXPECT_EQ(m_counter->passes, before);
    // A raycast of the still tree does not lay it out either.
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll({540, 960}, hits);
    EXPECT_EQ(m_counter->passes, before);
    m_rows[1]->SetSizeDelta({0, 50});
    Step(1);
    EXPECT_GT(m_counter->passes, before);
}

TEST_F(LayoutChangesTests, EveryKindOfChangeIsLaidOutOnTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<bool()> laidOut;
    };
    const float labelWidth = m_labelRect->Size().x;
    const Case cases[] = {
        {"a field written directly", [&] { m_first->preferredHeight = 200; }, [&] { return TopIs(1, 200); }},
        {"a group's spacing written directly", [&] { m_group->spacing = 10; }, [&] { return TopIs(1, 110); }},
        {"a row deactivated", [&] { m_rows[0]->Owner().SetActive(false); }, [&] { return TopIs(1, 0); }},
        {"a row destroyed", [&] { SceneObject::Destroy(&m_rows[0]->Owner()); }, [&] { return TopIs(1, 0); }},
        {"a row moved to the end", [&] { m_rows[0]->SetAsLastSibling(); }, [&] { return TopIs(0, 200); }},
        {"an element disabled", [&] { m_first->SetEnabled(false); }, [&] { return !TopIs(1, 100); }},
        {"a label's text", [&] { m_label->SetText("A much longer line"); },
         [&] { return m_labelRect->Size().x > labelWidth * 2; }},
        {"the screen's size", [&] { Screen::SetSize(540, 960); },
         [&] { return m_canvas->GetTransform().LocalScale().x == 0.5f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh tree for each case.
        SceneManager::ResetForTests();
        Screen::SetSize(1080, 1920);
        Build();
        ASSERT_FALSE(c.laidOut());
        c.change();
        Step(1);
        EXPECT_TRUE(c.laidOut());
    }
}

// A renderer whose look is a field nothing announces: the idle window still shows its change within a few
// frames, while announced changes (a colour set on a graphic) draw on the very next frame.
class FieldColourRenderer : public Renderer {
public:
    Color colour = Color::White();
    void Draw(RenderContext& ctx, const Camera*) override { ctx.FillRect({0, 0, 10, 10}, colour); }
};

TEST_F(LayoutChangesTests, AnUnannouncedChangeOnAStillScreenIsDrawnWithinAFewFrames) {
    RenderSystem::Install();
    NullRenderContext surface(1080, 1920);
    auto frames = [&](int n) {
        int drawn = 0;
        for (int i = 0; i < n; ++i) drawn += FrameLoop::RunFrame(1.0f / 60.0f, &surface, FrameLoop::FrameDraw::WhenChanged);
        return drawn;
    };
    auto* renderer = SceneObject::Create("Quad")->AddComponent<FieldColourRenderer>();
    auto* image = MakeImage("Image", m_canvas->Owner(), {50, 50});
    frames(10);
    ASSERT_EQ(frames(30), 0);

    renderer->colour = Color{1, 0, 0, 1};
    EXPECT_EQ(frames(6), 1);
    EXPECT_EQ(frames(30), 0);

    image->SetColor(Color{0, 0, 1, 1});
    EXPECT_EQ(frames(1), 1);
    EXPECT_EQ(frames(30), 0);
}

} // namespace
} // namespace Velmora::Tests
