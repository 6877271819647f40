/*
 * Checks the level object and its streak reward input purely in memory: each test builds a level
 * from card records through Create, then reads back what the level derives from them. The derived
 * values are star counts, padded bounds and the board cards of a given type, next to the defaults
 * a new level starts with. Star counting runs as a table, where each row sets its own thresholds
 * on an otherwise empty level.
 */
#include <gtest/gtest.h>

#include "Code/Data/Level/CoinStreakReward.h"
#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Data/Level/TornadoCardStreakReward.h"
#include "Code/Data/Level/WildCardStreakReward.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"

using namespace Velmora::Data;
using namespace Velmora::Data::Card;
using Velmora::Data::Card::CardFace;

namespace {

// Moves the record it is given and hands the same pointer back, so a card can be made and placed
// inside an initializer list.
std::shared_ptr<CardModel> At(std::shared_ptr<CardModel> record, float x, float y) {
    record->SetPosition({x, y});
    return record;
}

TEST(LevelDataObject, CreatedLevelHasEveryDefault) {
    const auto level = LevelDataObject::Create({std::make_shared<SuitCardModel>()}, {});
    EXPECT_EQ(level->Name(), "New Level");
    EXPECT_EQ(level->BoosterAvailability(), ALL_BOOSTERS);
    EXPECT_EQ(static_cast<int>(level->BoosterAvailability()), 7);
    EXPECT_EQ(level->LevelType(), LevelType::Standard);
    EXPECT_EQ(level->Difficulty(), LevelDifficulty::Normal);
    EXPECT_EQ(level->StarThresholds(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(level->RackAdvantage(), 0.0f);
    EXPECT_EQ(level->BoardAdvantage(), 0.0f);
    EXPECT_FALSE(level->StreakCyclerInput().Any());
    EXPECT_EQ(level->BoardCards().size(), 1u);
    // With thresholds 0, 0, 0 a score of 0 reaches all three at once and earns 3 stars, while -1
    // reaches none.
    EXPECT_EQ(level->FetchStarCountForScore(0), 3);
    EXPECT_EQ(level->FetchStarCountForScore(-1), 0);
}

struct StarCase {
    std::vector<int> thresholds;
    int score;
    int stars;
};

class StarCount : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarCount, IsOnePlusTheLastThresholdReached) {
    auto level = LevelDataObject::Create({}, {});
    level->SetStarThresholds(GetParam().thresholds);
    // Thresholds are not sorted first: with 3000, 1000, 5000 a score of 2000 misses the first but
    // reaches the second, at index 1, which gives 1 + 1 = 2 stars. An empty list gives 0 for any
    // score.
    EXPECT_EQ(level->FetchStarCountForScore(GetParam().score), GetParam().stars);
}

INSTANTIATE_TEST_SUITE_P(Table, StarCount,
                         ::testing::Values(StarCase{{500, 2000, 5000}, 499, 0}, StarCase{{500, 2000, 5000}, 500, 1},
                                           StarCase{{500, 2000, 5000}, 4999, 2}, StarCase{{500, 2000, 5000}, 5000, 3},
                                           StarCase{{3000, 1000, 5000}, 2000, 2}, StarCase{{}, 100, 0}));

TEST(LevelDataObject, BoundsGrowFromTheOriginThenByPadding) {
    const auto level = LevelDataObject::Create(
        {At(std::make_shared<SuitCardModel>(), 1, 2), At(std::make_shared<SuitCardModel>(), 0.5f, 3)}, {});
    // The box starts at the origin, so the cards give x 0 to 1 and y 0 to 3. Padding is a total
    // per axis, half on each side: 2 widens x to -1..2 and y to -1..4, and gives the flat z axis a
    // size of 2.
    const auto b = level->FetchLevelBounds(2);
    EXPECT_FLOAT_EQ(b.Min().x, -1);
    EXPECT_FLOAT_EQ(b.Max().x, 2);
    EXPECT_FLOAT_EQ(b.Min().y, -1);
    EXPECT_FLOAT_EQ(b.Max().y, 4);
    EXPECT_FLOAT_EQ(b.Size().z, 2);
}

TEST(LevelDataObject, BoardCardsOfTypeCountsDerivedKinds) {
    const auto level = LevelDataObject::Create(
        {std::make_shared<RankCardModel>(CardFace::Default), std::make_shared<MegaCardModel>(),
         std::make_shared<RankShiftRankCardModel>(CardFace::Default)},
        {std::make_shared<RankCardModel>(CardFace::Default)});
    // The rank-shift card counts as a rank card too, which makes 2. The rack also holds a rank
    // card, so a 3 here would mean the rack was being searched as well.
    EXPECT_EQ(level->BoardCardsOfType<RankCardModel>().size(), 2u);
    EXPECT_EQ(level->BoardCardsOfType<RankShiftRankCardModel>().size(), 1u);
    EXPECT_TRUE(level->BoardCardsOfType<SuitCardModel>().empty());
}

TEST(LevelDataObject, RewardMultiplierAndRewardKinds) {
    EXPECT_EQ(LevelDataObject::RewardMultiplierForDifficulty(LevelDifficulty::SuperHard), 3);
    EXPECT_EQ(LevelDataObject::RewardMultiplierForDifficulty(LevelDifficulty::Hard), 2);
    EXPECT_EQ(LevelDataObject::RewardMultiplierForDifficulty(LevelDifficulty::Normal), 1);
    // A value that matches none of the three difficulties falls back to a multiplier of 1.
    EXPECT_EQ(LevelDataObject::RewardMultiplierForDifficulty(static_cast<LevelDifficulty>(9)), 1);

    StreakCyclerInputModel input({std::make_shared<CoinStreakReward>()}, {std::make_shared<TornadoCardStreakReward>()});
    // The coin reward is only in the first list and the tornado reward only in the second, so both
    // lists have to be searched.
    EXPECT_TRUE(input.ContainsRewardType<CoinStreakReward>());
    EXPECT_TRUE(input.ContainsRewardType<TornadoCardStreakReward>());
    EXPECT_FALSE(input.ContainsRewardType<WildCardStreakReward>());
    EXPECT_TRUE(input.ContainsRewardType<StreakReward>());
}

} // namespace
