/*
 * Checks how LevelProvider turns an index into a level of the main or the bonus database, how
 * stars follow from a score, and that the packaged databases load in full. The fixture tests run
 * on main levels M1 to M100 and thirty bonus levels, and reach the bonus list by moving the main
 * level index of ProgressionData to 100. The star and packaged tests stand outside the fixture, so
 * the packaged one resets the provider, the asset root and the data source registry itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "Code/Data/Level/LevelProvider.h"
#include "Code/Data/ProgressionData.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Random/Random.h"
#include "Tests/Code/Data/DataTestFixture.h"

using namespace Velmora;
using namespace Velmora::Data;
using namespace Velmora::Engine;

namespace {
class LevelProviderTest : public Tests::DataFixture {
protected:
    ProgressionData& P() { return DataSource::OfType<ProgressionData>(); }
    static std::string NameAt(int index) { return LevelProvider::FetchLevelByIndex(index)->Name(); }
};
} // namespace

TEST_F(LevelProviderTest, MainIndicesMapToTheMainDatabaseAndClampToTheLast) {
    EXPECT_EQ(LevelProvider::MaxLevelIndex(), 100);
    EXPECT_FALSE(LevelProvider::IsBonus());
    EXPECT_EQ(NameAt(0), "M1");
    EXPECT_EQ(NameAt(99), "M100");
    EXPECT_EQ(NameAt(100), "M100");
    // A negative index ends up at the last level, just as one past the end does, and not at the
    // first.
    EXPECT_EQ(NameAt(-1), "M100");
    EXPECT_EQ(LevelProvider::FetchLevelByNumber(7)->Name(), "M7");
    EXPECT_TRUE(Log::Contains("FetchLevelByIndex: 99", LogLevel::Information));
    // The calls above have already logged FetchLevelByIndex lines; without this clear the last
    // check could not show that FetchMainLevelByIndex logs none.
    Log::ClearCaptured();
    EXPECT_EQ(LevelProvider::FetchMainLevelByIndex(3)->Name(), "M4");
    EXPECT_FALSE(Log::Contains("FetchLevelByIndex"));
}

TEST_F(LevelProviderTest, BonusIndexAtOrPastMaxBonusLevelIndexGivesTheLastOfTheShuffle) {
    P().SetMainLevelIndex(100);
    ASSERT_TRUE(LevelProvider::IsBonus());
    EXPECT_EQ(LevelProvider::MaxBonusLevelIndex(), 29);
    // The name is read from the shuffled list, since B30 need not be the last one.
    const std::string last = LevelProvider::LevelDatabaseBonus().GetLevels().back()->Name();
    for (int index : {29, 30, 31, -1}) EXPECT_EQ(NameAt(index), last) << index;
    EXPECT_EQ(NameAt(0), LevelProvider::LevelDatabaseBonus().GetLevels().front()->Name());
}

TEST_F(LevelProviderTest, BonusIndexTwentyEightOfThirtyGivesTheTwentyNinthLevelNotTheLast) {
    P().SetMainLevelIndex(100);
    const auto& levels = LevelProvider::LevelDatabaseBonus().GetLevels();
    // MaxBonusLevelIndex is 29 for thirty levels, so 28 must still be looked up as itself; a clamp
    // starting one too early would give the last level.
    EXPECT_EQ(NameAt(28), levels[28]->Name());
    EXPECT_NE(NameAt(28), levels.back()->Name());
}

TEST_F(LevelProviderTest, BonusDatabaseIsShuffledOnceAndHoldsEveryLevel) {
    Random::Seed(7);
    P().SetMainLevelIndex(100);
    std::vector<std::string> first;
    for (auto& l : LevelProvider::LevelDatabaseBonus()) first.push_back(l->Name());
    std::vector<std::string> again;
    for (auto& l : LevelProvider::LevelDatabaseBonus()) again.push_back(l->Name());
    EXPECT_EQ(first, again);
    // A set drops duplicates, so 30 distinct names prove that the shuffle neither lost nor
    // repeated a level.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 30u);
    std::vector<std::string> authored;
    for (int i = 1; i <= 30; ++i) authored.push_back("B" + std::to_string(i));
    EXPECT_NE(first, authored);
}

TEST_F(LevelProviderTest, MissingPackagedDatabaseThrowsItsMessage) {
    // The reset comes before the call so that a database loaded earlier cannot answer in place of
    // the failing load.
    LevelProvider::ResetForTests();
    AssetRoot::SetRoot(VELMORA_TEST_DATA);
    try {
        LevelProvider::MaxLevelIndex();
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "no LevelDatabase found at path LevelDatabases/MainLevelDatabase");
    }
    AssetRoot::Reset();
}

TEST(LevelStarCount, StarsFollowTheIndexOfTheLastThresholdReached) {
    auto level = LevelDataObject::Create({}, {});
    EXPECT_EQ(level->FetchStarCountForScore(0), 3) << "default thresholds 0, 0, 0";
    level->SetStarThresholds({500, 2000, 5000});
    EXPECT_EQ(level->FetchStarCountForScore(499), 0);
    EXPECT_EQ(level->FetchStarCountForScore(500), 1);
    EXPECT_EQ(level->FetchStarCountForScore(4999), 2);
    EXPECT_EQ(level->FetchStarCountForScore(5000), 3);
    level->SetStarThresholds({3000, 1000, 5000});
    // The thresholds are out of order on purpose: 2000 misses 3000 but reaches 1000 in second
    // place, which gives 2 stars, where counting the thresholds reached would give 1.
    EXPECT_EQ(level->FetchStarCountForScore(2000), 2);
}

TEST(PackagedLevels, MainAndBonusDatabasesLoadInFullThroughTheProvider) {
    Prefs::OpenInMemory();
    DataSourceHandler::SetRegistryFactory(nullptr);
    LevelProvider::ResetForTests();
    AssetRoot::Reset();
    ASSERT_TRUE(AssetRoot::FindDefault());
    // These are lower bounds, so the packaged lists may grow without breaking the test.
    EXPECT_GE(LevelProvider::MaxLevelIndex(), 100);
    EXPECT_GE(LevelProvider::MaxBonusLevelIndex(), 29);
    for (int i = 0; i < LevelProvider::MaxLevelIndex(); ++i) EXPECT_FALSE(LevelProvider::FetchMainLevelByIndex(i)->BoardCards().empty());
    LevelProvider::ResetForTests();
    DataSourceHandler::ResetForTests();
}
