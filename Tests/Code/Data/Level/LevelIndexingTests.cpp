/*
 * Pins down which level an index selects, in a plain database and in the main and bonus lookup
 * built on top of it. The two layers treat bad indices differently: the database clamps to the
 * nearest end and logs an error, while the lookup gives the last level for a negative index too.
 * The levels are empty and numbered from 1, so a level's name shows which index was really used.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Code/Data/Level/LevelIndexing.h"
#include "Engine/Log/Log.h"

using namespace Velmora;
using namespace Velmora::Data;
using Velmora::Engine::Log;
using Velmora::Engine::LogLevel;

namespace {

// Names run one ahead of indices: index 0 is "L 1" and index 3 is "L 4".
std::shared_ptr<LevelDatabase> Numbered(int count, const std::string& prefix) {
    auto db = std::make_shared<LevelDatabase>(prefix);
    for (int i = 0; i < count; ++i) {
        auto level = LevelDataObject::Create({}, {});
        level->SetName(prefix + " " + std::to_string(i + 1));
        db->AddLevel(level);
    }
    return db;
}

TEST(LevelDatabase, OutOfRangeIndexIsClampedWithTheError) {
    const auto db = Numbered(10, "L");
    Log::ClearCaptured();
    EXPECT_EQ(db->FetchLevelByIndex(-5)->Name(), "L 1");
    EXPECT_TRUE(Log::Contains("index: -5 out of range. Clamping index to (0, 9)", LogLevel::Error));
    EXPECT_EQ(db->FetchLevelByIndex(12)->Name(), "L 10");
    // Cleared again so that the empty log below proves a valid index reports nothing.
    Log::ClearCaptured();
    EXPECT_EQ(db->FetchLevelByIndex(3)->Name(), "L 4");
    EXPECT_TRUE(Log::Captured().empty());
    // An empty database has no level to clamp to, so the result is null and callers must check for
    // it.
    EXPECT_EQ(LevelDatabase("empty").FetchLevelByIndex(0), nullptr);
}

TEST(LevelIndexing, MainIndicesPastTheEndGiveTheLastLevel) {
    const auto main = Numbered(100, "Main");
    // With 100 levels the highest main index is 99; 100 is the first index that counts as bonus.
    EXPECT_FALSE(LevelIndexing::IsBonus(99, LevelIndexing::MaxLevelIndex(*main)));
    EXPECT_TRUE(LevelIndexing::IsBonus(100, LevelIndexing::MaxLevelIndex(*main)));
    EXPECT_EQ(LevelIndexing::FetchLevelByIndex(*main, nullptr, false, 99)->Name(), "Main 100");
    EXPECT_EQ(LevelIndexing::FetchLevelByIndex(*main, nullptr, false, 100)->Name(), "Main 100");
    // -1 gives the last level here, where the database's own clamping would give the first.
    EXPECT_EQ(LevelIndexing::FetchLevelByIndex(*main, nullptr, false, -1)->Name(), "Main 100");
    EXPECT_EQ(LevelIndexing::FetchMainLevelByIndex(*main, 0)->Name(), "Main 1");
}

TEST(LevelIndexing, BonusIndexTwentyEightOfThirtyGivesTheTwentyNinthLevel) {
    const auto main = Numbered(5, "Main");
    const auto bonus = Numbered(30, "Bonus");
    EXPECT_EQ(LevelIndexing::MaxBonusLevelIndex(*bonus), 29);
    EXPECT_EQ(LevelIndexing::FetchLevelByIndex(*main, bonus.get(), true, 28)->Name(), "Bonus 29");
}

TEST(LevelIndexing, BonusIndicesFromMaxBonusLevelIndexOnGiveTheLastLevel) {
    const auto main = Numbered(5, "Main");
    const auto bonus = Numbered(30, "Bonus");
    // 29 is the last valid index of 30 levels; the rest lie outside on either side and end at the
    // same level.
    for (int index : {29, 30, 31, -1})
        EXPECT_EQ(LevelIndexing::FetchLevelByIndex(*main, bonus.get(), true, index)->Name(), "Bonus 30") << index;
    EXPECT_EQ(LevelIndexing::FetchLevelByIndex(*main, bonus.get(), true, 0)->Name(), "Bonus 1");
}

TEST(LevelIndexing, FetchLogsTheIndexAndEmptyDatabasesGiveNothing) {
    const auto main = Numbered(3, "Main");
    Log::ClearCaptured();
    LevelIndexing::FetchLevelByIndex(*main, nullptr, false, 7);
    EXPECT_TRUE(Log::Contains("FetchLevelByIndex: 7", LogLevel::Information));
    LevelDatabase empty("empty");
    EXPECT_EQ(LevelIndexing::FetchLevelByIndex(empty, &empty, false, 0), nullptr);
    // A bonus request with an empty or null bonus database does not fall back to the main levels,
    // though three are available.
    EXPECT_EQ(LevelIndexing::FetchLevelByIndex(*main, &empty, true, 0), nullptr);
    EXPECT_EQ(LevelIndexing::FetchLevelByIndex(*main, nullptr, true, 0), nullptr);
}

TEST(LevelIndexing, ShuffledBonusIsACopyInTheShuffledOrder) {
    const auto bonus = Numbered(4, "Bonus");
    int calls = 0;
    // The caller supplies the shuffle and reorders the list in place; reversing makes the result
    // predictable.
    const auto shuffled = LevelIndexing::MakeShuffledBonus(*bonus, [&](LevelIndexing::LevelList& levels) {
        ++calls;
        std::reverse(levels.begin(), levels.end());
    });
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(shuffled->Count(), 4);
    EXPECT_EQ(shuffled->GetLevels()[0]->Name(), "Bonus 4");
    EXPECT_EQ(bonus->GetLevels()[0]->Name(), "Bonus 1");
    // Only the list is copied. Both databases point to the same level objects, so a change to a
    // level through one is visible through the other.
    EXPECT_EQ(shuffled->GetLevels()[0], bonus->GetLevels()[3]);
}

} // namespace
