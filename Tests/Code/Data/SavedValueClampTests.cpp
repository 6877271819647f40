#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "Code/Data/BalanceData.h"
#include "Code/Data/LivesData.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Data/StarsData.h"
#include "Engine/Log/Log.h"
#include "Tests/Code/Data/DataTestFixture.h"

using namespace Velmora;
using namespace Velmora::Data;
using namespace Velmora::Engine;

namespace {
class SavedValueClampTest : public Tests::DataFixture {};

// An edited or damaged store: each saved count is loaded within the range its source keeps (a log line
// says so when it was outside), and the sums made from it stay within the integer range.
TEST_F(SavedValueClampTest, SavedCountsAreLoadedWithinTheirRanges) {
    struct Case {
        const char* key;
        int32_t saved;
        int32_t loaded;
        std::function<int()> read;
    };
    auto level = [] { return DataSource::OfType<ProgressionData>().MainLevelIndex(); };
    auto bonus = [] { return DataSource::OfType<ProgressionData>().BonusLevelIndex(); };
    auto lives = [] { return DataSource::OfType<LivesData>().Lives(); };
    auto stars = [] { return DataSource::OfType<StarsData>().Stars(); };
    auto coins = [] { return BalanceData::GetBalance(BalanceType::Coins); };
    auto tokens = [] { return BalanceData::GetBalance(BalanceType::RestorationToken); };
    const Case cases[] = {
        {"VLData_LvlIndex", -5, 0, level},
        {"VLData_LvlIndex", MAIN_LEVELS, MAIN_LEVELS, level}, // bonus mode
        {"VLData_LvlIndex", INT_MAX, MAIN_LEVELS, level},
        {"VLData_BonusLvlIndex", -1, 0, bonus},
        {"VLData_BonusLvlIndex", INT_MAX, INT_MAX - 1, bonus},
        {"VLData_LifeCount", -3, 0, lives},
        {"VLData_LifeCount", 0, 0, lives},
        {"VLData_LifeCount", 9, LivesData::LIVES_MAX, lives},
        {"VLData_Stars", -4, 0, stars},
        {"VLData_Stars", INT_MAX, INT_MAX, stars},
        {"VLData_BalCoin", INT_MIN, 0, coins},
        {"VLData_BalCoin", INT_MAX, INT_MAX, coins},
        {"VLData_BalRestoration", -1, 0, tokens},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.saved));
        Prefs::DeleteAll();
        Log::ClearCaptured();
        DataSourceHandler::ResetForTests();
        Prefs::SetInt(c.key, c.saved);
        LoadAll();
        EXPECT_EQ(c.read(), c.loaded);
        EXPECT_EQ(Log::Contains("[SavedValues] the saved value", LogLevel::Warning), c.saved != c.loaded);
    }
}

TEST_F(SavedValueClampTest, SumsOfCountsAtTheIntegerLimitStayThere) {
    Prefs::SetInt("VLData_LvlIndex", MAIN_LEVELS);
    Prefs::SetInt("VLData_BonusLvlIndex", INT_MAX);
    Prefs::SetInt("VLData_Stars", INT_MAX);
    Prefs::SetInt("VLData_BalCoin", INT_MAX);
    LoadAll();
    EXPECT_EQ(ProgressionData::LevelNumber(), INT_MAX);
    EXPECT_EQ(ProgressionData::MainLevelNumber(), MAIN_LEVELS + 1);
    DataSource::OfType<StarsData>().DepositWonStars(3);
    EXPECT_EQ(DataSource::OfType<StarsData>().Stars(), INT_MAX);
    BalanceData::DepositCoins("level_complete", 500);
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::Coins), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("VLData_Stars"), INT_MAX);
}
// With no main level to measure against (an unreadable level list), the saved main index is kept rather
// than clamped to 0, so the next save cannot send the player back to the first level.
TEST_F(SavedValueClampTest, WithoutMainLevelsTheSavedIndexIsKept) {
    LevelProvider::SetDatabasesForTests(MakeDatabase("M", 0), MakeDatabase("B", 5));
    Prefs::SetInt("VLData_LvlIndex", 57);
    LoadAll();
    EXPECT_EQ(DataSource::OfType<ProgressionData>().MainLevelIndex(), 57);
    DataSourceHandler::Save<ProgressionData>();
    EXPECT_EQ(Prefs::GetInt("VLData_LvlIndex"), 57);
}
} // namespace
