#include <gtest/gtest.h>

#include "Code/Data/ProgressionData.h"
#include "Code/Game/Card/Kinds/ExtraCard.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Game/Counters/ScoreCounter.h"
#include "Code/Game/GameMode/Table/CardTable.h"
#include "Engine/Log/Log.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;

// Extra cards played through the game's own session: the hub's play button, the main game mode as the
// program registers it, its table and settlement.
class ExtraCardSession : public SessionFixture {
protected:
    static std::shared_ptr<const Data::Card::CardModel> Extra(int count, float x, float y) {
        auto record = std::make_shared<Data::Card::ExtraCardModel>();
        record->SetPosition({x, y});
        record->SetCardCount(count);
        return record;
    }
    static std::shared_ptr<const Data::Card::CardModel> Wild(float x, float y) {
        auto record = std::make_shared<Data::Card::WildCardModel>();
        record->SetPosition({x, y});
        return record;
    }
    static std::shared_ptr<const Data::Card::CardModel> RankAt(CardRank rank, CardSuit suit, float x, float y) {
        auto record = std::make_shared<Data::Card::RankCardModel>(Data::Card::CardFace::From(suit, rank));
        record->SetPosition({x, y});
        return record;
    }
    // Level 1: a Five and a Queen lie free; a Six covers an extra card of two. Level 2: a wild card covers an
    // extra card of three; a Queen lies free. Both start on a Four from the rack, with a King behind it.
    std::shared_ptr<Velmora::LevelDatabase> MakeSessionLevels() override {
        auto db = std::make_shared<Velmora::LevelDatabase>("ExtraLevels");
        auto rack = [] { return Data::LevelDataObject::CardModelList{Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Spades)}; };
        auto first = Data::LevelDataObject::Create({RankAt(CardRank::Five, CardSuit::Hearts, -2, 0.5f), Extra(2, 2, 0.5f),
                                                    RankAt(CardRank::Six, CardSuit::Clubs, 2, 0.8f),
                                                    RankAt(CardRank::Queen, CardSuit::Diamonds, 0, 0.5f)},
                                                   rack());
        auto second = Data::LevelDataObject::Create(
            {Extra(3, 0, 0.5f), Wild(0, 0.8f), RankAt(CardRank::Queen, CardSuit::Diamonds, -2, 0.5f)}, rack());
        // Level 4: a Six covers an extra card of two, the only other card; the rack starts on a Five.
        auto last = Data::LevelDataObject::Create({Extra(2, 2, 0.5f), RankAt(CardRank::Six, CardSuit::Clubs, 2, 0.8f)},
                                                  {Rank(CardRank::Five, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Spades)});
        int i = 0;
        for (auto& level : {first, second, first, last}) {
            level->SetName("X" + std::to_string(++i));
            level->SetStarThresholds({200, 300, 1000});
            db->AddLevel(level);
        }
        return db;
    }
    static Game::CardTable* Cards() { return Table() ? Table()->Table() : nullptr; }
    static Game::ExtraCard* ExtraOnTable() {
        for (const auto& h : Table()->Layout()->BoardCards())
            if (auto* extra = dynamic_cast<Game::ExtraCard*>(h.Get())) return extra;
        return nullptr;
    }
    static int ExtraCardsIn(Game::CardEntityCollection& pile) { return static_cast<int>(pile.FetchAllOfType<Game::ExtraCard>().size()); }
};

