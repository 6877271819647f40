#include <gtest/gtest.h>

#include "Code/Data/BalanceData.h"
#include "Code/Data/StarsData.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Platform/PrefsFaultInjection.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Support/TempFolder.h"

namespace Velmora::Tests {
namespace {

using Engine::Prefs;
using Engine::PrefsFaultInjection;

// The level road over a real store file, with the disk filling up just before the win.
class WinSaveTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        PrefsFaultInjection::Set(PrefsFaultInjection::Fault::None); // the store below opens through the shim
        ASSERT_TRUE(Prefs::Open(m_Folder.File(Prefs::FILE_NAME)));
        m_CoinsBefore = Data::BalanceData::GetBalance(Data::BalanceType::Coins);
    }
    void TearDown() override {
        PrefsFaultInjection::Set(PrefsFaultInjection::Fault::None);
        SessionFixture::TearDown();
    }
    // Plays level 1 to the pause screen's Win with the disk full, from the start of the win or after
    // `writesFirst` file writes of it; the level-complete screen is up.
    void WinWithTheDiskFull(int writesFirst = 0) {
        StartLevelFromHub();
        ASSERT_EQ(Prefs::GetInt("VLData_LifeCount"), 4); // the start's life, saved
        Game()->OnGameViewWantsPause();
        PrefsFaultInjection::Set(PrefsFaultInjection::Fault::DiskFull, writesFirst);
        ASSERT_TRUE(SessionPopups::Tap<UI::PauseView>("DebugWinButton"));
        ASSERT_TRUE(StepUntil([] { return SessionPopups::LevelCompleteOpen(); }, 600));
        m_Results = Game()->FetchResults();
        ASSERT_TRUE(m_Results);
        ASSERT_GT(m_Results->Stars, 0);
        ASSERT_GT(m_Results->Coins, 0);
    }
    // The store as the next start finds it.
    void Reopen() {
        Prefs::Close();
        PrefsFaultInjection::Set(PrefsFaultInjection::Fault::None);
        ASSERT_TRUE(Prefs::Open(m_Folder.File(Prefs::FILE_NAME)));
    }
    Testing::TempFolder m_Folder;
    int m_CoinsBefore = 0;
    std::shared_ptr<Game::GameResults> m_Results;
};

TEST_F(WinSaveTest, AStoreFailingAtTheWinSavesNothingOfItUntilItCanSaveAllOfIt) {
    WinWithTheDiskFull();
    // The run goes on with everything the win earned, and says it cannot save.
    EXPECT_TRUE(Prefs::SavingFailed());
    EXPECT_EQ(Prefs::GetInt("VLData_LvlIndex"), 1);
    EXPECT_EQ(Prefs::GetInt("VLData_LifeCount"), 5);
    // The process ends before the disk has room again: not one part of the win was written.
    Reopen();
    EXPECT_EQ(Prefs::GetInt("VLData_LvlIndex", 0), 0);
    EXPECT_EQ(Prefs::GetInt("VLData_LifeCount"), 4);
    EXPECT_FALSE(Prefs::HasKey("VLData_Stars"));
    EXPECT_EQ(Prefs::GetInt("VLData_BalCoin", m_CoinsBefore), m_CoinsBefore);
}

// The disk fills up after a few more writes, somewhere in the middle of saving the win: whatever the
// point, the file holds all of the win or none of it.
class WinSaveMidWriteTest : public WinSaveTest, public ::testing::WithParamInterface<int> {};

TEST_P(WinSaveMidWriteTest, ADiskFillingUpDuringTheWinLeavesNoneOfItHalfSaved) {
    WinWithTheDiskFull(GetParam());
    Reopen();
    const int level = Prefs::GetInt("VLData_LvlIndex", 0);
    const int lives = Prefs::GetInt("VLData_LifeCount");
    const int stars = Prefs::GetInt("VLData_Stars", 0);
    const int coins = Prefs::GetInt("VLData_BalCoin", m_CoinsBefore);
    const bool whole = level == 1 && lives == 5 && stars == m_Results->Stars && coins == m_CoinsBefore + m_Results->Coins;
    const bool none = level == 0 && lives == 4 && stars == 0 && coins == m_CoinsBefore;
    EXPECT_TRUE(whole || none) << "level " << level << ", lives " << lives << ", stars " << stars << ", coins " << coins;
}

INSTANTIATE_TEST_SUITE_P(AfterWrites, WinSaveMidWriteTest, ::testing::Values(1, 2, 3, 4, 5, 6, 8, 10, 12, 16));

TEST_F(WinSaveTest, TheWinIsWrittenWholeOnceTheDiskHasRoomAgain) {
    WinWithTheDiskFull();
    PrefsFaultInjection::Set(PrefsFaultInjection::Fault::None);
    Prefs::RetryNow();
    EXPECT_FALSE(Prefs::SavingFailed());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("VLData_LvlIndex"), 1);
    EXPECT_EQ(Prefs::GetInt("VLData_LifeCount"), 5);
    EXPECT_EQ(Prefs::GetInt("VLData_Stars"), m_Results->Stars);
    EXPECT_EQ(Prefs::GetInt("VLData_BalCoin"), m_CoinsBefore + m_Results->Coins);
}

} // namespace
} // namespace Velmora::Tests
