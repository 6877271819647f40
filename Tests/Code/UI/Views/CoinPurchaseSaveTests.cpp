#include <gtest/gtest.h>

#include "Code/Data/BalanceData.h"
#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/LivesData.h"
#include "Code/Data/Progression/ProgressionTags.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/Costs/BoosterCostProvider.h"
#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Code/UI/Views/BoosterPurchaseView.h"
#include "Code/UI/Views/Lives/LivesEmptyView.h"
#include "Code/Core/VLVariables.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Platform/PrefsFaultInjection.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Support/TempFolder.h"

namespace Velmora::Tests {
namespace {

using Engine::Prefs;
using Engine::PrefsFaultInjection;

// Purchases made with coins on the real views, over a real store file whose disk fills up after a given
// number of file writes. The price and the goods were saved one commit each, so a disk that filled up (or a
// kill) between them kept the coins taken and the goods unpaid. Whatever the point, the file now holds
// all of the purchase or none of it.
class CoinPurchaseSaveTest : public SessionFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        RegisterViewTemplate<UI::LivesEmptyView>(&UI::LivesEmptyView::BuildTemplate); // as the hub registers it
        SessionFixture::SetUp();
        PrefsFaultInjection::Set(PrefsFaultInjection::Fault::None); // the store below opens through the shim
        ASSERT_TRUE(Prefs::Open(m_Folder.File(Prefs::FILE_NAME)));
        Data::BalanceData::SetBalance(Data::BalanceType::Coins, 50000);
        m_CoinsBefore = Coins();
    }
    void TearDown() override {
        PrefsFaultInjection::Set(PrefsFaultInjection::Fault::None);
        Prefs::OpenInMemory();
        SessionFixture::TearDown();
    }
    void Reopen() {
        Prefs::Close();
        PrefsFaultInjection::Set(PrefsFaultInjection::Fault::None);
        ASSERT_TRUE(Prefs::Open(m_Folder.File(Prefs::FILE_NAME)));
    }
    static int Coins() { return Data::BalanceData::GetBalance(Data::BalanceType::Coins); }

    Testing::TempFolder m_Folder;
    int m_CoinsBefore = 0;
};

TEST_P(CoinPurchaseSaveTest, ABoosterBoughtForCoinsIsSavedWithItsPriceOrNotAtAll) {
    Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(8);
    Data::ProgressionData::SetProgressionTagStatus<Data::Progression::BoostersIntroduced>(Data::Progression::ProgressionTagStatus::Reached);
    const int price = Game::BoosterCostProvider(Data::BoosterType::Windmill, 9).Cost();
    auto* setup = UI::CommonViewBuilder::CreateDefaultLevelSetupView<Game::DefaultTransitionHandler>(Services::GameSessionContext::main);
    Step(30);
    ASSERT_NE(setup, nullptr);
    setup->m_BoosterSelectWindmill.Get()->UIEvent_OnPressed();
    Step(30);
    UI::WindmillBoosterPurchaseView* purchase = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack(purchase));
    const std::string bankKey = "Booster.LuckyDice_Count";
    const int bankBefore = Prefs::GetInt(bankKey, 0);
    PrefsFaultInjection::Set(PrefsFaultInjection::Fault::DiskFull, GetParam());
    ASSERT_TRUE(PressButton(purchase, "Buy"));
    ASSERT_EQ(Coins(), m_CoinsBefore - price);
    Reopen();
    const int coins = Prefs::GetInt("VLData_BalCoin", m_CoinsBefore);
    const int bank = Prefs::GetInt(bankKey, bankBefore);
    const bool whole = coins == m_CoinsBefore - price && bank == bankBefore + 3;
    const bool none = coins == m_CoinsBefore && bank == bankBefore;
    EXPECT_TRUE(whole || none) << "coins " << coins << ", windmills " << bank;
}

TEST_P(CoinPurchaseSaveTest, ALivesRefillIsSavedWithItsPriceOrNotAtAll) {
    auto& lives = Data::DataSource::OfType<Data::LivesData>();
    lives.SetLives(0);
    auto* view = UI::UIViewController::CreateView<UI::LivesEmptyView>();
    Step(12);
    ASSERT_NE(view, nullptr);
    PrefsFaultInjection::Set(PrefsFaultInjection::Fault::DiskFull, GetParam());
    view->UIEvent_OnPurchaseLivesButtonPress();
    ASSERT_EQ(lives.Lives(), Data::LivesData::LIVES_MAX);
    Reopen();
    const int coins = Prefs::GetInt("VLData_BalCoin", m_CoinsBefore);
    const int saved = Prefs::GetInt(Data::LivesData::SAVE_ID_LIFE_COUNT, 0);
    const bool whole = coins == m_CoinsBefore - VLVariables::LIVES_REPLENISH_COST && saved == Data::LivesData::LIVES_MAX;
    const bool none = coins == m_CoinsBefore && saved == 0;
    EXPECT_TRUE(whole || none) << "coins " << coins << ", lives " << saved;
}

INSTANTIATE_TEST_SUITE_P(AfterWrites, CoinPurchaseSaveTest, ::testing::Values(1, 2, 3, 4, 6, 8, 10, 12));

} // namespace
} // namespace Velmora::Tests
