/*
 * Draws a tornado card from the rack and checks which board cards it takes. WithdrawTopCard()
 * starts it and the rack reports Drawing() until it is done, so the tests wait for that before
 * they read the board, the clear counts and the undo stack. One test mixes targets with cards that
 * must stay, and the other has no target at all.
 */
#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Code/Game/Card/Kinds/RankShiftRankCard.h"
#include "Code/Game/Card/Kinds/TornadoCard.h"
#include "Code/Data/Card/ColorCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Code/Data/Card/TornadoCardCardModel.h"
#include "Code/Input/ExtendedInputModule.h"
#include "Engine/Core/Transform.h"
#include "Tests/Code/Game/Card/Special/SpecialScenarioSupport.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;

class TornadoTest : public SpecialScenario {};

TEST_F(TornadoTest, ATornadoClearsEveryUncoveredTargetLeavesTheRestAndOneUndoRestoresAll) {
    auto shift = std::make_shared<Data::Card::RankShiftRankCardModel>(Data::Card::CardFace::From(CardSuit::Spades, CardRank::Nine));
    shift->SetPosition({-3, 3});
    BuildSpecial({Rank(CardSuit::Clubs, CardRank::Six, -2, 0), Plain<Data::Card::MegaCardModel>(2, 0),
                  Plain<Data::Card::SuitCardModel>(-2, -1.5f), Plain<Data::Card::ColorCardModel>(2, -1.5f),
                  Rank(CardSuit::Clubs, CardRank::King, 0, 2), Rank(CardSuit::Clubs, CardRank::Queen, 0, 2.3f), shift,
                  Wild(3, 3), Plain<Data::Card::KeyCardModel>(-3, 5), Plain<Data::Card::LockCardModel>(3, 5),
                  Rank(CardSuit::Clubs, CardRank::Eight, 0, -3, 0, {Data::Card::CardBehaviourType::TwoHitpoints})},
                 {Rank(CardSuit::Hearts, CardRank::Five), Plain<Data::Card::TornadoCardCardModel>(0, 0),
                  Rank(CardSuit::Hearts, CardRank::Two)});
    // Indices follow the board list above: Six, mega, suit and colour card, and the Queen. The
    // Queen counts because she lies on top of the King and is not covered herself.
    std::vector<Game::CardEntity*> targets{BoardCard(0), BoardCard(1), BoardCard(2), BoardCard(3), BoardCard(5)};
    // These stay although nothing covers them: the rank-shift Nine, the wild card, the key, the
    // lock and the roped Eight. A card's kind or its rope can therefore rule it out, not just its
    // cover.
    std::vector<Game::CardEntity*> stay{BoardCard(6), BoardCard(7), BoardCard(8), BoardCard(9), BoardCard(10)};
    // The King at (0, 2) lies under the Queen at (0, 2.3). It belongs to neither list because its
    // state changes during the draw.
    Game::CardEntity* covered = BoardCard(4);
    auto* shifting = dynamic_cast<Game::RankShiftRankCard*>(BoardCard(6));
    // The Five opened the pile, which leaves the tornado on top of the rack.
    Game::CardEntity* tornado = Table.Rack->First();
    ASSERT_NE(dynamic_cast<Game::TornadoCard*>(tornado), nullptr);
    int boardCount = Table.Board->CardCount();
    int steps = UndoSteps();
    int clears = Table.Driver->Clears;

    Table.Rack->WithdrawTopCard();
    Step(5, DT);
    // Input is locked while the tornado works, so no tap can cut into its clears.
    EXPECT_FALSE(UI::Input::ExtendedInputModule::IsInputEnabled());
    ASSERT_TRUE(StepUntil([&] { return !Table.Rack->Drawing(); }, 1000, DT));
    Idle();
    EXPECT_TRUE(UI::Input::ExtendedInputModule::IsInputEnabled());
    for (auto* card : targets) {
        EXPECT_FALSE(Table.Board->Contains(*card)) << card->ToString();
        // Cleared cards are switched off, not destroyed. The undo below brings back the same
        // objects, so these pointers stay usable.
        EXPECT_FALSE(card->Owner().ActiveSelf());
    }
    for (auto* card : stay) EXPECT_TRUE(Table.Board->Contains(*card)) << card->ToString();
    EXPECT_TRUE(Table.Board->Contains(*covered));
    // The driver's count and the BoardClear events must agree: one for each of the five targets.
    EXPECT_EQ(Table.Driver->Clears, clears + 5);
    EXPECT_EQ(BoardClears, 5);
    // The King uncovered by the Queen's departure is revealed, not cleared.
    Game::Card::RevealableBehaviour* face = nullptr;
    ASSERT_TRUE(covered->Revealable(face));
    EXPECT_TRUE(face->Revealed());
    // A tornado draw is no move for the rank-shift card.
    EXPECT_EQ(shifting->Rank(), CardRank::Nine);
    // Fails only if the tornado is both active and still in the rack; being switched off or having
    // left the rack is enough.
    EXPECT_FALSE(tornado->Owner().ActiveSelf() && Table.Rack->Contains(*tornado));
    // The draw and its five clears share one step, so a single undo takes them all back.
    ASSERT_EQ(UndoSteps(), steps + 1);
    EXPECT_EQ(TopStep(), "rack withdraw");

    Game::Undo::UndoHandler::PerformUndo();
    Idle();
    for (auto* card : targets) {
        EXPECT_TRUE(Table.Board->Contains(*card)) << card->ToString();
        EXPECT_TRUE(card->Owner().ActiveSelf());
    }
    EXPECT_EQ(Table.Board->CardCount(), boardCount);
    EXPECT_TRUE(Table.Rack->Contains(*tornado));
    EXPECT_EQ(Table.Rack->First(), tornado);
    EXPECT_EQ(shifting->Rank(), CardRank::Nine);
}

TEST_F(TornadoTest, ATornadoOverABoardWithoutTargetsSpinsAwayAloneAndEnds) {
    // A wild card is no target, so no clear can bring the draw to its end here. The wait below
    // shows that Drawing() still falls back to false.
    BuildSpecial({Wild(0, 0)}, {Rank(CardSuit::Hearts, CardRank::Five), Plain<Data::Card::TornadoCardCardModel>(0, 0)});
    Table.Rack->WithdrawTopCard();
    ASSERT_TRUE(StepUntil([&] { return !Table.Rack->Drawing(); }, 1000, DT));
    Idle();
    EXPECT_EQ(BoardClears, 0);
    EXPECT_EQ(Table.Board->CardCount(), 1);
    EXPECT_TRUE(UI::Input::ExtendedInputModule::IsInputEnabled());
}

} // namespace
} // namespace Velmora::Tests
