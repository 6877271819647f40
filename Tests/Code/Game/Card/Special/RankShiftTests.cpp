#include "Code/Game/Card/Kinds/RankShiftRankCard.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Game/Card/Special/RankShiftBehaviour.h"
#include "Code/Game/Card/Special/TwoHitpointBehaviour.h"
#include "Tests/Code/Game/Card/Special/SpecialScenarioSupport.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;

class RankShiftTest : public SpecialScenario {
protected:
    static std::shared_ptr<const Data::Card::CardModel> Shift(CardRank rank, int direction, float x, float y,
                                                              std::vector<Data::Card::CardBehaviourType> behaviours = {}) {
        auto record = std::make_shared<Data::Card::RankShiftRankCardModel>(Data::Card::CardFace::From(CardSuit::Spades, rank));
        record->SetShiftDirection(direction);
        record->SetPosition({x, y});
        record->SetBehaviours(behaviours);
        return record;
    }
    Game::RankShiftRankCard* ShiftCard(int i) { return dynamic_cast<Game::RankShiftRankCard*>(BoardCard(i)); }
    void Draw() {
        Table.Rack->WithdrawTopCard();
        Idle();
    }
};

TEST_F(RankShiftTest, PlainDrawsShiftRevealedCardsWildDrawsDoNotAndUndoShiftsOnlyWhatWasShifted) {
    BuildSpecial({Shift(CardRank::King, 1, -2, 0), Shift(CardRank::Ace, -1, 2, 0), Shift(CardRank::Nine, 1, 0, 2),
                  Rank(CardSuit::Clubs, CardRank::Two, 0, 2.3f)},
                 {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Hearts, CardRank::Jack), Wild(),
                  Rank(CardSuit::Hearts, CardRank::Three)});
    auto* king = ShiftCard(0);
    auto* ace = ShiftCard(1);
    auto* covered = ShiftCard(2);
    ASSERT_NE(king->Behaviours().OfType<Game::Card::RankShiftBehaviour>(), nullptr);
    Draw();
    // King wraps to Ace, Ace wraps to King; the face-down Nine stays.
    EXPECT_EQ(king->Rank(), CardRank::Ace);
    EXPECT_EQ(ace->Rank(), CardRank::King);
    EXPECT_EQ(covered->Rank(), CardRank::Nine);
    Draw();  // the wild card
    EXPECT_EQ(king->Rank(), CardRank::Ace);
    EXPECT_EQ(ace->Rank(), CardRank::King);

    Game::Undo::UndoHandler::PerformUndo();  // the wild draw: nothing moves back
    Idle();
    EXPECT_EQ(king->Rank(), CardRank::Ace);
    Game::Undo::UndoHandler::PerformUndo();  // the plain draw
    Idle();
    EXPECT_EQ(king->Rank(), CardRank::King);
    EXPECT_EQ(ace->Rank(), CardRank::Ace);
    EXPECT_EQ(covered->Rank(), CardRank::Nine);
}

TEST_F(RankShiftTest, AClearedCardNoLongerShiftsOnClearsAndATickingClearShiftsTheOthers) {
    // Pile Five of Hearts; a Six shifting up and a Four (plain) on the board.
    BuildSpecial({Shift(CardRank::Six, 1, -2, 0), Rank(CardSuit::Clubs, CardRank::Four, 2, 0), Shift(CardRank::Ten, 1, 0, 2)},
                 {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Hearts, CardRank::Jack)});
    auto* six = ShiftCard(0);
    auto* ten = ShiftCard(2);
    Tools::TableFixtureDriver::Tap(*six);
    Idle();
    auto* behaviour = six->Behaviours().OfType<Game::Card::RankShiftBehaviour>();
    EXPECT_TRUE(behaviour->Cleared());
    EXPECT_EQ(six->Rank(), CardRank::Six);
    EXPECT_EQ(ten->Rank(), CardRank::Jack);
    Game::Undo::UndoHandler::PerformUndo();
    Idle();
    EXPECT_FALSE(behaviour->Cleared());
    EXPECT_EQ(ten->Rank(), CardRank::Ten);
}

TEST_F(RankShiftTest, ARopedRankShiftCardCountsAsClearedOnlyWhenItLeavesTheBoard) {
    // Pile Five of Hearts; a roped Six shifting up, a Four and a Three on the board.
    BuildSpecial({Shift(CardRank::Six, 1, -2, 0, {Data::Card::CardBehaviourType::TwoHitpoints}), Rank(CardSuit::Clubs, CardRank::Four, 2, 0),
                  Rank(CardSuit::Clubs, CardRank::Three, 0, 2)},
                 {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Hearts, CardRank::Seven), Rank(CardSuit::Hearts, CardRank::Jack)});
    auto* six = ShiftCard(0);
    auto* behaviour = six->Behaviours().OfType<Game::Card::RankShiftBehaviour>();
    Tools::TableFixtureDriver::Tap(*six);  // the hit: the Five is spent, the Seven drawn for free
    Idle();
    ASSERT_TRUE(Table.Board->Contains(*six));
    EXPECT_FALSE(behaviour->Cleared());
    // The free draw was silent: no shift, and its undo shifts nothing back.
    EXPECT_EQ(six->Rank(), CardRank::Six);
    Tools::TableFixtureDriver::Tap(*six);  // Six onto the Seven: a real clear
    Idle();
    EXPECT_TRUE(behaviour->Cleared());
    Game::Undo::UndoHandler::PerformUndo();
    Idle();
    Game::Undo::UndoHandler::PerformUndo();  // the hit with its free draw
    Idle();
    EXPECT_EQ(six->Rank(), CardRank::Six);
    EXPECT_FALSE(behaviour->Cleared());
}

// A destroyed rank-shift behaviour stayed subscribed to the rack's withdraw event, and the next draw called
// into the freed behaviour (every bonus level that followed a double start crashed within seconds).
TEST_F(RankShiftTest, ABehaviourDestroyedBeforeTheRackWithdrawsIsNotCalled) {
    BuildSpecial({Shift(CardRank::King, 1, -2, 0), Shift(CardRank::Five, 1, 2, 0), Rank(CardSuit::Clubs, CardRank::Two, 0, 2.3f)},
                 {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Hearts, CardRank::Jack),
                  Rank(CardSuit::Hearts, CardRank::Three)});
    auto* king = ShiftCard(0);
    auto* five = ShiftCard(1);
    auto* gone = king->Behaviours().OfType<Game::Card::RankShiftBehaviour>();
    ASSERT_NE(gone, nullptr);
    Engine::SceneObject::Destroy(gone);
    Step();
    Draw();
    EXPECT_EQ(king->Rank(), CardRank::King);
    EXPECT_EQ(five->Rank(), CardRank::Six); // the live one still shifts
    Game::Undo::UndoHandler::PerformUndo();
    Idle();
    EXPECT_EQ(five->Rank(), CardRank::Five);
    EXPECT_EQ(king->Rank(), CardRank::King);
}

} // namespace
} // namespace Velmora::Tests
