// Introductions on a dealt table: the side-scrolling one (its level plays it in the side-scrolling mode), and
// what any introduction does when the table goes from under it.
#include <gtest/gtest.h>

#include "Code/App/ViewsSetup.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Tutorial/TutorialRoutineBehaviour.h"
#include "Code/Tutorial/TutorialRoutineBoardIntroduction.h"
#include "Code/Tutorial/TutorialRoutineSidescrollingGameModeIntroduction.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Code/Game/Card/TableScenarioSupport.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;
using Game::Tutorial::TutorialRoutineSidescrollingGameModeIntroduction;

// Runs a tutorial routine directly on a dealt table, with no level road and no chooser. Each test
// that plays one builds the table, lets the routine resolve its pieces from the driver's owner,
// then starts its coroutine on a bare host object. The fixture therefore has to supply what the
// routine would otherwise find running: preferences, the animation system and a view controller.
class IntroductionTableTest : public TableScenario {
protected:
    // The preferences are opened in memory, so a completion key written by one test never reaches
    // stored settings. The old view controller is reset before a new one is added, and the
    // templates are set on it before a routine asks for a pointer or dialogue.
    void SetUp() override {
        TableScenario::SetUp();
        Engine::Prefs::OpenInMemory();
        Engine::AnimationSystem::Install();
        UI::UIViewController::ResetForTests();
        RegisterViews();
        auto* root = Engine::SceneObject::Create("UIViewController");
        root->AddComponent<Engine::UI::Canvas>();
        root->AddComponent<UI::UIViewController>()->SetViewTemplates(GameViewTemplates());
    }
    // The table goes first, while the view controller and preferences still exist. Tweens are
    // killed because they live in a global system and could outlast the views they move.
    void TearDown() override {
        TableScenario::TearDown();
        UI::UIViewController::ResetForTests();
        Engine::TweenSystem::KillAll();
        Engine::Prefs::Close();
    }
    // The press and the release each get their own frame, so one tap advances the clock by two
    // frames.
    static void Tap() {
        Engine::Input::QueuePointer(Engine::PointerPhase::Began, {20, 20});
        Step(1, DT);
        Engine::Input::QueuePointer(Engine::PointerPhase::Ended, {20, 20});
        Step(1, DT);
    }
    // Adding a half before the cast rounds to the nearest frame: a quotient of 29.9999 gives 30,
    // where plain truncation would give 29. This holds for non-negative times only.
    static int Frames(float seconds) { return static_cast<int>(seconds / DT + 0.5f); }
};

TEST_F(IntroductionTableTest, ItIsChosenForSideScrollingLevelsOnly) {
    auto level = Data::LevelDataObject::Create({}, {});
    Game::GameModeContents contents(level);
    TutorialRoutineSidescrollingGameModeIntroduction routine;
    EXPECT_FALSE(routine.Trigger().TutorialAvailableForInvokation(contents));
    // The contents object was built before this change, so the second answer also shows that the
    // trigger sees the level's current type.
    level->SetLevelType(Data::LevelType::SideScrolling);
    EXPECT_TRUE(routine.Trigger().TutorialAvailableForInvokation(contents));
}

