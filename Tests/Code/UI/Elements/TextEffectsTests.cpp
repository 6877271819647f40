/*
 * Checks three text effects by reading the geometry of labels: a title revealed character by
 * character, a text bent into an arch, and a row with one label per character. For the first two,
 * vertices of the drawn mesh are compared with the character info or with a copy taken before the
 * effect. The row is judged by its child objects and their rects.
 */
#include <cmath>

#include "Code/UI/Elements/CurvedText.h"
#include "Code/UI/Elements/DetachedCharacterTextRenderer.h"
#include "Code/UI/Elements/RevealableLabel.h"
#include "Engine/Core/Transform.h"
#include "Tests/Engine/UI/UiFixture.h"

namespace Velmora::Tests {
namespace {

using Engine::Vector3;
using Engine::UI::Label;
using Engine::UI::RectTransform;
using namespace UI::Elements;

class TextEffectsTest : public UiFixture {
protected:
    // The canvas is made on first use and kept for the test. Wrapping is off so the text stays on
    // one line, as the curve measurements need.
    Label* MakeLabel(const std::string& text, Engine::Vector2 size = {900, 200}) {
        if (!m_Canvas) m_Canvas = MakeCanvas("Canvas");
        auto* rt = RectTransform::Create("Title", &m_Canvas->Owner());
        rt->SetSizeDelta(size);
        auto* label = rt->Owner().AddComponent<Label>();
        label->SetFontSize(72);
        label->SetWordWrapping(false);
        label->SetText(text);
        return label;
    }
    // Width of a character's quad as the label draws it now.
    static float QuadWidth(Label* label, int index) {
        // vertexIndex is the first of a quad's four vertices and + 2 the corner diagonally
        // opposite, so their x difference is the width. A character still hidden has width 0.
        auto& info = label->GetTextInfo();
        const auto& c = info.characterInfo[static_cast<size_t>(index)];
        const auto& v = info.meshInfo[static_cast<size_t>(c.materialIndex)].vertices;
        return v[static_cast<size_t>(c.vertexIndex) + 2].x - v[static_cast<size_t>(c.vertexIndex)].x;
    }
    // Taken from the character's layout corners, which keep the full size while the reveal shrinks
    // the drawn quad.
    static float FullWidth(Label* label, int index) {
        const auto& c = label->GetTextInfo().characterInfo[static_cast<size_t>(index)];
        return c.topRight.x - c.bottomLeft.x;
    }
    Engine::UI::Canvas* m_Canvas = nullptr;
};

// Ten characters with one space over 1 s: nine characters of 0.1 s each, done after 0.9 s (the zero delay
// lets one frame pass first).
TEST_F(TextEffectsTest, ARevealedTitleGrowsCharacterByCharacterAndSkipsSpaces) {
    Label* label = MakeLabel("");
    auto* reveal = label->Owner().AddComponent<RevealableLabel>();
    reveal->SetTitle("Well done!");
    ASSERT_EQ(label->GetTextInfo().characterInfo.size(), 10u);
    EXPECT_FLOAT_EQ(QuadWidth(label, 0), 0.0f);
    label->Owner().GetComponent<RectTransform>()->SetSizeDelta({950, 220}); // a new layout stays hidden
    Step();
    EXPECT_FLOAT_EQ(QuadWidth(label, 0), 0.0f);
    EXPECT_FLOAT_EQ(QuadWidth(label, 9), 0.0f);

    const float dt = 1.0f / 60.0f;
    reveal->Reveal(0, 1.0f);
    auto* host = Engine::SceneObject::Create("Host")->AddComponent<CurvedText>();
    bool waited = false;
    // The label and flag are parameters, not captures: the lambda is a temporary that is gone
    // after this statement, while the coroutine keeps its parameters. `waited` is held by
    // reference and must outlive the wait. The CurvedText serves here just to run the coroutine.
    host->StartCoroutine([](RevealableLabel* r, bool& flag) -> Engine::Coroutine {
        co_await r->WaitForReveal();
        flag = true;
    }(reveal, waited));
    int frames = 0;
    // The limit of 200 frames ends the loop if the reveal never finishes.
    while (!reveal->Revealed() && frames < 200) {
        Step(1, dt);
        ++frames;
        if (frames == 1 + 9) { // 0.15 s into the reveal: the first character grown, the second half way
            EXPECT_NEAR(QuadWidth(label, 0), FullWidth(label, 0), 1e-3f);
            EXPECT_GT(QuadWidth(label, 1), 0.0f);
            EXPECT_LT(QuadWidth(label, 1), FullWidth(label, 1));
            EXPECT_FLOAT_EQ(QuadWidth(label, 9), 0.0f);
        }
    }
    // 0.9 s at 60 frames per second is 54 frames, plus the one for the delay. One frame of
    // tolerance absorbs rounding.
    EXPECT_NEAR(frames, 1 + 54, 1);
    for (int i : {0, 3, 9}) EXPECT_NEAR(QuadWidth(label, i), FullWidth(label, i), 1e-3f);
    // One more frame lets the waiting coroutine resume and set the flag.
    Step();
    EXPECT_TRUE(waited);
    // A wait on a label already revealed ends at once.
    EXPECT_FALSE(reveal->WaitForReveal().KeepWaiting());
}

TEST_F(TextEffectsTest, ACurvedTextLiftsTheMiddleByTheAmountAndZeroLeavesItFlat) {
    Label* label = MakeLabel("ARCHWAY");
    // A copy, not a reference, because the curve changes the label's mesh and the flat positions
    // are needed to the end.
    const auto flat = label->GetTextInfo().meshInfo[0].vertices;
    auto* curved = label->Owner().AddComponent<CurvedText>();
    curved->SetCurveAmount(0);
    const auto& zero = label->GetTextInfo().meshInfo[0].vertices;
    ASSERT_EQ(zero.size(), flat.size());
    for (size_t i = 0; i < flat.size(); ++i) {
        EXPECT_NEAR(zero[i].x, flat[i].x, 1e-3f);
        EXPECT_NEAR(zero[i].y, flat[i].y, 1e-3f);
    }
    curved->SetCurveAmount(1);
    auto& info = label->GetTextInfo();
    const Engine::Rect bounds = label->TextBounds();
    auto centreOf = [&](const std::vector<Vector3>& v, int index) {
        const auto& c = info.characterInfo[static_cast<size_t>(index)];
        const size_t k = static_cast<size_t>(c.vertexIndex);
        return (v[k] + v[k + 1] + v[k + 2] + v[k + 3]) * 0.25f;
    };
    // The ends stay near their baseline (their centre sits a seventh of the way in).
    for (int index : {0, 6}) {
        const float lift = centreOf(info.meshInfo[0].vertices, index).y - centreOf(flat, index).y;
        EXPECT_GT(lift, 0.0f);
        EXPECT_LT(lift, 30.0f);
    }
    const auto& middle = info.characterInfo[3];
    // Index 3 is the middle of seven letters. Their widths differ, so its centre may lie up to 5 %
    // of the text width off the exact middle.
    EXPECT_NEAR(((middle.bottomLeft.x + middle.topRight.x) / 2 - bounds.xMin()) / bounds.width, 0.5f, 0.05f);
    // The middle letter rises by the full hundred and stays upright; the first tilts up the arch.
    EXPECT_NEAR(centreOf(info.meshInfo[0].vertices, 3).y - centreOf(flat, 3).y, 100, 2.0f);
    const auto& first = info.characterInfo[0];
    const auto& v = info.meshInfo[0].vertices;
    // The last vertex of the quad is the lower right corner and the first the lower left. They are
    // level in flat text, so a higher right corner shows the tilt.
    EXPECT_GT(v[static_cast<size_t>(first.vertexIndex) + 3].y, v[static_cast<size_t>(first.vertexIndex)].y);
}

TEST_F(TextEffectsTest, OneLabelPerCharacterInARowWithAGapForASpace) {
    if (!m_Canvas) m_Canvas = MakeCanvas("Canvas");
    auto* rt = RectTransform::Create("Row", &m_Canvas->Owner());
    rt->SetSizeDelta({600, 80});
    auto* row = rt->Owner().AddComponent<DetachedCharacterTextRenderer>();
    ASSERT_EQ(row->CharCount(), 4); // set up with "Text"
    EXPECT_EQ(rt->Owner().Children().size(), 4u);
    float lastX = -1e9f;
    for (const auto& entry : row->CharacterRenderers()) {
        const float x = entry.Renderer->GetTransform().LocalPosition().x;
        EXPECT_GT(x, lastX);
        lastX = x;
    }
    EXPECT_EQ(row->CharacterRenderers()[1].Renderer->Text(), "e");

    row->SetText("A B");
    // The surplus label is gone and the new widths are laid out after this frame.
    Step();
    ASSERT_EQ(row->CharCount(), 3);
    EXPECT_EQ(rt->Owner().Children().size(), 3u); // the fourth label is gone
    auto* a = row->CharacterRenderers()[0].Renderer->Owner().GetComponent<RectTransform>();
    auto* gap = row->CharacterRenderers()[1].Renderer->Owner().GetComponent<RectTransform>();
    auto* b = row->CharacterRenderers()[2].Renderer->Owner().GetComponent<RectTransform>();
    EXPECT_EQ(row->CharacterRenderers()[1].Char, U' ');
    EXPECT_FLOAT_EQ(gap->GetRect().width, 15.0f);
    // Corner 2 is the top right and corner 0 the bottom left. World distances include the canvas
    // scale, so dividing by it gives the gap in canvas units: exactly the space's 15, with no
    // extra spacing.
    const float aRight = a->GetWorldCorners()[2].x, bLeft = b->GetWorldCorners()[0].x;
    EXPECT_NEAR((bLeft - aRight) / m_Canvas->ScaleFactor(), 15.0f, 0.01f);
    EXPECT_GT(a->GetRect().width, 10.0f);
}

} // namespace
} // namespace Velmora::Tests
