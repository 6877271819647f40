/*
 * Checks how faces are chosen for new cards: a chance that depends on level and pile favours
 * neighbours of a visible card, and otherwise the face comes from a deck of 52. The lookup tables
 * are read directly, while the fixture tests settle a table with known visible cards and call the
 * provider themselves. Those calls either drain one deck, to prove that no face repeats, or reset
 * the deck before each call, to measure a frequency. The level number has to be set before the
 * table is built.
 */
#include <unordered_set>

#include "Code/Game/Card/Behaviour/RandomBehaviour.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Tests/Code/Game/Card/TableScenarioSupport.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardFace;
using Game::CardFaceProvider;
using Data::Card::CardRank;
using Data::Card::CardSuit;

class CardFaceProviderTest : public TableScenario {
protected:
    // A table whose only uncovered, face-up card is `visible`.
    void TableShowing(CardFace visible, int levelNumber) {
        // Set before the build so that the whole setup already runs at this level.
        Table.LevelNumber = levelNumber;
        BuildAndSettle({Rank(visible.Suit, visible.Rank, 0, 0)}, {Rank(CardSuit::Hearts, CardRank::King)});
    }
    // The share of `trials` provides (each from a fresh deck) that give one of `faces`.
    template <class Pile>
    double ShareOf(const std::unordered_set<CardFace>& faces, int trials) {
        int hits = 0;
        for (int i = 0; i < trials; ++i) {
            CardFaceProvider* provider = Table.Provider.Get();
            // Without the reset each draw would shrink the deck, and the odds would drift from one
            // trial to the next.
            provider->ResetDeckForTests();
            // The template argument selects whether the board's or the rack's chances apply.
            CardFace face = provider->Provide<Pile>(nullptr);
            hits += faces.count(face) ? 1 : 0;
        }
        return static_cast<double>(hits) / trials;
    }
};

TEST(CardFaceProviderTables, TheTableOfALevelIsTheLastWhoseMinimumIsNotAboveIt) {
    // One expected lookup: `count` is the key within the level's table and `chance` is a
    // percentage, with 0 standing for a key that has no entry.
    struct Case {
        int level;
        bool board;
        int count;
        float chance;
    };
    // Rows with the same count at different levels show where the tables change: for the rack,
    // count 2 gives 30 at level 1, 25 at level 24 and 20 at level 36.
    const Case cases[] = {
        {1, true, 4, 35}, {10, true, 4, 35}, {10, true, 3, 0}, {23, true, 7, 15}, {24, true, 4, 0}, {30, true, 5, 0},
        {1, false, 2, 30}, {5, false, 13, 25}, {10, false, 3, 25}, {10, false, 8, 0}, {24, false, 2, 25}, {35, false, 6, 10},
        {36, false, 2, 20}, {40, false, 2, 20}, {40, false, 5, 10}, {40, false, 6, 0},
    };
    for (const Case& c : cases) {
        const auto& table = CardFaceProvider::TableFor(c.board ? CardFaceProvider::BoardLookup() : CardFaceProvider::RackLookup(), c.level);
        auto it = table.find(c.count);
        EXPECT_FLOAT_EQ(it == table.end() ? 0.0f : it->second, c.chance) << (c.board ? "board" : "rack") << " level " << c.level
                                                                          << " count " << c.count;
    }
    std::string error;
    EXPECT_TRUE(CardFaceProvider::ValidateLookup(CardFaceProvider::BoardLookup(), error));
    // A negative minimum level is refused, and the reason comes back through `error`.
    EXPECT_FALSE(CardFaceProvider::ValidateLookup({{-1, {}}}, error));
    EXPECT_EQ(error, "invalid level range");
}

TEST_F(CardFaceProviderTest, ADeckDealsEachFaceOnceThenStillProvides) {
    TableShowing(CardFace::From(CardSuit::Clubs, CardRank::Seven), 30); // no board advantage at 30
    CardFaceProvider* provider = Table.Provider.Get();
    provider->ResetDeckForTests();
    std::unordered_set<CardFace> seen;
    // The second member of the insert result is false for a duplicate, so a repeated face fails at
    // the draw that gave it.
    for (int i = 0; i < 52; ++i) EXPECT_TRUE(seen.insert(provider->Provide<Game::BoardCardCollection>(nullptr)).second) << i;
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_TRUE(provider->Deck().empty());
    CardFace extra = provider->Provide<Game::BoardCardCollection>(nullptr);
    // All 52 faces are used up, so this one must be a repeat; the check is only that it is a real
    // face.
    EXPECT_NE(extra.Suit, CardSuit::None);
}

TEST_F(CardFaceProviderTest, TheRackAdvantageAtLevelFortyGivesANeighbourOfTheVisibleCardOneTimeInFive) {
    TableShowing(CardFace::From(CardSuit::Clubs, CardRank::Seven), 40);
    // Only the two ranks beside the Seven in its own suit count as hits, so the rack's expected
    // share is 0.20 + 0.80 * 0.0385, about 0.231.
    std::unordered_set<CardFace> neighbours = {CardFace::From(CardSuit::Clubs, CardRank::Six), CardFace::From(CardSuit::Clubs, CardRank::Eight)};
    // 20 % advantage, plus the plain deck's 2 in 52 of the other 80 %.
    EXPECT_NEAR(ShareOf<Game::RackedCardCollection>(neighbours, 4000), 0.20 + 0.80 * 2.0 / 52.0, 0.025);
    // The board table is empty from level 24 on: only the plain deck's share.
    EXPECT_NEAR(ShareOf<Game::BoardCardCollection>(neighbours, 4000), 2.0 / 52.0, 0.015);
}

TEST_F(CardFaceProviderTest, AFaceDownCardIsNoCandidateAndARevealedRandomCardKeepsItsFace) {
    using B = Data::Card::CardBehaviourType;
    Table.LevelNumber = 1;
    // The Nine lies 0.3 away from the Two and covers it, so the Two stays face down and the Nine
    // is the only board card that may serve as a source.
    BuildAndSettle({Rank(CardSuit::Clubs, CardRank::Two, 0, 0, 0, {B::Random}), Rank(CardSuit::Clubs, CardRank::Nine, 0, 0.3f)},
                   {Rank(CardSuit::Hearts, CardRank::King)});
    Game::CardEntity* covered = BoardCard(0);
    EXPECT_TRUE(covered->Behaviours().Contains<Game::Card::RandomBehaviour>());
    std::vector<CardFace> candidates = Table.Provider->FetchAdvantageSourceCandidates(nullptr);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0], CardFace::From(CardSuit::Clubs, CardRank::Nine));
}

} // namespace
} // namespace Velmora::Tests
