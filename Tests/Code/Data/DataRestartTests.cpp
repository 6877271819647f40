/*
 * Checks that values set through the data sources survive a restart, using a store kept in a real
 * file. The fixture swaps the in-memory store for an SQLite file in a temporary folder. The main
 * test loads the sources, changes their values, drops them, reopens the same file and loads again,
 * so the second half checks what the load restored. The other two tests pin the order of the
 * registry and show that loading by itself writes none of the sampled keys.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Code/Data/BalanceData.h"
#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/DailyLoginBonus/DailyLoginBonusHandler.h"
#include "Code/Data/HourlyReward/HourlyRewardHandler.h"
#include "Code/Data/LivesData.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Data/Promotion/PromotionsData.h"
#include "Code/Data/SettingsData.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/Data/StarsData.h"
#include "Tests/Code/Data/DataTestFixture.h"

using namespace Velmora;
using namespace Velmora::Data;
using namespace Velmora::Data::Progression;
using namespace Velmora::Engine;

namespace {
class DataRestartTest : public Tests::DataFixture {
protected:
    // The base set-up opens an in-memory store, so the file has to be opened after it. The process
    // id in the folder name keeps test processes running side by side apart, and the removal
    // clears what an aborted run with the same id left behind.
    void SetUp() override {
        DataFixture::SetUp();
        folder = std::filesystem::temp_directory_path() / ("velmora-data-restart-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(Prefs::Open((folder / "prefs.sqlite").string()));
    }
    // The store is closed before its folder is deleted, so no open database loses its file. The
    // base tear-down comes last and opens an in-memory store again.
    void TearDown() override {
        Prefs::Close();
        std::filesystem::remove_all(folder);
        DataFixture::TearDown();
    }
    std::filesystem::path folder;
};
} // namespace

TEST_F(DataRestartTest, EveryValueIsReadBackAfterARestart) {
    LoadAll();
    auto& progression = DataSource::OfType<ProgressionData>();
    progression.SetMainLevelIndex(100);
    // The fixture has 100 main levels, so main index 100 is past the last one (99). The index set
    // here therefore lands in the bonus index: 12 is read back from BonusLevelIndex, and the level
    // number is 13.
    progression.SetLevelIndex(12);
    progression.SetWasBonusPopupShowed(true);
    ProgressionData::SetProgressionTagStatus<PrivacyPolicyAccepted>(ProgressionTagStatus::Reached);
    ProgressionData::SetProgressionTagStatus<BoosterWindmillFirstUse>(ProgressionTagStatus::Reached);
    BalanceData::DepositCoins("x", 55);
    BalanceData::DepositRestorationTokens("x", 9);
    auto& lives = DataSource::OfType<LivesData>();
    lives.ConsumeLife();
    lives.ConsumeLife();
    lives.AddInfinityTime(TimeSpan::FromMinutes(45));
    const DateTime cutoff = lives.InfinityCutoff();
    for (int i = 0; i < 7; ++i) DataSource::OfType<StarsData>().AwardStar();
    DataSource::OfType<SettingsData>().SetMusicEnabled(false);
    int n = 1;
    // Each bank gets a different amount (1, 2, 3 and so on), so a bank that read back another
    // bank's count would fail.
    for (auto* bank : ConsumableHandler::HandlerInstance().ConsumableBanks()) bank->Deposit("x", n++);
    lives.SetLives(3);
    // Read after the last change to the lives, so this is the value the restart has to bring back.
    const DateTime timer = lives.RegenerationPrevious;

    // Restart: drop the in-memory sources and every tag state, reopen the same file.
    DataSourceHandler::ResetForTests();
    // The tag objects outlive the dropped sources. Left at Reached, they would satisfy the checks
    // below even if the load restored nothing.
    for (auto* tag : ProgressionData::FetchProgressionTags()) tag->Status = ProgressionTagStatus::Unreached;
    const std::string path = Prefs::CurrentPath();
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(path));
    // Five minutes of the 45 are used up, so infinite lives must still be on. The lives and the
    // regeneration timer are expected unchanged.
    AdvanceMinutes(5);
    LoadAll();

    // References taken before the reset belong to the dropped sources, so each source is looked up
    // again.
    auto& p = DataSource::OfType<ProgressionData>();
    EXPECT_EQ(p.MainLevelIndex(), 100);
    EXPECT_EQ(p.BonusLevelIndex(), 12);
    EXPECT_TRUE(p.WasBonusPopupShowed());
    EXPECT_EQ(ProgressionData::LevelNumber(), 13);
    EXPECT_EQ(ProgressionData::FetchProgressionTagStatus<PrivacyPolicyAccepted>(), ProgressionTagStatus::Reached);
    EXPECT_EQ(ProgressionData::FetchProgressionTagStatus<BoosterWindmillFirstUse>(), ProgressionTagStatus::Reached);
    // This tag was not set above, which shows that the load does not simply mark tags as reached.
    EXPECT_EQ(ProgressionData::FetchProgressionTagStatus<FirstLaunch>(), ProgressionTagStatus::Unreached);
    // The 55 coins deposited come on top of a starting balance of 10000; the tokens start from 0.
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::Coins), 10055);
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::RestorationToken), 9);
    auto& l = DataSource::OfType<LivesData>();
    EXPECT_EQ(l.Lives(), 3);
    EXPECT_EQ(l.RegenerationPrevious, timer);
    EXPECT_EQ(l.InfinityCutoff(), cutoff);
    EXPECT_TRUE(l.LivesInfinity());
    EXPECT_EQ(DataSource::OfType<StarsData>().Stars(), 7);
    EXPECT_FALSE(DataSource::OfType<SettingsData>().MusicEnabled());
    EXPECT_TRUE(DataSource::OfType<SettingsData>().SFXEnabled());
    n = 1;
    for (auto* bank : ConsumableHandler::HandlerInstance().ConsumableBanks()) EXPECT_EQ(bank->Count(), n++) << bank->SaveID();
}

// The size is asserted first because the lines below index up to 9. A source of another type at a
// position makes its cast null.
TEST_F(DataRestartTest, RegistryHoldsTheBuiltSourcesInTheirOrder) {
    const auto& all = DataSourceHandler::GetAll();
    ASSERT_EQ(all.size(), 10u);
    EXPECT_NE(dynamic_cast<ProgressionData*>(all[0]), nullptr);
    EXPECT_NE(dynamic_cast<Restoration::RestorationProgression*>(all[1]), nullptr);
    EXPECT_NE(dynamic_cast<ConsumableHandler*>(all[2]), nullptr);
    EXPECT_NE(dynamic_cast<LivesData*>(all[3]), nullptr);
    EXPECT_NE(dynamic_cast<StarsData*>(all[4]), nullptr);
    EXPECT_NE(dynamic_cast<BalanceData*>(all[5]), nullptr);
    EXPECT_NE(dynamic_cast<HourlyRewardHandler*>(all[6]), nullptr);
    EXPECT_NE(dynamic_cast<DailyLoginBonusHandler*>(all[7]), nullptr);
    EXPECT_NE(dynamic_cast<SettingsData*>(all[8]), nullptr);
    EXPECT_NE(dynamic_cast<Promotions::PromotionsData*>(all[9]), nullptr);
}

// Defaults must stay in memory: a load that wrote them back would create these keys.
TEST_F(DataRestartTest, LoadingAnEmptyStoreLeavesItEmpty) {
    LoadAll();
    for (const char* key : {"VLData_LvlIndex", "VLData_BalCoin", "VLData_LifeCount", "VLData_LifeTimeAwarded", "VLData_Stars",
                            "VLData_SettingsMusicEnabled", "Undo_Count", "PTAG_FirstLaunch"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
}
