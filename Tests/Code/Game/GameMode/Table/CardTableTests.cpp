#include <gtest/gtest.h>

#include "Code/Game/Card/Kinds/ExtraCard.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Game/Card/Special/ExtraCardRevealBehaviour.h"
#include "Code/Game/GameMode/Table/CardTable.h"
#include "Engine/Log/Log.h"
#include "Tests/Code/Game/Card/TableScenarioSupport.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;
using Game::CardTable;

class CardTableTest : public TableScenario {
protected:
    // Steps until the table takes a move again.
    bool Settle() { return StepUntil([&] { return Table.Ready(); }, 2000, DT); }
};

TEST_F(CardTableTest, TheBuilderWiresEveryPartAndRefusesASecondTableOnOneRoot) {
    auto extra = std::make_shared<Data::Card::ExtraCardModel>();
    extra->SetPosition({2, 0});
    Build({extra, Rank(CardSuit::Clubs, CardRank::Six, 2, 0.3f)}, {Rank(CardSuit::Hearts, CardRank::Five)});
    CardTable& table = *Table.Cards;
    ASSERT_NE(table.Board(), nullptr);
    ASSERT_NE(table.Rack(), nullptr);
    ASSERT_NE(table.Cleared(), nullptr);
    ASSERT_NE(table.Discard(), nullptr);
    ASSERT_NE(table.Provider(), nullptr);
    ASSERT_NE(table.Camera(), nullptr);
    ASSERT_NE(table.ExtraReveal(), nullptr);
    EXPECT_EQ(table.ExtraReveal()->Rack(), table.Rack());
    EXPECT_EQ(table.Provider()->Board(), table.Board());
    // Every card of the level lives under the table's root.
    for (const auto& h : table.Layout()->RackedCards()) EXPECT_TRUE(h->Owner().IsChildOf(&table.Owner()));
    for (const auto& h : table.Layout()->BoardCards()) EXPECT_TRUE(h->Owner().IsChildOf(&table.Owner()));

    EXPECT_EQ(CardTable::Build(table.Owner(), *Level), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("already holds a level's table", Engine::LogLevel::Error));
}

TEST_F(CardTableTest, AHeadlessPlayerTapsDrawsUndoesAndReadsTheTable) {
    // Five on the pile; a Six covers a Seven; a King lies apart; the rack holds an Eight, then a Queen.
    Build({Rank(CardSuit::Hearts, CardRank::Seven, -2, 0), Rank(CardSuit::Clubs, CardRank::Six, -2, 0.3f),
           Rank(CardSuit::Spades, CardRank::King, 2, 0)},
          {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Diamonds, CardRank::Eight), Rank(CardSuit::Diamonds, CardRank::Queen)});
    CardTable& table = *Table.Cards;
    EXPECT_FALSE(table.Ready());
    Table.Begin();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(CardTable::Undo()); // the settlement's draw is no move

    // The covered Seven takes no taps; of the two free cards only the Six fits the Five.
    std::vector<Game::CardEntity*> tappable = table.TappableBoardCards();
    ASSERT_EQ(tappable.size(), 2u);
    EXPECT_EQ(tappable[0], BoardCard(1));
    EXPECT_EQ(tappable[1], BoardCard(2));
    EXPECT_TRUE(CardTable::Clearable(*BoardCard(1)));
    EXPECT_FALSE(CardTable::Clearable(*BoardCard(2)));

    ASSERT_TRUE(CardTable::Tap(*BoardCard(2))); // refused: a wiggle, nothing else
    ASSERT_TRUE(Settle());
    EXPECT_EQ(table.Board()->CardCount(), 3);
    ASSERT_TRUE(CardTable::Tap(*BoardCard(1)));
    EXPECT_FALSE(table.Ready());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(CardTable::Tap(*BoardCard(0))); // the Seven, uncovered now
    ASSERT_TRUE(Settle());
    EXPECT_EQ(table.Board()->CardCount(), 1);
    EXPECT_EQ(table.TappableBoardCards().size(), 1u);

    // Nothing fits: draw the Eight, take the draw back, draw again.
    ASSERT_TRUE(table.DrawFromRack());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(table.Rack()->CardCount(), 1);
    ASSERT_TRUE(CardTable::Undo());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(table.Rack()->CardCount(), 2);
    ASSERT_TRUE(table.DrawFromRack());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(table.Won());
    ASSERT_TRUE(table.DrawFromRack()); // the Queen, and the King goes on it
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(CardTable::Tap(*BoardCard(2)));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(table.Won());
    EXPECT_FALSE(table.DrawFromRack());

    const std::string text = table.Describe();
    EXPECT_NE(text.find("board:\nrack:\ncleared:\n"), std::string::npos) << text;
    EXPECT_NE(text.find("RankCard(rank: King, suit: Spades)"), std::string::npos) << text;
}

} // namespace
} // namespace Velmora::Tests
