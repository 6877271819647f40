/*
 * Lays out labels and checks the per-character records, line records and mesh that result, then
 * the fit report and the drawn pixels. Tests make a label through MakeLabel, change settings on it
 * and read the results back through GetTextInfo, Fit or the size queries, mostly without forcing
 * another canvas update, so those reads have to reflect the latest setters. Character records
 * point into the mesh by material index and first vertex, which is how the tests get from a letter
 * to its quad.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Label.h"
#include "Engine/UI/OffscreenTarget.h"
#include "Engine/UI/RichText.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;

namespace Velmora::Tests {
namespace {

class LabelTests : public UiFixture {
protected:
    // Adds a new canvas on each call, so a test that calls it repeatedly has several labels in the
    // scene at once. The default font size of 40 is what the size comparisons in the tests are
    // measured against.
    Label* MakeLabel(const std::string& text, Vector2 size = {600, 200}, float fontSize = 40) {
        Canvas* canvas = MakeCanvas("Canvas");
        auto* rt = RectTransform::Create("Label", &canvas->Owner());
        rt->SetSizeDelta(size);
        auto* label = rt->Owner().AddComponent<Label>();
        label->SetFontSize(fontSize);
        label->SetText(text);
        Canvas::ForceUpdateCanvases();
        return label;
    }
};

TEST_F(LabelTests, GlyphGeometryOfAColourTaggedString) {
    Label* label = MakeLabel("<color=#FF000080>Hi</color> you");
    label->ForceMeshUpdate();
    TextInfo& info = label->GetTextInfo();
    // Tags take no character slots, so "Hi you" leaves 6 entries, with the space at index 2.
    ASSERT_EQ(info.characterCount, 6);
    ASSERT_EQ(info.lineCount, 1);
    const auto& c = info.characterInfo;
    EXPECT_EQ(c[0].character, U'H');
    EXPECT_EQ(c[0].index, 17); // byte offset after the tag
    EXPECT_FALSE(c[2].isVisible); // the space
    for (int i : {0, 1, 3, 4, 5}) {
        SCOPED_TRACE(i);
        const CharacterInfo& ch = c[static_cast<size_t>(i)];
        ASSERT_TRUE(ch.isVisible);
        EXPECT_EQ(ch.materialIndex, 0);
        EXPECT_FLOAT_EQ(ch.baseLine, c[0].baseLine);
        // Corners: bottom-left, top-left, top-right, bottom-right, as stored in the mesh.
        const MeshInfo& mesh = info.meshInfo[0];
        // Has to stop the test on failure, because the four corners are indexed straight after it.
        ASSERT_LE(ch.vertexIndex + 4, mesh.VertexCount());
        EXPECT_EQ(mesh.vertices[static_cast<size_t>(ch.vertexIndex)], ch.bottomLeft);
        EXPECT_EQ(mesh.vertices[static_cast<size_t>(ch.vertexIndex) + 1], ch.topLeft);
        EXPECT_EQ(mesh.vertices[static_cast<size_t>(ch.vertexIndex) + 2], ch.topRight);
        EXPECT_EQ(mesh.vertices[static_cast<size_t>(ch.vertexIndex) + 3], ch.bottomRight);
        EXPECT_LT(ch.bottomLeft.y, ch.topLeft.y);
        EXPECT_LT(ch.topLeft.x, ch.topRight.x);
        Color expected = i < 2 ? Color::RGBA8(255, 0, 0, 128) : Color::White();
        EXPECT_NEAR(mesh.colors[static_cast<size_t>(ch.vertexIndex)].r, expected.r, 1e-3f);
        EXPECT_NEAR(mesh.colors[static_cast<size_t>(ch.vertexIndex)].a, expected.a, 1e-3f);
    }
    // 'H' and 'i' use four vertices each, so 'y' starts at 8.
    EXPECT_EQ(c[3].vertexIndex, 8); // the space has no quad
    EXPECT_LT(c[0].topRight.x, c[3].bottomLeft.x);
    // 'H' stands on the baseline; 'y' descends below it. Upper-left alignment starts at the rect's left.
    EXPECT_NEAR(c[0].bottomLeft.y, c[0].baseLine, 1.0f);
    EXPECT_LT(c[3].bottomLeft.y, c[0].baseLine - 4);
    Rect r = label->Rect()->GetRect();
    // Allows the glyph to start anywhere from 0 to 6 units inside the left edge, which leaves room
    // for the letter's own side bearing.
    EXPECT_NEAR(c[0].bottomLeft.x, r.x + 3, 3.0f);
    Rect bounds = label->TextBounds();
    EXPECT_FLOAT_EQ(bounds.x, c[0].bottomLeft.x);
    EXPECT_FLOAT_EQ(bounds.xMax(), c[5].topRight.x);
}

TEST_F(LabelTests, TagsGiveBoldMaterialsSizesAndFullyTransparentColour) {
    Label* label = MakeLabel("a<b>b</b><size=80>c</size><color=#FFFFFF00>d</color><bogus>");
    TextInfo& info = label->GetTextInfo();
    // The four letters a to d plus the seven characters of "<bogus>" make 11.
    ASSERT_EQ(info.characterCount, 3 + 1 + 7); // unknown tags stay as text
    const auto& c = info.characterInfo;
    EXPECT_NE(c[0].materialIndex, c[1].materialIndex);
    EXPECT_NE(c[2].materialIndex, c[0].materialIndex);
    // Both letters have the same x-height shape, so size 80 against 40 should be about twice as
    // tall; 1.5 leaves room for rounding.
    EXPECT_GT(c[2].topLeft.y - c[2].bottomLeft.y, 1.5f * (c[0].topLeft.y - c[0].bottomLeft.y));
    // Zero alpha from a tag does not hide the character: it keeps its quad, and only the vertex
    // colour is transparent.
    EXPECT_TRUE(c[3].isVisible);
    EXPECT_EQ(info.meshInfo[static_cast<size_t>(c[3].materialIndex)].colors[static_cast<size_t>(c[3].vertexIndex)].a, 0.0f);
    EXPECT_EQ(c[4].character, U'<');
    EXPECT_EQ(RichText::StripTags("<color=red>x</color> <b>y</b>"), "x y");
    // Five hex digits match no accepted form, so the result is empty and must not be dereferenced.
    EXPECT_FALSE(RichText::ParseColor("#12345").has_value());
    EXPECT_EQ(*RichText::ParseColor("#00FF0080"), Color::RGBA8(0, 255, 0, 128));
}

TEST_F(LabelTests, VisibleCharacterCountAndMaximumVisible) {
    Label* label = MakeLabel("<b>Hello</b> world");
    EXPECT_EQ(label->CharacterCount(), 11);
    EXPECT_EQ(label->VisibleCharacterCount(), 10);
    label->SetMaxVisibleCharacters(3);
    EXPECT_EQ(label->VisibleCharacterCount(), 3);
    // Index 3 is the first character past the limit of 3.
    EXPECT_FALSE(label->GetTextInfo().characterInfo[3].isVisible);
    label->SetMaxVisibleCharacters(7); // "Hello w": the space counts as a character
    EXPECT_EQ(label->VisibleCharacterCount(), 6);
}

TEST_F(LabelTests, WrappingPreferredSizeAndAutoSize) {
    Label* label = MakeLabel("one two three four five six", {200, 400});
    TextInfo& info = label->GetTextInfo();
    EXPECT_GT(info.lineCount, 1);
    for (auto& line : info.lineInfo) EXPECT_LE(line.width, 200.5f);
    Vector2 pref = label->PreferredValues();
    EXPECT_GT(pref.x, 200);
    // Preferred height equals the distance from the top of the rect down to the last line's
    // descender, so it follows the wrapped lines although the preferred width exceeds the 200 of
    // the rect.
    EXPECT_NEAR(pref.y, -(info.lineInfo.back().descender - label->Rect()->GetRect().yMax()), 0.5f);

    label->SetWordWrapping(false);
    label->SetAutoSize(true);
    label->SetFontSizeRange(10, 80);
    float size = label->EffectiveFontSize();
    EXPECT_LT(size, 40);
    EXPECT_GE(size, 10);
    // The preferred width is taken at the top of the range, 80, and scaled down to the chosen
    // size. At size 20, for example, a quarter of it would have to fit within 200.
    EXPECT_LE(label->PreferredValues(label->Text(), 0).x * size / 80, 200.5f);
}

TEST_F(LabelTests, OverflowModesCutTextThatDoesNotFit) {
    Label* label = MakeLabel("A rather long player name", {200, 60});
    label->SetWordWrapping(false);
    label->SetOverflow(Label::Overflow::Ellipsis);
    TextInfo& info = label->GetTextInfo();
    ASSERT_GT(info.characterCount, 1);
    // The ellipsis takes a character record of its own at the end, and the shortened line
    // including it must fit the width.
    EXPECT_EQ(info.characterInfo.back().character, U'\u2026');
    EXPECT_LE(info.lineInfo[0].width, 200.01f);

    label->SetOverflow(Label::Overflow::Truncate);
    label->SetWordWrapping(true);
    TextInfo& wrapped = label->GetTextInfo();
    ASSERT_GT(wrapped.lineCount, 1);
    // Truncated lines keep their records and only lose visibility, so the line count still exceeds
    // 1. The check on that count keeps this loop from passing without testing anything.
    for (auto& c : wrapped.characterInfo) {
        if (c.lineNumber > 0) {
            EXPECT_FALSE(c.isVisible);
        }
    }
    EXPECT_TRUE(wrapped.characterInfo[0].isVisible);
}

// A label reports how its laid-out text sits in its rect: every way of not fitting, with its wrapping and
// auto-size rules, and text sized to its rect by eye (descenders, a line box a little taller) as fitting.
TEST_F(LabelTests, FitNamesEveryWayTheTextLeavesItsRect) {
    struct Case {
        const char* text;
        Vector2 size;
        bool wrap;
        // The expected flags are independent: a label can be too tall with no broken word, or have
        // a broken word while its lines fit the rect.
        bool wide, tall, broken;
    };
    const Case cases[] = {
        {"Gypsy jog", {400, 46}, false, false, false, false},                    // snug single line
        {"Rewards x2", {150, 46}, false, true, false, false},                    // one line, too narrow
        {"Rewards x2", {200, 120}, true, false, false, false},                   // wraps at its space
        {"1h Unlimited Lives", {190, 200}, true, false, false, true},            // "Unlimited" is too long
        {"one two three four five six", {200, 60}, true, false, true, false},    // lines below the rect
        {"long-winded", {150, 200}, true, false, false, false},                  // a hyphen break is fine
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = MakeLabel(c.text, c.size);
        label->SetWordWrapping(c.wrap);
        label->SetAlignment(TextAnchor::MiddleCenter);
        const Label::TextFit& fit = label->Fit();
        EXPECT_EQ(fit.tooWide, c.wide) << fit.Describe();
        EXPECT_EQ(fit.tooTall, c.tall) << fit.Describe();
        EXPECT_EQ(fit.brokenWord, c.broken) << fit.Describe();
        EXPECT_EQ(fit.Fits(), !c.wide && !c.tall && !c.broken);
    }

    // Auto-size shrinks until no word breaks, not merely until the lines fit the rect's width.
    Label* label = MakeLabel("1h Unlimited Lives", {190, 200});
    // The same text and rect broke "Unlimited" at size 40 in the table above, so a size that fits
    // has to be below 40.
    label->SetAutoSize(true);
    label->SetFontSizeRange(20, 60);
    EXPECT_TRUE(label->Fit().Fits()) << label->Fit().Describe();
    EXPECT_LT(label->EffectiveFontSize(), 40);
    // Below its smallest size it reports what is left.
    label->SetFontSizeRange(50, 60);
    EXPECT_TRUE(label->Fit().brokenWord);

    // Text the ellipsis or truncation shortens does not fit either.
    Label* cut = MakeLabel("A rather long player name", {200, 60});
    cut->SetWordWrapping(false);
    cut->SetOverflow(Label::Overflow::Ellipsis);
    EXPECT_TRUE(cut->Fit().cut);
    // Once shortened, the line fits the width, so the loss shows in the cut flag and not as excess
    // width.
    EXPECT_FALSE(cut->Fit().tooWide);
    EXPECT_FALSE(cut->Fit().Fits());
}

TEST_F(LabelTests, EditedVerticesAreWhatIsDrawn) {
    OffscreenTarget target(1080, 1920);
    ASSERT_TRUE(target.Valid());
    Label* label = MakeLabel("I", {400, 400}, 300);
    label->SetColor(Color::RGBA8(255, 0, 0));
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->ForceMeshUpdate();
    auto& info = label->GetTextInfo();
    ASSERT_TRUE(info.characterInfo[0].isVisible);
    // The middle of the quad falls on the stem of the "I", where the pixel is solid colour.
    Vector3 mid = (info.characterInfo[0].bottomLeft + info.characterInfo[0].topRight) * 0.5f;
    // Edits go in after the forced mesh update and before UpdateVertexData; a rebuild in between
    // would replace them. The shift moves the glyph to about x 840, past the label's right edge at
    // 740.
    for (auto& v : info.meshInfo[0].vertices) v.x += 300;
    label->UpdateVertexData();
    target.Context().Clear(Color::Black());
    FrameLoop::Draw(target.Context());
    // Local (0,0) is the screen centre (540, 960 from the top).
    Color moved = target.ReadPixel(static_cast<int>(540 + mid.x + 300), static_cast<int>(960 - mid.y));
    Color original = target.ReadPixel(static_cast<int>(540 + mid.x), static_cast<int>(960 - mid.y));
    EXPECT_GT(moved.r, 0.9f);
    EXPECT_LT(original.r, 0.1f);
}

} // namespace
} // namespace Velmora::Tests
