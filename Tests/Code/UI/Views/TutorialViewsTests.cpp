// The tutorials' text box, pointer hand and lightbox on the game's own templates.
#include <gtest/gtest.h>

#include <cmath>

#include "Code/UI/Animation/TutorialDialogueViewAnimator.h"
#include "Code/UI/Animation/UILightboxViewAnimator.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/CanvasGroup.h"
#include "Tests/Code/UI/RealViewFixture.h"

namespace Velmora::Tests {
namespace {

using UI::TutorialDialogueView;
using UI::TutorialPointerView;
using UI::UILightboxView;
using Position = UI::TutorialDialoguePosition;

// Times in these tests are counted in frames of 1/16 s: StepDt(8) is half a second. The checks are
// placed just before or after a duration ends, so changing the frame length or a duration means
// working the step counts out again.
class TutorialViewsTest : public RealViewFixture {
protected:
    // The release is queued but not yet stepped, so it is handled in the first frame the caller
    // steps afterwards.
    static void Press() {
        Engine::Input::QueuePointer(Engine::PointerPhase::Began, {10, 10});
        StepDt();
        Engine::Input::QueuePointer(Engine::PointerPhase::Ended, {10, 10});
    }
    static bool Open(UI::UIView* view) { return Engine::SceneManager::FindComponent<UI::UIView>(false) && view; }
};

TEST_F(TutorialViewsTest, TheBoxSitsAtEachOfTheNineAnchors) {
    struct Case {
        Position position;
        Engine::Vector2 anchor, pivot;
    };
    // Pivot and anchor are equal except for BotLeft and BotMiddle, where the box stands with its
    // lower edge on a raised anchor. The value 42 is outside the enumeration and shows that an
    // unknown position ends at the lower-left corner.
    const Case cases[] = {
        {Position::TopLeft, {0, 1}, {0, 1}},           {Position::TopMiddle, {0.5f, 0.75f}, {0.5f, 0.75f}},
        {Position::TopRight, {1, 1}, {1, 1}},          {Position::MidLeft, {0, 0.5f}, {0, 0.5f}},
        {Position::MidMiddle, {0.5f, 0.5f}, {0.5f, 0.5f}}, {Position::MidRight, {1, 0.5f}, {1, 0.5f}},
        {Position::BotLeft, {0.1f, 0.08f}, {0, 0}},    {Position::BotMiddle, {0.5f, 0.25f}, {0.5f, 0}},
        {Position::BotRight, {1, 0}, {1, 0}},          {static_cast<Position>(42), {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        TutorialDialogueView* view = TutorialDialogueView::Create("Hello", c.position);
        Engine::UI::RectTransform* box = view->DialogueLayout();
        SCOPED_TRACE(static_cast<int>(c.position));
        // Both anchors are the same point, so the box keeps its own size and does not stretch with
        // its parent.
        EXPECT_EQ(box->AnchorMin(), c.anchor);
        EXPECT_EQ(box->AnchorMax(), c.anchor);
        EXPECT_EQ(box->Pivot(), c.pivot);
        EXPECT_EQ(box->AnchoredPosition(), Engine::Vector2(0, 0));
        view->CloseImmediate();
    }
    StepDt();
    // BotLeft: the box's lower-left corner at 10 % of the width and 8 % of the height.
    TutorialDialogueView* view = TutorialDialogueView::Create("Hello", Position::BotLeft);
    // Lets the box finish its growth of 0.4 s before it is measured.
    StepDt(10);
    auto screen = UI::UIViewController::CanvasTransform()->GetWorldCorners();
    auto corners = view->DialogueLayout()->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right, so these are the canvas's width and
    // height. Dividing by them makes the check independent of the screen size.
    const float w = screen[2].x - screen[0].x, h = screen[2].y - screen[0].y;
    EXPECT_NEAR((corners[0].x - screen[0].x) / w, 0.1f, 1e-3f);
    EXPECT_NEAR((corners[0].y - screen[0].y) / h, 0.08f, 1e-3f);
}

TEST_F(TutorialViewsTest, TheRevealShowsOneMoreCharacterPerStepWithSpacesJoiningTheNext) {
    using Animator = UI::Animation::TutorialDialogueViewAnimator;
    // Characters not yet revealed stay in the text in a fully transparent colour. They keep their
    // room, so words do not jump to another line while the text appears.
    const std::string hidden = "<color=#00000000>";
    // Seven characters give five steps, since the two spaces come out together with the "i". No
    // step is spent on a change that cannot be seen.
    EXPECT_EQ(Animator::RevealSteps("Tap  it"),
              (std::vector<std::string>{"T" + hidden + "ap  it</color>", "Ta" + hidden + "p  it</color>",
                                        "Tap" + hidden + "  it</color>", "Tap  i" + hidden + "t</color>",
                                        "Tap  it" + hidden + "</color>"}));
    // Trailing spaces go out with the last step.
    EXPECT_EQ(Animator::RevealSteps("ab  "), (std::vector<std::string>{"a" + hidden + "b  </color>", "ab" + hidden + "  </color>", "ab  " + hidden + "</color>"}));
    // With no steps at all, a caller must not assume that there is a last one to show.
    EXPECT_TRUE(Animator::RevealSteps("").empty());
}

TEST_F(TutorialViewsTest, TheBoxGrowsInWidthThenRevealsItsTextWithinTheirDurations) {
    TutorialDialogueView* view = TutorialDialogueView::Create("Clear a card", Position::MidRight);
    auto* animator = view->Owner().GetComponent<UI::Animation::TutorialDialogueViewAnimator>();
    Engine::UI::RectTransform* box = view->DialogueLayout();
    EXPECT_FLOAT_EQ(box->SizeDelta().x, 0);
    EXPECT_FLOAT_EQ(box->SizeDelta().y, TutorialDialogueView::BOX_HEIGHT);
    EXPECT_FALSE(view->DialogueLabel()->Owner().ActiveSelf());
    StepDt(3); // 0.1875 s
    // After 0.1875 s of the 0.4 s the box should have 0.1875 / 0.4, or about 47 %, of its width.
    // The height is complete from the start.
    EXPECT_NEAR(box->SizeDelta().x, TutorialDialogueView::BOX_WIDTH * 0.1875f / 0.4f, 1.0f);
    EXPECT_FALSE(animator->EntryAnimationComplete());
    // Six frames make 0.375 s and would be too few; the seventh passes 0.4 s.
    StepDt(4); // 0.4375 s
    EXPECT_TRUE(animator->EntryAnimationComplete());
    EXPECT_FLOAT_EQ(box->SizeDelta().x, TutorialDialogueView::BOX_WIDTH);
    EXPECT_TRUE(view->DialogueLabel()->Owner().ActiveSelf());
    // The label is switched on when the growth ends, but its text must not be complete yet. The
    // finished text still carries an empty colour tag, as in the last of the reveal steps.
    EXPECT_NE(view->DialogueLabel()->Text(), "Clear a card<color=#00000000></color>");
    // The whole text within the reveal's 0.4 s (here 7 frames of 1/16 s).
    StepDt(7);
    EXPECT_EQ(view->DialogueLabel()->Text(), "Clear a card<color=#00000000></color>");
}

// A long text at the game's frame rate: one step per frame would take 1.5 s for 91 characters; the reveal
// takes as many steps in a frame as the elapsed time allows, so it ends within its 0.4 s.
TEST_F(TutorialViewsTest, ALongTextIsRevealedWithinItsDurationAtSixtyFramesASecond) {
    const std::string text =
        "Tap a card one higher or one lower than the card on your pile. Clear the whole board to win!";
    TutorialDialogueView* view = TutorialDialogueView::Create(text, Position::TopMiddle);
    auto* animator = view->Owner().GetComponent<UI::Animation::TutorialDialogueViewAnimator>();
    int frames = 0;
    // The limit of 120 frames, 2 s at this rate, ends the loop if the animation does not complete,
    // and the assertion after it reports that.
    while (!animator->EntryAnimationComplete() && frames < 120) {
        Step(1, 1.0f / 60.0f);
        ++frames;
    }
    ASSERT_TRUE(animator->EntryAnimationComplete());
    // 0.4 s at 60 frames a second is 24 frames; one more allows for rounding in the added frame
    // times.
    EXPECT_LE(frames, 25); // the box grows in 0.4 s
    const std::string whole = text + "<color=#00000000></color>";
    Step(12, 1.0f / 60.0f); // 0.2 s: about half the text
    // The tag stands right behind the last visible character, so its position is the number of
    // characters shown. A third to two thirds is a wide range on purpose, because spaces come out
    // with their neighbours and the pace is not quite even.
    const size_t half = view->DialogueLabel()->Text().find("<color");
    EXPECT_GT(half, text.size() / 3);
    EXPECT_LT(half, text.size() * 2 / 3);
    Step(12, 1.0f / 60.0f); // 0.4 s
    EXPECT_EQ(view->DialogueLabel()->Text(), whole);
}

TEST_F(TutorialViewsTest, AnEmptyTextIsLoggedAndTheBoxOpensWithoutGrowing) {
    TutorialDialogueView* view = TutorialDialogueView::Create("", Position::MidMiddle);
    EXPECT_TRUE(Engine::Log::Contains("TutorialDialogueView was given an empty DialogueText string", Engine::LogLevel::Error));
    // Two frames, 0.125 s, would be too short for the usual growth, so completion here shows that
    // it was skipped. The label stays off because there is nothing to reveal.
    StepDt(2);
    EXPECT_TRUE(view->Owner().GetComponent<UI::Animation::TutorialDialogueViewAnimator>()->EntryAnimationComplete());
    EXPECT_FALSE(view->DialogueLabel()->Owner().ActiveSelf());
}

TEST_F(TutorialViewsTest, ADismissableBoxClosesOnThePressAfterItsDurationAndAPlainOneStays) {
    auto* dismissable = UI::UIViewController::CreateView<TutorialDialogueView, UI::TutorialDialogueViewModel>(
        UI::TutorialDialogueViewModel("Tap anywhere", Position::MidMiddle, true, 1.5f));
    // Handles become false when their view is destroyed, so they can be tested after the closing
    // where a plain pointer could not.
    Engine::Handle<TutorialDialogueView> box(dismissable);
    Engine::Handle<TutorialDialogueView> plain(TutorialDialogueView::Create("I stay", Position::TopLeft));
    StepDt(8); // 0.5 s
    Press();
    StepDt(4);
    // The press came at about 0.5 s, before the 1.5 s were over. It is dropped and not remembered,
    // since the box is still open here and needs a new press later.
    EXPECT_TRUE(box && !box->Closing());
    StepDt(16); // past 1.5 s
    // The press is queued without its release, so the check below can tell which of the two closes
    // the box. By now some 1.8 s have passed.
    Engine::Input::QueuePointer(Engine::PointerPhase::Began, {10, 10});
    StepDt();
    // The press itself closes it, without waiting for the release.
    EXPECT_TRUE(!box || box->Closing());
    Engine::Input::QueuePointer(Engine::PointerPhase::Ended, {10, 10});
    StepDt(10);
    EXPECT_FALSE(box);
    EXPECT_TRUE(plain && !plain->Closing());
}

// ---- pointer ------------------------------------------------------------------------------------------

class TutorialPointerTest : public TutorialViewsTest {
protected:
    void SetUp() override {
        TutorialViewsTest::SetUp();
        // The pointer's place is found by projecting a world point, which needs a camera. It is
        // moved back along z so that the points used in these tests lie in front of it.
        m_Camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
        m_Camera->GetTransform().SetPosition({0, 0, -10});
    }
    static std::string State(TutorialPointerView* view) {
        return view->PointerAnimator()->GetCurrentAnimatorStateInfo(0).name;
    }
    static float Alpha(TutorialPointerView* view) { return view->PointerImage()->GetColor().a; }
    Engine::Camera* m_Camera = nullptr;
};

TEST_F(TutorialPointerTest, TheHandLandsOnTheProjectedWorldPointAndFadesIn) {
    TutorialPointerView* view = TutorialPointerView::Create({1.5f, -2.0f, 3.0f}, TutorialPointerView::PointType::Tappable);
    EXPECT_TRUE(view->PointerEnabled());
    // The depth of 3 is dropped and the point is projected at z = 0, as the expected value below
    // is too. In a perspective view another depth could land elsewhere on the screen.
    EXPECT_EQ(view->PositionTarget(), Engine::Vector2(1.5f, -2.0f));
    const Engine::Vector3 expected = m_Camera->WorldToScreenPoint({1.5f, -2.0f, 0});
    auto* root = view->Owner().GetComponent<Engine::UI::RectTransform>();
    // The anchored position is local to the view, so it is brought into screen space before it is
    // compared with the camera's result.
    const Engine::Vector2 screen = root->LocalToScreen(view->PointerTransform()->AnchoredPosition());
    EXPECT_NEAR(screen.x, expected.x, 0.5f);
    EXPECT_NEAR(screen.y, expected.y, 0.5f);
    EXPECT_FLOAT_EQ(Alpha(view), 0);
    // The fade is under way after 0.125 s and complete by 0.3125 s.
    StepDt(2);
    EXPECT_GT(Alpha(view), 0);
    EXPECT_LT(Alpha(view), 1);
    StepDt(3);
    EXPECT_FLOAT_EQ(Alpha(view), 1);
}

TEST_F(TutorialPointerTest, TheTypeChoosesTheLoopAndTakesEffectAtTheNextPlacement) {
    TutorialPointerView* tap = TutorialPointerView::Create({0, 0, 0}, TutorialPointerView::PointType::Tappable);
    TutorialPointerView* point = TutorialPointerView::Create({0, 0, 0}, TutorialPointerView::PointType::Pointable);
    StepDt();
    EXPECT_EQ(State(tap), TutorialPointerView::TAP_STATE);
    EXPECT_EQ(State(point), TutorialPointerView::POINT_STATE);
    // Setting the type only stores it. The running loop goes on until SetPositionTarget places the
    // hand again and picks the state, so the order of these two calls matters.
    tap->SetPointerType(TutorialPointerView::PointType::Pointable);
    StepDt();
    EXPECT_EQ(State(tap), TutorialPointerView::TAP_STATE);
    tap->SetPositionTarget({1, 1});
    StepDt();
    EXPECT_EQ(State(tap), TutorialPointerView::POINT_STATE);
}

TEST_F(TutorialPointerTest, ADelayedMoveWaitsTwoSecondsAndANewMoveOrADismissCancelsIt) {
    auto* view = UI::UIViewController::CreateView<TutorialPointerView>();
    EXPECT_FALSE(view->PointerEnabled());
    view->DelayedPositioning({1, 1});
    StepDt(16); // 1 s
    view->DelayedPositioning({2, 2}); // cancels the first
    // The first move would be due now. The hand is still hidden, so the second call replaced it
    // and started a wait of its own.
    StepDt(16); // 2 s since the first
    EXPECT_FALSE(view->PointerEnabled());
    // 17 frames after the 16 above make 33 since the second call, or 2.0625 s, just past its two
    // seconds.
    StepDt(17);
    EXPECT_TRUE(view->PointerEnabled());
    EXPECT_EQ(view->PositionTarget(), Engine::Vector2(2, 2));

    // A dismissal during a pending move cancels it and fades the hand out.
    view->DelayedPositioning(0.5f, {3, 3});
    view->StartCoroutine(view->Dismiss(0.25f));
    StepDt(2);
    EXPECT_LT(Alpha(view), 1);
    // Together 14 frames, or 0.875 s, which is past both the fade of 0.25 s and the move due at
    // 0.5 s. The target still being (2, 2) therefore proves that the move was cancelled and not
    // merely late.
    StepDt(12);
    EXPECT_FALSE(view->PointerEnabled());
    EXPECT_EQ(view->PositionTarget(), Engine::Vector2(2, 2));
    // On a hidden hand it ends at once.
    auto state = view->StartCoroutine(view->Dismiss(1));
    EXPECT_TRUE(state.Done());
    // A dismissed hand fades in again when placed next.
    view->SetPositionTarget({0, 0});
    // The alpha starts from 0 again, so a hand that was shown before does not pop up at full
    // strength.
    EXPECT_FLOAT_EQ(Alpha(view), 0);
}

TEST_F(TutorialPointerTest, FlipsAndTheAngleTurnTheHand) {
    TutorialPointerView* view = TutorialPointerView::Create({0, 0, 0}, TutorialPointerView::PointType::Pointable);
    Engine::Transform& hand = view->PointerTransform()->GetTransform();
    view->SetFlipX(true);
    EXPECT_EQ(hand.LocalScale(), Engine::Vector3(-1, 1, 1));
    view->SetFlipY(true);
    EXPECT_EQ(hand.LocalScale(), Engine::Vector3(-1, -1, 1));
    // Turning off one flip also undoes the other: from (-1, -1, 1) the scale returns to (1, 1, 1).
    // A caller that wants to keep the Y flip has to set it again afterwards.
    view->SetFlipX(false); // the whole scale goes back
    EXPECT_EQ(hand.LocalScale(), Engine::Vector3(1, 1, 1));
    view->SetAngle(0);
    // The hand is turned by the angle less 90 degrees, so 0 gives -90 and 90 gives 0. The expected
    // value goes through a quaternion as well, so both sides express the same turn in the same
    // way.
    const Engine::Quaternion expected = Engine::Quaternion::EulerZ(-90);
    EXPECT_NEAR(hand.LocalRotation().EulerAngles().z, expected.EulerAngles().z, 1e-3f);
    view->SetAngle(90);
    EXPECT_NEAR(std::fabs(hand.LocalRotation().EulerAngles().z), 0, 1e-3f);
}

// ---- lightbox -----------------------------------------------------------------------------------------

class LightboxTest : public TutorialViewsTest {
protected:
    void SetUp() override {
        TutorialViewsTest::SetUp();
        m_Screen = Engine::UI::RectTransform::Create("Screen", UI::UIViewController::CanvasTransform());
        m_Other = Engine::UI::RectTransform::Create("Other", m_Screen);
        m_Play = Engine::UI::RectTransform::Create("Play", m_Screen);
        m_Shop = Engine::UI::RectTransform::Create("Shop", m_Screen);
        // Moved off the centre, so that a lifted element losing its world place would show as a
        // changed position.
        m_Play->SetAnchoredPosition({120, 40});
    }
    Engine::UI::RectTransform *m_Screen = nullptr, *m_Other = nullptr, *m_Play = nullptr, *m_Shop = nullptr;
};

TEST_F(LightboxTest, LiftedElementsGoAboveTheDarkLayerAndBackToTheirScreenAfterTheFade) {
    const Engine::Vector3 where = m_Play->Position();
    // The list order becomes the drawing order: Shop is added first and Play last, so Play lies on
    // top.
    UILightboxView* box = UILightboxView::Create({&m_Shop->Owner(), &m_Play->Owner()});
    Engine::Handle<UILightboxView> handle(box);
    EXPECT_EQ(m_Play->Owner().Parent(), &box->Owner());
    EXPECT_EQ(m_Shop->Owner().Parent(), &box->Owner());
    // After the dark layer, so drawn above it; the world place kept.
    const auto& children = box->Owner().Children();
    EXPECT_EQ(children.back(), &m_Play->Owner());
    EXPECT_EQ(children[children.size() - 2], &m_Shop->Owner());
    EXPECT_NEAR(m_Play->Position().x, where.x, 1e-3f);
    EXPECT_TRUE(box->Owner().GetComponent<UI::Animation::UILightboxViewAnimator>()->EntryAnimationComplete());
    StepDt();
    EXPECT_TRUE(box->Owner().GetComponent<Engine::UI::CanvasGroup>()->interactable);

    box->Close();
    // The fade is half done, and the elements still belong to the lightbox. Giving them back now
    // would make them drop behind the dark layer while it is still visible.
    StepDt(2);
    auto* group = box->Owner().GetComponent<Engine::UI::CanvasGroup>();
    EXPECT_LT(group->Alpha(), 1);
    EXPECT_GT(group->Alpha(), 0);
    EXPECT_EQ(m_Play->Owner().Parent(), &box->Owner());
    StepDt(4);
    // The lightbox is destroyed by now, so box must not be used below; only the handle may be
    // asked.
    EXPECT_FALSE(handle);
    EXPECT_EQ(m_Play->Owner().Parent(), &m_Screen->Owner());
    EXPECT_EQ(m_Shop->Owner().Parent(), &m_Screen->Owner());
    // Elements are added at the end of their old parent in the order they were lifted. The
    // children were Other, Play, Shop and are now Other, Shop, Play, so the former order among
    // siblings is not restored.
    EXPECT_EQ(m_Screen->Owner().Children().back(), &m_Play->Owner());
    EXPECT_NEAR(m_Play->Position().x, where.x, 1e-3f);
}

TEST_F(LightboxTest, AnElementDestroyedMeanwhileIsReportedAndTheOthersStillGoBack) {
    UILightboxView* box = UILightboxView::Create({&m_Play->Owner(), &m_Shop->Owner()});
    Engine::SceneObject::Destroy(&m_Play->Owner());
    StepDt();
    UI::UIViewController::UnloadViewImmediate(box);
    // The object is already gone when this is logged, so its name must have been kept from the
    // time it was lifted.
    EXPECT_TRUE(Engine::Log::Contains("<color=yellow>LightboxElement: Play instance is longer referenced. Parent "
                                      "relationship cannot be restored without reference</color>"));
    EXPECT_EQ(m_Shop->Owner().Parent(), &m_Screen->Owner());
}

TEST_F(LightboxTest, WithoutReleaseTheLiftedElementsGoWithTheLightbox) {
    UILightboxView* box = UILightboxView::Create({&m_Play->Owner()});
    // Taken before closing, because the element is destroyed with its new parent and m_Play
    // dangles from then on.
    Engine::Handle<Engine::SceneObject> play(&m_Play->Owner());
    box->SetReleaseElementsOnClose(false);
    box->Close();
    StepDt(6);
    EXPECT_FALSE(play);
    // Other and Shop remain of the three children, as Play was not given back.
    EXPECT_EQ(m_Screen->Owner().Children().size(), 2u);
}

} // namespace
} // namespace Velmora::Tests
