/*
 * Checks the hub's play button: which look, label and badge belong to a level, how bonus mode and
 * the level change animation appear, and what a press opens. Most checks go through a hub that is
 * opened on first use, so progress has to be set before the button is first asked for. The label
 * is read from whichever render state is current, so a wrong state shows up in the text as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Code/UI/Views/HubView_Components/HubViewPlayButtonBonusState.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {
namespace {

using UI::HubViewPlayButton;

class HubViewPlayButtonTest : public HubFixture {
protected:
    HubViewPlayButton* Button() {
        // Opened late on purpose: a test can call SetLevelNumber first, and later calls return the
        // button of the same hub.
        if (!m_Hub) m_Hub = OpenHub();
        return m_Hub->PlayButton();
    }
    std::string LabelText() {
        auto* state = dynamic_cast<UI::HubViewPlayButtonPrefixedState*>(Button()->CurrentRenderState());
        // A missing state, or one of another kind, gives a marker text, so the comparison fails
        // readably instead of crashing.
        return state ? state->m_LevelLabel.Get()->Text() : std::string("<no state>");
    }
    Engine::SceneObject& Badge() { return Button()->m_DifficultyBadge.Get()->Owner(); }
    std::string BadgeText() { return Button()->m_DifficultyBadge.Get()->m_DifficultyLabel.Get()->Text(); }
    UI::HubView* m_Hub = nullptr;
};

TEST_F(HubViewPlayButtonTest, EachDifficultyHasItsLookAndBadge) {
    struct Case {
        int level;
        const char* state;
        const char* label;
        bool badge;
        const char* badgeText;
    };
    // One button goes through all rows, so the last row also proves that the look and badge of
    // level 10 are taken away again.
    const Case cases[] = {
        {8, "StateDefault", "Level 8", false, ""},
        {7, "StateHard", "Level 7", true, "Hard"},
        {10, "StateSuperHard", "Level 10", true, "Super Hard"},
        {1, "StateDefault", "Level 1", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Button()->SetLevel(c.level);
        EXPECT_EQ(Button()->Level(), c.level);
        EXPECT_EQ(Button()->CurrentRenderState()->Owner().Name(), c.state);
        EXPECT_TRUE(Button()->CurrentRenderState()->Owner().ActiveSelf());
        int activeLooks = 0;
        // Counting the active looks catches one left on from the row before, which the name check
        // alone would miss.
        for (auto* look : Find(Button()->Owner(), "Looks")->Children()) activeLooks += look->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(activeLooks, 1);
        EXPECT_EQ(LabelText(), c.label);
        EXPECT_EQ(Badge().ActiveSelf(), c.badge);
        if (c.badge) EXPECT_EQ(BadgeText(), c.badgeText);
        EXPECT_FALSE(Button()->m_RenderStateBonus.Get()->ActiveSelf());
    }
}

TEST_F(HubViewPlayButtonTest, TheHubShowsTheCurrentLevelWhenItOpens) {
    SetLevelNumber(9);
    EXPECT_EQ(LabelText(), "Level 9");
    EXPECT_EQ(Button()->CurrentRenderState()->Owner().Name(), "StateHard");
    EXPECT_EQ(HubViewPlayButton::Instance(), Button());
}

TEST_F(HubViewPlayButtonTest, BonusModeReadsBonusAndShowsTheCyclingMarker) {
    SetLevelNumber(MAIN_LEVELS + 3); // every main level done
    ASSERT_TRUE(Data::LevelProvider::IsBonus());
    EXPECT_EQ(LabelText(), "Bonus " + std::to_string(Data::ProgressionData::LevelNumber()));
    Engine::SceneObject* marker = Button()->m_RenderStateBonus.Get();
    ASSERT_TRUE(marker->ActiveSelf());
    auto* hue = marker->GetComponent<UI::HubViewPlayButtonBonusState>();
    StepDt(16); // one second: a quarter turn at the default speed
    // One step turns the hue by about 0.016 (0.25 over 16 steps), so the tolerance allows for
    // roughly four frames.
    EXPECT_NEAR(hue->Hue(), 0.25f, 0.07f);
    StepDt(48);
    // The hue wraps at one, so a full turn may read 0.99 or 0.01. Adding a half before wrapping
    // turns these into 0.49 and 0.51, both close to 0.5.
    EXPECT_NEAR(std::fmod(hue->Hue() + 0.5f, 1.0f), 0.5f, 0.07f); // a full turn every four seconds
}

TEST_F(HubViewPlayButtonTest, TheLevelChangeShowsThePreviousLevelUntilItsEvent) {
    Button()->SetLevel(5);
    std::vector<std::string> seen;
    bool ended = false;
    struct Runner : Engine::Component {};
    auto* runner = Engine::SceneObject::Create("runner")->AddComponent<Runner>();
    // The button and the flag are passed as parameters, since a coroutine keeps its parameters in
    // its own frame, while captures would stay in the lambda object.
    auto routine = [](HubViewPlayButton* b, bool* done) -> Engine::Coroutine {
        co_await b->LevelChangeAnimationRoutine(6);
        *done = true;
    };
    runner->StartCoroutine(routine(Button(), &ended));
    // The level is already 6 once the coroutine has started, while the label goes on showing 5
    // until the animation's event.
    EXPECT_EQ(Button()->Level(), 6);
    EXPECT_TRUE(Button()->m_WidgetsParent.Get()->Owner().ActiveSelf());
    for (int i = 0; i < 16 && !ended; ++i) {
        // Sampled before the step, so the first entry is the label of the starting frame.
        seen.push_back(LabelText());
        StepDt();
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(seen.front(), "Level 5");
    EXPECT_EQ(LabelText(), "Level 6");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Level 5"), seen.end());
}

TEST_F(HubViewPlayButtonTest, APressOpensTheLevelSetupOfTheCurrentLevel) {
    SetLevelNumber(4);
    std::vector<int> started;
    FakeLevelSetupScreen::Install().open = [&](int level) {
        started.push_back(level);
        // The empty handle means that no screen object was made; only the requested level matters
        // here.
        return Engine::Handle<Engine::SceneObject>();
    };
    UI::HubView* hub = OpenHub();
    StepDt(8);
    TapOn(*Find(hub->Owner(), "StateDefault"));
    EXPECT_EQ(started, std::vector<int>{4});
    // With no screen installed, the same tap must only log, and the line names the level.
    UI::ILevelSetupScreen::SetCurrent(nullptr);
    TapOn(*Find(hub->Owner(), "StateDefault"));
    EXPECT_TRUE(Engine::Log::Contains("[HubView] no level setup screen yet for level 4; nothing opens"));
}

} // namespace
} // namespace Velmora::Tests