TEST_F(IntroductionTableTest, ItPointsAtTheLeftmostCardAndCompletesOnTheFirstTapAfterItsDelay) {
    // Two cards share the smallest x; the earlier in board order is pointed at.
    BuildAndSettle({Rank(CardSuit::Hearts, CardRank::Nine, 1, 0), Rank(CardSuit::Clubs, CardRank::Six, -3, 0.4f),
                    Rank(CardSuit::Spades, CardRank::Two, -3, -0.4f), Rank(CardSuit::Hearts, CardRank::King, 3, 0)},
                   {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Diamonds, CardRank::Eight)});
    auto routine = std::make_shared<TutorialRoutineSidescrollingGameModeIntroduction>();
    ASSERT_TRUE(routine->ResolveFrom(Table.Driver->Owner()));
    Game::CardEntity* target = nullptr;
    ASSERT_TRUE(routine->ResolvePointerTarget(target));
    // Index 1 is the six of clubs, dealt before the two of spades at the same x of -3.
    EXPECT_EQ(target, (*Table.Board)[1]);
    // The board's world position plus the card's local position plus the offset.
    const Engine::Vector3 board = Table.Board->GetTransform().Position();
    const Engine::Vector3 local = target->GetTransform().LocalPosition();
    // With the board at the origin and the card at local (-3, 0.4), this would be (-2.65, 0.05).
    EXPECT_EQ(routine->PointerTargetFor(*target), Engine::Vector2(board.x + local.x + 0.35f, board.y + local.y - 0.35f));

    auto* host = Engine::SceneObject::Create("Host")->AddComponent<Game::Tutorial::TutorialRoutineBehaviour>();
    // The coroutine runs up to its first wait inside this call, which is why both views can be
    // checked before any frame is stepped.
    auto running = host->StartCoroutine(routine->Routine());
    ASSERT_NE(routine->PointerView(), nullptr);
    ASSERT_NE(routine->DialogueView(), nullptr);
    EXPECT_TRUE(routine->PointerView()->PointerEnabled());
    EXPECT_EQ(routine->PointerView()->PositionTarget(), routine->PointerTargetFor(*target));
    // A tap before the delay (1 s) counts for nothing.
    Step(Frames(0.5f), DT);
    Tap();
    // Together with the first wait and the tap this passes 1.1 seconds, beyond the delay. The
    // routine still running shows that the early tap was not remembered and that time alone does
    // not end it.
    Step(Frames(0.6f), DT);
    EXPECT_TRUE(running.Running());
    EXPECT_FALSE(routine->Completed());
    Tap();
    EXPECT_FALSE(running.Running());
    EXPECT_TRUE(routine->Completed());
    EXPECT_EQ(Engine::Prefs::GetInt("Side Scrolling Introduction.Completed"), 1);
    EXPECT_EQ(routine->PointerView(), nullptr);
    EXPECT_EQ(routine->DialogueView(), nullptr);
}

TEST_F(IntroductionTableTest, OnAnEmptyBoardItEndsAtOnceWithoutCompletingOrOpeningAnything) {
    BuildAndSettle({}, {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Diamonds, CardRank::Eight)});
    auto routine = std::make_shared<TutorialRoutineSidescrollingGameModeIntroduction>();
    ASSERT_TRUE(routine->ResolveFrom(Table.Driver->Owner()));
    auto* host = Engine::SceneObject::Create("Host")->AddComponent<Game::Tutorial::TutorialRoutineBehaviour>();
    auto running = host->StartCoroutine(routine->Routine());
    // No frame has been stepped, so the routine must have finished inside StartCoroutine.
    EXPECT_FALSE(running.Running());
    EXPECT_FALSE(routine->Completed());
    EXPECT_EQ(routine->PointerView(), nullptr);
    EXPECT_EQ(Engine::SceneManager::FindComponent<UI::TutorialDialogueView>(true), nullptr);
}

// The pile it waits on destroyed (the level torn down without a cancel): the routine ends, puts its views
// away and records nothing.
TEST_F(IntroductionTableTest, ADestroyedPileEndsTheBoardIntroductionWithoutCompletingIt) {
    // The six is next in rank to the five and the king is not, so the hand has one card to point
    // at.
    BuildAndSettle({Rank(CardSuit::Hearts, CardRank::Six, -1, 0), Rank(CardSuit::Clubs, CardRank::King, 1, 0)},
                   {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Diamonds, CardRank::Eight)});
    auto routine = std::make_shared<Game::Tutorial::TutorialRoutineBoardIntroduction>();
    ASSERT_TRUE(routine->ResolveFrom(Table.Driver->Owner()));
    auto* host = Engine::SceneObject::Create("Host")->AddComponent<Game::Tutorial::TutorialRoutineBehaviour>();
    auto running = host->StartCoroutine(routine->Routine());
    Step(Frames(3), DT);
    ASSERT_NE(routine->PointerView(), nullptr);
    EXPECT_TRUE(routine->PointerView()->PointerEnabled());
    // Table.Cleared must not be used after this. The frames that follow give the waiting routine a
    // chance to notice the loss.
    Engine::SceneObject::Destroy(&Table.Cleared->Owner());
    Step(3, DT);
    EXPECT_FALSE(running.Running());
    EXPECT_FALSE(routine->Completed());
    // Checks for the key itself, so even a stored zero would fail.
    EXPECT_FALSE(Engine::Prefs::HasKey("Board Withdraw Introduction.Completed"));
    EXPECT_EQ(routine->PointerView(), nullptr);
    EXPECT_EQ(routine->DialogueView(), nullptr);
}

} // namespace
} // namespace Velmora::Tests
