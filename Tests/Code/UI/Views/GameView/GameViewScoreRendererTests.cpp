#include <gtest/gtest.h>

#include <cmath>

#include "Code/Game/Counters/ScoreCounter.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/Views/GameView_Components/GameViewScoreRenderer.h"
#include "Code/UI/Views/GameView_Components/GameViewScoreRendererStar.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {
namespace {

using Engine::UI::RectTransform;
using UI::Elements::GameViewScoreRendererStar;

// A horizontal bar 600 wide with its three markers, following a score counter.
class ScoreBarTest : public EngineFixture {
protected:
    static constexpr float DT = 1.0f / 1000.0f;
    void SetUp() override {
        EngineFixture::SetUp();
        auto* canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        auto* root = canvas->Owner().GetComponent<RectTransform>();
        auto* barRt = UI::ViewKit::Centred("Bar", root, {}, {700, 100});
        bar = barRt->Owner().AddComponent<UI::GameViewScoreRenderer>();
        auto* track = UI::ViewKit::Centred("Track", barRt, {}, {600, 40});
        bar->m_LayoutTransform = track;
        bar->m_ProgressFill = UI::ViewKit::Fill("Fill", track)->Owner().AddComponent<Engine::UI::Image>();
        Engine::Handle<RectTransform>* slots[] = {&bar->m_TransformStar0, &bar->m_TransformStar1, &bar->m_TransformStar2};
        for (int i = 0; i < 3; ++i) {
            auto* star = UI::ViewKit::Centred("Star", track, {0, 7}, {60, 60});
            star->Owner().AddComponent<Engine::UI::Image>();
            star->Owner().AddComponent<GameViewScoreRendererStar>();
            *slots[i] = star;
        }
        counter = Engine::SceneObject::Create("Score")->AddComponent<Game::ScoreCounter>();
    }
    bool Revealed(int i) const { return bar->StarRenderers[static_cast<std::size_t>(i)]->Revealed(); }
    // Steps in milliseconds until the fill stops; returns how long it ran.
    float RunFill() {
        float t = 0;
        while (bar->Animating() && t < 5) {
            Step(1, DT);
            t += DT;
        }
        return t;
    }
    UI::GameViewScoreRenderer* bar = nullptr;
    Game::ScoreCounter* counter = nullptr;
};

TEST_F(ScoreBarTest, MarkersSitAtTheNormalisedThresholds) {
    counter->SetThresholds({500, 2000, 5000});
    bar->Initialize(counter);
    const auto n = bar->StarThresholdsNormalized();
    EXPECT_FLOAT_EQ(n[0], 0.1f);
    EXPECT_FLOAT_EQ(n[1], 0.4f);
    EXPECT_FLOAT_EQ(n[2], 1.0f);
    const auto t = bar->StarTransforms();
    EXPECT_NEAR(t[0]->AnchoredPosition().x, -240, 0.01f);
    EXPECT_NEAR(t[1]->AnchoredPosition().x, -60, 0.01f);
    EXPECT_NEAR(t[2]->AnchoredPosition().x, 275, 0.01f);
    EXPECT_FLOAT_EQ(t[0]->AnchoredPosition().y, 7) << "the other coordinate stays";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Revealed(i));
}

// 1900 → 2100 fills for 0.336 s and reveals the second marker on the way; the undo back to 1900 falls for
// 0.364 s and hides it again at the end.
TEST_F(ScoreBarTest, ARiseRevealsTheMarkerItPassesAndTheUndoHidesItAgain) {
    counter->SetThresholds({500, 2000, 5000});
    bar->Initialize(counter);
    counter->Increment(1900);
    RunFill();
    ASSERT_NEAR(bar->Progress(), 0.38f, 1e-4f);
    EXPECT_TRUE(Revealed(0));
    EXPECT_FALSE(Revealed(1));
    counter->RecordBoardClear();
    counter->Increment(200);
    EXPECT_NEAR(RunFill(), 0.336f, 0.003f);
    EXPECT_NEAR(bar->Progress(), 0.42f, 1e-4f);
    EXPECT_TRUE(Revealed(1));
    counter->PerformBoardClearUndo();
    bool hiddenEarly = false;
    float t = 0;
    while (bar->Animating() && t < 5) {
        Step(1, DT);
        t += DT;
        if (bar->Animating() && !Revealed(1)) hiddenEarly = true;
    }
    EXPECT_NEAR(t, 0.364f, 0.003f);
    EXPECT_FALSE(hiddenEarly) << "the marker is hidden when the fall ends";
    EXPECT_FALSE(Revealed(1));
    EXPECT_TRUE(Revealed(0));
}

// A rise of the whole bar (or more) has no time to animate: the fill takes the value at once, with its
// reveals, and never divides by the zero duration. A full bar does not move further.
TEST_F(ScoreBarTest, AWholeBarRiseSetsTheFillAtOnceAndAFullBarStays) {
    counter->SetThresholds({500, 2000, 5000});
    bar->Initialize(counter);
    counter->Increment(6000);
    EXPECT_FALSE(bar->Animating());
    EXPECT_FLOAT_EQ(bar->Progress(), 1.2f);
    EXPECT_FALSE(std::isnan(bar->Progress()));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Revealed(i));
    EXPECT_FLOAT_EQ(bar->m_ProgressFill->FillAmount(), 1.0f);
    counter->Increment(500);
    EXPECT_FLOAT_EQ(bar->Progress(), 1.2f);
}

// Thresholds the counter cannot read play with 500/2000/5000, in the bar as well.
TEST_F(ScoreBarTest, UnreadableThresholdsUseTheFallbackInTheBar) {
    for (const auto& thresholds : {std::vector<int>{}, std::vector<int>{100, 200}, std::vector<int>{100, 200, 0}}) {
        counter->SetThresholds(thresholds);
        bar->Initialize(counter);
        const auto n = bar->StarThresholdsNormalized();
        EXPECT_FLOAT_EQ(n[0], 0.1f);
        EXPECT_FLOAT_EQ(n[1], 0.4f);
        EXPECT_FLOAT_EQ(n[2], 1.0f);
    }
}

} // namespace
} // namespace Velmora::Tests
