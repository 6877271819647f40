/*
 * Pins the rank and suit arithmetic, colours, text and hashing of card faces. Ranks form a ring
 * from Ace to King, and distance treats the King and Ace pair as adjacent, while other pairs use
 * the plain difference. A table drives the distance cases, and the remaining tests check stepping,
 * error messages and random drawing. Random takes the number source as a function, so both ends of
 * its ranges can be checked without chance.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardFaceUtility.h"
#include "Code/Data/Card/CardSuitExtensions.h"

using namespace Velmora::Data::Card;

namespace {

// The distance is expected in both argument orders, so each pair is listed once.
struct DistanceCase {
    CardRank a, b;
    int distance;
};

class RankDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(RankDistance, OnlyKingAndAceWrap) {
    const auto& c = GetParam();
    // The two faces have different suits, so the results also show that suit plays no part in
    // distance.
    const CardFace a = CardFace::From(CardSuit::Hearts, c.a), b = CardFace::From(CardSuit::Spades, c.b);
    EXPECT_EQ(CardFaceUtility::FetchRankDiffernece(a, b), c.distance);
    EXPECT_EQ(CardFaceUtility::FetchRankDiffernece(b, a), c.distance);
    // Only a distance of exactly 1 makes neighbours. Two cards of equal rank have distance 0 and
    // do not count.
    EXPECT_EQ(CardFaceUtility::IsNeighbour(a, b), c.distance == 1);
}

// Ace to Queen is 12 - 1 = 11, not the 2 steps a full ring would give. Only Ace and King, 12 apart
// by number, are brought down to 1.
INSTANTIATE_TEST_SUITE_P(Table, RankDistance,
                         ::testing::Values(DistanceCase{CardRank::King, CardRank::Ace, 1},
                                           DistanceCase{CardRank::Ace, CardRank::Ace, 0},
                                           DistanceCase{CardRank::Ace, CardRank::Two, 1},
                                           DistanceCase{CardRank::Ace, CardRank::Queen, 11},
                                           DistanceCase{CardRank::Two, CardRank::King, 11},
                                           DistanceCase{CardRank::Queen, CardRank::King, 1},
                                           DistanceCase{CardRank::Five, CardRank::Nine, 4}));

TEST(CardFaceUtility, RankStepsWrapAtBothEnds) {
    // Relies on the enum values running from 1 for Ace to 13 for King without gaps.
    for (int r = 1; r <= 13; ++r) {
        const auto rank = static_cast<CardRank>(r);
        EXPECT_EQ(static_cast<int>(CardFaceUtility::Next(rank)), r == 13 ? 1 : r + 1);
        EXPECT_EQ(static_cast<int>(CardFaceUtility::Previous(rank)), r == 1 ? 13 : r - 1);
    }
    // Stepping a whole face changes its rank and keeps its suit, even across the wrap.
    EXPECT_EQ(CardFace::Next(CardFace::From(CardSuit::Clubs, CardRank::King)), CardFace::From(CardSuit::Clubs, CardRank::Ace));
    EXPECT_EQ(CardFace::Previous(CardFace::From(CardSuit::Diamonds, CardRank::Ace)),
              CardFace::From(CardSuit::Diamonds, CardRank::King));
    // Out-of-range values still land on the ring.
    EXPECT_EQ(CardFaceUtility::Next(static_cast<CardRank>(20)), CardRank::Ace);
    // Zero lies below the lowest rank, yet Previous still returns a real rank.
    EXPECT_EQ(CardFaceUtility::Previous(static_cast<CardRank>(0)), CardRank::King);
}

TEST(CardFaceUtility, SuitsCycleInEnumerationOrder) {
    // The cycle is Clubs, Diamonds, Hearts, Spades and back to Clubs, and Previous walks it the
    // other way.
    EXPECT_EQ(CardFaceUtility::Next(CardSuit::Clubs), CardSuit::Diamonds);
    EXPECT_EQ(CardFaceUtility::Next(CardSuit::Hearts), CardSuit::Spades);
    EXPECT_EQ(CardFaceUtility::Next(CardSuit::Spades), CardSuit::Clubs);
    EXPECT_EQ(CardFaceUtility::Previous(CardSuit::Clubs), CardSuit::Spades);
    EXPECT_EQ(CardFaceUtility::Previous(CardSuit::Diamonds), CardSuit::Clubs);
}

TEST(CardSuitExtensions, ColoursAndErrors) {
    EXPECT_EQ(CardSuitExtensions::Color(CardSuit::Clubs), SuitColor::Black);
    EXPECT_EQ(CardSuitExtensions::Color(CardSuit::Spades), SuitColor::Black);
    EXPECT_EQ(CardSuitExtensions::Color(CardSuit::Diamonds), SuitColor::Red);
    EXPECT_EQ(CardSuitExtensions::Color(CardSuit::Hearts), SuitColor::Red);
    try {
        CardSuitExtensions::Color(CardSuit::None);
        // FAIL leaves the test at once, so if this call does not throw, the check for the unlisted
        // value below is not run.
        FAIL();
    } catch (const std::exception& e) {
        // EXPECT_STREQ compares the characters. EXPECT_EQ on two C strings would compare their
        // addresses.
        EXPECT_STREQ(e.what(), "can't return color for CardSuit.None .. ");
    }
    try {
        // The cast gives a value outside the named suits. Its message prints the number, while
        // None has a message of its own.
        CardSuitExtensions::Color(static_cast<CardSuit>(9));
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "failed to return SuitColor for 9");
    }
}

TEST(CardFace, ValuesTextsAndHashing) {
    EXPECT_EQ(CardFace::Default, CardFace::From(CardSuit::Hearts, CardRank::Ace));
    EXPECT_EQ(CardFace::Default.ToString(), "CardModel(Hearts, Ace)");
    EXPECT_EQ(CardFace::RankToString(CardRank::Ten), "10");
    EXPECT_EQ(CardFace::RankToString(CardRank::Queen), "Q");
    EXPECT_EQ(CardFace::From(CardSuit::Spades, CardRank::King).Color(), SuitColor::Black);
    std::unordered_set<CardFace> set{CardFace::From(CardSuit::Clubs, CardRank::Two),
                                     CardFace::From(CardSuit::Hearts, CardRank::Two)};
    // Same rank, different suits: both must stay in the set, so equality has to include the suit.
    EXPECT_EQ(set.size(), 2u);
    EXPECT_TRUE(set.count(CardFace::From(CardSuit::Hearts, CardRank::Two)));
    EXPECT_FALSE(set.count(CardFace::From(CardSuit::Hearts, CardRank::Three)));
}

TEST(CardFace, RandomDrawsSuitThenRankInsideTheirRanges) {
    std::vector<std::pair<int, int>> asked;
    // This source records the bounds it is given and returns the lower one. The record shows that
    // suit is drawn before rank, which matters to anyone replaying a fixed sequence of numbers.
    const CardFace lowest = CardFace::Random([&](int a, int b) { asked.emplace_back(a, b); return a; });
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 5}, {1, 14}}));
    EXPECT_EQ(lowest, CardFace::From(CardSuit::Clubs, CardRank::Ace));
    // The upper bound is exclusive, so b - 1 is the largest valid draw: 4 for Spades and 13 for
    // King.
    const CardFace highest = CardFace::Random([](int, int b) { return b - 1; });
    EXPECT_EQ(highest, CardFace::From(CardSuit::Spades, CardRank::King));
}

} // namespace
