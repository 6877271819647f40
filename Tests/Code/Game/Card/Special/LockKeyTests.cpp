/*
 * Plays the key and lock cards on a dealt table. A tap on the key must carry it to the lock and
 * discard both cards within one undo step, while a covered lock must refuse it and leave both on
 * the board. The fixture adds only a check for a wiggle animation to SpecialScenario, which deals
 * the table and counts the board clears. The spin test calls one static function and needs no
 * table.
 */
#include "Code/Game/Card/Animation/CardEntityAnimator.h"
#include "Code/Game/Card/Animation/CardWiggleAnimation.h"
#include "Code/Game/Card/Kinds/KeyCard.h"
#include "Code/Game/Card/Kinds/LockCard.h"
#include "Code/Game/Card/Special/LockKeyClearBehaviour.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Input/ExtendedInputModule.h"
#include "Tests/Code/Game/Card/Special/SpecialScenarioSupport.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;
using KeyModel = Data::Card::KeyCardModel;
using LockModel = Data::Card::LockCardModel;

class LockKeyTest : public SpecialScenario {
protected:
    // Tells a wiggle from the card's other animations by its dynamic type. Callers ask a few steps
    // after the tap, before Idle() lets the table come to rest.
    static bool Wiggling(Game::CardEntity& card) {
        for (auto& a : Game::CardEntityAnimator::Of(card).Animations())
            if (dynamic_cast<Game::CardWiggleAnimation*>(a.get())) return true;
        return false;
    }
};

TEST_F(LockKeyTest, TheKeyFliesOntoTheLockBothAreDiscardedWithoutScoreAndOneUndoReturnsBoth) {
    BuildSpecial({Plain<KeyModel>(-2, 0, 20), Plain<LockModel>(2, 0), Rank(CardSuit::Clubs, CardRank::Nine, 0, 2)},
                 {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Hearts, CardRank::Two)});
    Game::CardEntity* key = BoardCard(0);
    Game::CardEntity* lock = BoardCard(1);
    ASSERT_TRUE(key->HasInput());
    // Later checks compare against this count, so they hold whatever number of steps the deal left
    // on the stack.
    int stepsBefore = UndoSteps();
    Tools::TableFixtureDriver::Tap(*key);
    Step(3, DT);
    EXPECT_FALSE(UI::Input::ExtendedInputModule::IsInputEnabled());
    // Mid-flight the key is above the straight line between the cards (the arc's control point).
    Step(30, DT);
    // Both cards lie at y 0, so a straight flight would stay there. After 33 steps of 0.01 s the
    // key must be more than 0.5 above that line.
    EXPECT_GT(key->GetTransform().Position().y, 0.5f);
    Idle();
    // Idle() waits for withdraws, draws and undo but does not look at the input lock, so that gets
    // its own wait.
    StepUntil([] { return UI::Input::ExtendedInputModule::IsInputEnabled(); }, 500, DT);
    EXPECT_EQ(BoardClears, 0);
    EXPECT_FALSE(Table.Board->Contains(*key));
    EXPECT_FALSE(Table.Board->Contains(*lock));
    EXPECT_TRUE(Discard->Contains(*key));
    EXPECT_TRUE(Discard->Contains(*lock));
    ASSERT_EQ(UndoSteps(), stepsBefore + 1);
    EXPECT_EQ(TopStep(), "lock/key clear behaviour");

    Game::Undo::UndoHandler::PerformUndo();
    Idle();
    EXPECT_TRUE(Table.Board->Contains(*key));
    EXPECT_TRUE(Table.Board->Contains(*lock));
    EXPECT_EQ(Discard->CardCount(), 0);
    EXPECT_NEAR(key->GetTransform().Position().x, -2, 1e-3f);
    EXPECT_NEAR(lock->GetTransform().Position().x, 2, 1e-3f);
    EXPECT_FLOAT_EQ(key->CardRenderer()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(lock->CardRenderer()->Alpha(), 1.0f);
    EXPECT_EQ(UndoSteps(), stepsBefore);
}

TEST_F(LockKeyTest, ACoveredLockRefusesTheKeyWithAWiggleAndTheLogLine) {
    // The Nine at (2, 0.3) overlaps the lock at (2, 0) and covers it, while the key stays free to
    // tap.
    BuildSpecial({Plain<KeyModel>(-2, 0), Plain<LockModel>(2, 0), Rank(CardSuit::Clubs, CardRank::Nine, 2, 0.3f)},
                 {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Hearts, CardRank::Two)});
    Game::CardEntity* key = BoardCard(0);
    Game::CardEntity* lock = BoardCard(1);
    Engine::Log::ClearCaptured();
    int plays = Invalid.Plays;
    Tools::TableFixtureDriver::Tap(*key);
    Step(2, DT);
    EXPECT_TRUE(Engine::Log::Contains("failed to resolve Lock/Key card instances for given card: " + key->Owner().Name()));
    EXPECT_TRUE(Wiggling(*key));
    EXPECT_EQ(Invalid.Plays, plays + 1);
    Idle();
    EXPECT_TRUE(Table.Board->Contains(*key));
    EXPECT_TRUE(Table.Board->Contains(*lock));
}

TEST(LockKeySpin, TheKeyTurnsTowardTheLocksSide) {
    // A larger first argument gives 1. Equal arguments share the result of the smaller case, -1,
    // so the key still gets a direction when both values match.
    EXPECT_EQ(Game::LockKeyClearBehaviour::SpinDirection(1, -1), 1.0f);
    EXPECT_EQ(Game::LockKeyClearBehaviour::SpinDirection(-1, 1), -1.0f);
    EXPECT_EQ(Game::LockKeyClearBehaviour::SpinDirection(0.5f, 0.5f), -1.0f);
}

} // namespace
} // namespace Velmora::Tests
