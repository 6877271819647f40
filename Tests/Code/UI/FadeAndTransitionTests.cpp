/*
 * Runs the curtain and the fade views through their whole lives, frame by frame, and checks what
 * they show and when they call back. A view that fades in makes its first tick while it is being
 * created, so a phase of n ticks ends n - 1 steps later. Callbacks copy a local frame number, and
 * a handle to the view's object tells when the view has closed and may no longer be read.
 */
#include "Code/Routine/Routine.h"
#include "Code/UI/Data/TransitionViewBackgroundCatalogue.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/Views/FadeView.h"
#include "Code/UI/Views/TransitionView.h"
#include "Engine/UI/UiSprite.h"
#include "Tests/Code/UI/RealViewFixture.h"

namespace Velmora::Tests {
namespace {

using UI::FadeView;
using UI::TransitionView;

class FadeAndTransitionTest : public RealViewFixture {};

// At 1/16 s a frame: 0.25 s in (the opacity 1/4 higher each frame, the screen covered on the fourth), a
// 2.0 s hold, then 0.25 s out and the close. Each wait is first asked in the frame the one before it ended.
TEST_F(FadeAndTransitionTest, CurtainFadesInHoldsTwoSecondsAndFadesOut) {
    TransitionView* curtain = TransitionView::Create();
    EXPECT_TRUE(TransitionView::Transitioning());
    int frame = 0, obscuredAt = -1, liftAt = -1, closedAt = -1;
    curtain->OnObscured = [&] { obscuredAt = frame; };
    curtain->OnBeforeFadeOut = [&] { liftAt = frame; };
    curtain->OnClose().Add([&](UI::UIView*) { closedAt = frame; });
    // Create has already made the first tick, so the list opens with 0.25 and opacity[n] is the
    // value after frame n.
    std::vector<float> opacity{curtain->Opacity()};
    Engine::Handle<Engine::SceneObject> object(&curtain->Owner());
    // Closing destroys the curtain's object, which empties the handle and ends the loop. The cap
    // stops a curtain that stays open, and closedAt is then still -1.
    while (object && frame < 100) {
        ++frame;
        StepDt();
        if (object) opacity.push_back(curtain->Opacity());
    }
    EXPECT_EQ((std::vector<float>(opacity.begin(), opacity.begin() + 4)), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(obscuredAt, 3);
    EXPECT_EQ(liftAt, obscuredAt + 31); // 32 frames of the hold, the first shared with the covering frame
    // The lift frame already lowers the opacity: with liftAt at 34, entries 34 to 36 hold these
    // values, and the fourth tick, in frame 37, closes the curtain.
    EXPECT_EQ((std::vector<float>(opacity.begin() + liftAt, opacity.begin() + liftAt + 3)),
              (std::vector<float>{0.75f, 0.5f, 0.25f}));
    EXPECT_EQ(closedAt, liftAt + 3);
    EXPECT_FALSE(TransitionView::Transitioning());
    EXPECT_FALSE(curtain == nullptr);
}

// Stands for work done under the curtain: it completes one second after Begin, and the curtain
// that was given it stays covered until then.
class OneSecondRoutine : public Routine {
public:
    void Begin() override { StartCoroutine(Run()); }

private:
    Engine::Coroutine Run() {
        co_await Engine::WaitSeconds(1.0f);
        SetCompleted(true);
    }
};

TEST_F(FadeAndTransitionTest, ARoutineStartedWhenCoveredLengthensTheCoveredPhase) {
    auto* routine = Routine::Create<OneSecondRoutine>();
    // The curtain gets the routine before it has begun; the callback below starts it once the
    // screen is covered.
    TransitionView* curtain = TransitionView::Create(routine);
    int frame = 0, obscuredAt = -1, liftAt = -1;
    curtain->OnObscured = [&] {
        obscuredAt = frame;
        routine->Begin();
    };
    curtain->OnBeforeFadeOut = [&] { liftAt = frame; };
    Engine::Handle<Engine::SceneObject> object(&curtain->Owner());
    while (object && frame < 200) {
        ++frame;
        StepDt();
    }
    // The routine's second, then the full hold after it.
    EXPECT_EQ(liftAt - obscuredAt, 16 + 32);
}

TEST_F(FadeAndTransitionTest, ACurtainWithoutFadeInIsOpaqueAndCoveredInsideCreate) {
    bool obscured = false;
    auto* curtain = UI::UIViewController::CreateView<TransitionView, UI::TransitionViewModel>(
        UI::TransitionViewModel(nullptr, false, false, 0.25f, 0.5f));
    curtain->OnObscured = [&] { obscured = true; };
    EXPECT_EQ(curtain->Opacity(), 1.0f);
    EXPECT_FALSE(obscured); // raised before the caller could attach
    EXPECT_TRUE(TransitionView::Transitioning()); // opened directly, it still counts as current
    StepDt(8);
    EXPECT_FALSE(TransitionView::Transitioning());
}

TEST_F(FadeAndTransitionTest, BackgroundsUnlockFromTheirLevelNumberOn) {
    using Catalogue = Data::Rendering::TransitionViewBackgroundCatalogue;
    std::shared_ptr<Catalogue> catalogue;
    ASSERT_TRUE(Catalogue::ResolveInstance(catalogue));
    std::vector<std::shared_ptr<Engine::UI::UiSprite>> sprites;
    std::vector<int> minimums;
    for (const auto& b : catalogue->m_Backgrounds) {
        minimums.push_back(b.MinLevel);
        sprites.push_back(b.Background);
    }
    ASSERT_EQ(minimums, (std::vector<int>{1, 10, 20}));
    EXPECT_EQ(sprites[0], UI::ViewKit::BackdropSprite()) << "the first curtain is the plain felt";
    for (int i = 0; i < 40; ++i) EXPECT_EQ(Catalogue::RandomAvailableBackgroundSprite(1), sprites[0]);
    bool seen[2] = {false, false};
    for (int i = 0; i < 200; ++i) {
        auto s = Catalogue::RandomAvailableBackgroundSprite(10);
        ASSERT_NE(s, sprites[2]);
        // The comparison picks the slot: 1 for the sprite of level 10, 0 for any other result.
        // Both slots filled means the draws were not stuck on one background.
        seen[s == sprites[1]] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
    // Level 0 lies below the lowest minimum, 1, so there is nothing to draw from and the result is
    // null.
    EXPECT_EQ(Catalogue::RandomAvailableBackgroundSprite(0), nullptr);
}

// 0.7 s: 0.35 s to black, the callback once with the screen fully black (what it opens lies beneath the
// black), two frame ends, 0.35 s back, close.
TEST_F(FadeAndTransitionTest, FadeInOutCallsBackOnceWhenBlack) {
    int calls = 0, frame = 0, calledAt = -1;
    float opacityAtCall = -1;
    UI::UIView* opened = nullptr;
    // Declared ahead of the call because the callback reads it by reference; it runs in a later
    // frame, when the pointer has been assigned.
    FadeView* fade = nullptr;
    fade = FadeView::FadeInOut(
        [&] {
            ++calls;
            calledAt = frame;
            opacityAtCall = fade->Opacity();
            opened = UI::UIViewController::CreateView<PlainView>();
        },
        FadeView::DURATION_FADE_DEFAULT);
    Engine::Handle<Engine::SceneObject> object(&fade->Owner());
    std::vector<float> opacity;
    while (object && frame < 60) {
        ++frame;
        StepDt();
        if (object) opacity.push_back(fade->Opacity());
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledAt, 5); // 6 ticks of 1/16 reach 0.35
    EXPECT_FLOAT_EQ(opacityAtCall, 1.0f);
    ASSERT_NE(opened, nullptr);
    // This list has no entry from before the first step, so frame n is at index n - 1: index 4 is
    // frame 5, still black, and index 5 is frame 6, already on the way back.
    EXPECT_FLOAT_EQ(opacity[static_cast<size_t>(calledAt - 1)], 1.0f); // black through the two frame ends
    EXPECT_LT(opacity[static_cast<size_t>(calledAt)], 1.0f);
    EXPECT_EQ(frame, calledAt + 6);
    EXPECT_TRUE(UI::UIViewController::HasViewInStack<PlainView>());
}

TEST_F(FadeAndTransitionTest, TheFadeLiesAboveWhatItsCallbackOpened) {
    UI::UIView* opened = nullptr;
    FadeView* fade = FadeView::FadeInOut([&] { opened = UI::UIViewController::CreateView<PlainView>(); }, 0.7f);
    // The callback comes at step 5 and the fade closes at step 11, so after 7 steps both views
    // exist and can be compared.
    StepDt(7);
    ASSERT_NE(opened, nullptr);
    EXPECT_GT(fade->Owner().SiblingIndex(), opened->Owner().SiblingIndex());
}

TEST_F(FadeAndTransitionTest, OneWayFadesCallBackAndClose) {
    int done = 0;
    float opacityWhenDone = 0;
    FadeView* in = nullptr;
    in = FadeView::FadeIn(
        [&] {
            ++done;
            opacityWhenDone = in->Opacity();
        },
        0.25f);
    Engine::Handle<Engine::SceneObject> object(&in->Owner());
    // 0.25 s takes four ticks, one of them made on opening, so three steps finish the fade.
    StepDt(3);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(opacityWhenDone, 1.0f);
    EXPECT_FALSE(object); // closed as soon as the fade ended
    FadeView::FadeOut(nullptr, 0.25f);
    StepDt(5);
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<FadeView>());
}

} // namespace
} // namespace Velmora::Tests