TEST_F(ExtraCardSession, AnUncoveredExtraCardDealsIntoTheRackAndTheMoveStaysUndoable) {
    StartLevelFromHub();
    ASSERT_TRUE(StepUntilIdle());
    Game::ExtraCard* extra = ExtraOnTable();
    ASSERT_NE(extra, nullptr);
    ASSERT_EQ(Table()->RackCount(), 1);
    const auto& dealt = Table()->Layout()->BoardCards();

    ASSERT_TRUE(Game::CardTable::Tap(*dealt[0].Get())); // Five on the Four
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(Game::CardTable::Tap(*dealt[2].Get())); // Six on the Five: uncovers the extra card
    ASSERT_TRUE(StepUntilIdle());

    EXPECT_FALSE(Table()->Board()->Contains(*extra));
    EXPECT_EQ(Table()->RackCount(), 3);
    EXPECT_EQ(Table()->Rack()->FetchAllOfType<Game::RankCard>().size(), 3u);
    EXPECT_EQ(Table()->BoardCount(), 1);
    EXPECT_EQ(Game()->GetScoreCounter()->Score(), 230);
    EXPECT_TRUE(Cards()->Ready());
    ASSERT_TRUE(Game::Undo::UndoHandler::Available());

    // One undo takes back the Six's clear with the deal it caused.
    Game()->PerformUndo();
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_TRUE(Table()->Board()->Contains(*extra));
    EXPECT_EQ(extra->CardCount(), 2);
    EXPECT_EQ(Table()->RackCount(), 1);
    EXPECT_EQ(TopFace(), Data::Card::CardFace::From(CardSuit::Hearts, CardRank::Five));
    EXPECT_TRUE(Game::Undo::UndoHandler::Available());
}

TEST_F(ExtraCardSession, AWildCardLiftedOffAnExtraCardLeavesItToDealNotToBeClearedOntoTheWildTop) {
    Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(1);
    StartLevelFromHub();
    ASSERT_TRUE(StepUntilIdle());
    Game::ExtraCard* extra = ExtraOnTable();
    ASSERT_NE(extra, nullptr);
    const auto& dealt = Table()->Layout()->BoardCards();

    ASSERT_TRUE(Game::CardTable::Tap(*dealt[1].Get())); // the wild card, uncovering the extra card
    ASSERT_TRUE(StepUntilIdle());

    EXPECT_NE(dynamic_cast<Game::WildCard*>(Game::ClearedCardCollection::ClearableTargetCard()), nullptr);
    EXPECT_FALSE(Table()->Board()->Contains(*extra));
    EXPECT_EQ(ExtraCardsIn(*Table()->Cleared()), 0);
    EXPECT_EQ(Table()->RackCount(), 4);
    EXPECT_EQ(Table()->BoardCount(), 1);
    EXPECT_FALSE(Engine::Log::Contains("doesn't implement CardEntity.IClearableCard"));
    EXPECT_FALSE(Engine::Log::Contains("overrides card clearing options"));
    ASSERT_TRUE(Game::Undo::UndoHandler::Available());

    Game()->PerformUndo();
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_TRUE(Table()->Board()->Contains(*extra));
    EXPECT_EQ(Table()->BoardCount(), 3);
    EXPECT_EQ(Table()->RackCount(), 1);
    EXPECT_EQ(TopFace(), Data::Card::CardFace::From(CardSuit::Clubs, CardRank::Four));
}

// The board empties by the extra card's deal, not by a clear: the level is won all the same.
TEST_F(ExtraCardSession, ABoardEmptiedByAnExtraCardsDealIsWon) {
    Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(3);
    int wins = 0;
    const auto completed = Game::GameSessionHandler::OnSessionCompleted.Add([&wins](Game::GameMode&) { ++wins; });
    StartLevelFromHub();
    ASSERT_TRUE(StepUntilIdle());
    const auto& dealt = Table()->Layout()->BoardCards();
    ASSERT_TRUE(Game::CardTable::Tap(*dealt[1].Get())); // Six on the Five: uncovers the extra card, the last card
    ASSERT_TRUE(StepUntil([] { return Table() && Table()->BoardCount() == 0; }, 600));
    EXPECT_TRUE(StepUntil([&wins] { return wins == 1; }, 600)) << "the emptied board was never won";
    Game::GameSessionHandler::OnSessionCompleted.Remove(completed);
}

} // namespace
} // namespace Velmora::Tests
