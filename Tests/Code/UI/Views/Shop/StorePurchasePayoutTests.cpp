/*
 * Buys packaged products through the shop and checks that the whole content is paid out, in memory
 * and in a preferences file on disk. The fixture puts the packaged catalogue and a new store
 * service in place of the ones from ShopFixture, then moves the preferences to a file in a
 * temporary folder. The first test compares counts, stored keys and the listed rewards at several
 * levels. The second makes the disk fill up at different points of a purchase, reopens the file
 * and accepts either the full bundle or nothing of it.
 */
#include <cstdlib>

#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/LivesData.h"
#include "Code/Data/Rewards/ClearFaceUpsBoosterReward.h"
#include "Code/Data/Rewards/ThreeWildCardsBoosterReward.h"
#include "Code/Data/Rewards/WindmillBoosterReward.h"
#include "Code/UI/Views/PurchaseFailedView.h"
#include "Code/UI/Views/PurchaseSuccessView.h"
#include "Code/UI/Views/WaitView.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Platform/PrefsFaultInjection.h"
#include "Tests/Code/Config/ConfigTestSupport.h"
#include "Tests/Code/UI/Views/Shop/ShopFixture.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/PackagedAssets.h"

namespace Velmora::Tests {
namespace {

using Engine::Prefs;
using Engine::PrefsFaultInjection;
using Engine::StoreStandIn;

// The shop over the packaged catalogue, bought through the simulated store, with the preferences store
// on a real file.
class StorePurchasePayoutTest : public ShopFixture {
protected:
    static constexpr const char* BOOSTERS = "com.velmora.boosters.pack";
    static constexpr const char* EXPLORER = "com.velmora.bundle.explorer";
    static constexpr const char* GRAND = "com.velmora.bundle.grand";

    void SetUp() override {
        ShopFixture::SetUp();
        // A variable that is set but empty counts as not set, so the path falls back to the
        // packaged folder instead of pointing at the root of the disk.
        const char* root = std::getenv("VELMORA_ASSETS");
        const std::string assets = root && *root ? root : PackagedAssetsFolder().string();
        Config::ProductResolver::LoadAllProducts(ConfigTestSupport::ReadText(assets + "/config/products.json"));
        StoreStandIn::Settings settings;
        // Prices come from the loaded catalogue, so every packaged product can be bought without a
        // list to keep up to date here. The catalogue must be loaded first.
        for (const auto& product : Config::ProductResolver::Products())
            settings.prices[product.BundleID()] = {"3.99", "USD", "", product.Title()};
        StoreStandIn::Instance().SetSettings(settings);
        // A store that knows the packaged products.
        Services::PurchaseService::ResetForTests();
        // The base fixture's service was started with the small catalogue. It is removed and given
        // a frame to go before its replacement is created, so that the two do not exist side by
        // side.
        Engine::SceneObject::Destroy(&store->Owner());
        StepDt();
        store = Engine::SceneObject::Create("Store")->AddComponent<Services::PurchaseService>();
        store->StartCoroutine(store->Initialise(nullptr));
        StepDt(3);
        PrefsFaultInjection::Set(PrefsFaultInjection::Fault::None); // the store below opens through the shim
        // Opened after the services are in place, so the file starts in an empty folder and what
        // the steps above stored is not carried into it by this test.
        ASSERT_TRUE(Prefs::Open(m_Folder.File(Prefs::FILE_NAME)));
        Engine::Log::ClearCaptured();
    }
    void TearDown() override {
        // The fault goes first, so that it cannot hit the clean-up. Preferences return to memory
        // before the base clean-up runs and before the temporary folder is destroyed along with
        // the fixture.
        PrefsFaultInjection::Set(PrefsFaultInjection::Fault::None);
        Prefs::OpenInMemory();
        ShopFixture::TearDown();
    }
    // Opens a shop of one tile for the product and buys it there; the store answers a frame later.
    static void Buy(const std::string& product) {
        UI::ShopView* shop = OpenShop(R"({"components": [{"componentType": "SingleItem", "product": ")" + product +
                                      R"(", "cost": {"currencyType": "IAP", "amount": 0}, "inReducedShop": true}]})");
        ASSERT_NE(shop, nullptr);
        StepDt(20);
        ASSERT_FALSE(shop->Components().empty());
        // A failed assertion in here ends only this function, and the calling test goes on.
        // Callers therefore check the success view or the counts themselves.
        shop->Components()[0]->UIEvent_OnClick();
        StepDt(5);
    }
    // Closes while the fault is still set, so anything written on closing meets the same full
    // disk. The fault is lifted only then, and the values read afterwards come from the file and
    // not from memory.
    void Reopen() {
        Prefs::Close();
        PrefsFaultInjection::Set(PrefsFaultInjection::Fault::None);
        ASSERT_TRUE(Prefs::Open(m_Folder.File(Prefs::FILE_NAME)));
    }
    template <class T>
    static int Count() { return Data::ConsumableHandler::FetchConsumableCount<T>(); }

    Testing::TempFolder m_Folder;
};

// Boosters in a pack were left out of the payout until main level 7, though they had been paid for.
TEST_F(StorePurchasePayoutTest, ABoughtPackPaysEveryItemInOrderWhateverTheMainLevel) {
    for (int level : {1, 4, 7}) {
        SetLevelNumber(level);
        // Read anew in each round, because the three boosters of the round before are still there.
        // With none at the start, the rounds would end at 3, 6 and 9.
        const int wild = Count<Data::ThreeWildCardsBoosterConsumable>();
        const int windmill = Count<Data::WindmillBoosterConsumable>();
        const int tornado = Count<Data::ClearFaceupsBoosterConsumable>();
        Buy(BOOSTERS);
        EXPECT_EQ(Count<Data::ThreeWildCardsBoosterConsumable>(), wild + 3) << "level " << level;
        EXPECT_EQ(Count<Data::WindmillBoosterConsumable>(), windmill + 3) << "level " << level;
        EXPECT_EQ(Count<Data::ClearFaceupsBoosterConsumable>(), tornado + 3) << "level " << level;
        EXPECT_EQ(Prefs::GetInt("Booster.ThreeWildcards_Count"), wild + 3) << "saved at once";
        // The windmill count is stored under the LuckyDice key and the tornado count under
        // ClearFaceUps. The keys differ from the type names, and a renamed key would lose saved
        // boosters.
        EXPECT_EQ(Prefs::GetInt("Booster.LuckyDice_Count"), windmill + 3);
        EXPECT_EQ(Prefs::GetInt("Booster.ClearFaceUps_Count"), tornado + 3);
        EXPECT_TRUE(Engine::Log::Contains(std::string("[Shop] paid 3 item(s) of ") + BOOSTERS));
        UI::PurchaseSuccessView* success = nullptr;
        ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::PurchaseSuccessView>(success) && success) << "level " << level;
        const auto& listed = success->ViewModel().Contents;
        ASSERT_EQ(listed.size(), 3u);
        // The order is checked by type: wild cards, windmill, then clear face-ups.
        EXPECT_TRUE(listed[0]->OfRewardType<Data::Rewards::ThreeWildCardsBoosterReward>());
        EXPECT_TRUE(listed[1]->OfRewardType<Data::Rewards::WindmillBoosterReward>());
        EXPECT_TRUE(listed[2]->OfRewardType<Data::Rewards::ClearFaceUpsBoosterReward>());
        // Both views are closed at once and the log is cleared, so the next level finds neither
        // this round's success view nor its "paid 3 item(s)" message.
        success->CloseImmediate();
        if (UI::ShopView* shop = nullptr; UI::UIViewController::HasViewInStack<UI::ShopView>(shop) && shop) shop->CloseImmediate();
        StepDt(5);
        Engine::Log::ClearCaptured();
    }
    // A bundle keeps its boosters too, beside its coins and helpers.
    SetLevelNumber(4);
    const int coins = Coins();
    const int wild = Count<Data::ThreeWildCardsBoosterConsumable>();
    Buy(EXPLORER);
    EXPECT_EQ(Coins(), coins + 6500);
    EXPECT_EQ(Count<Data::ThreeWildCardsBoosterConsumable>(), wild + 1);
    UI::PurchaseSuccessView* success = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::PurchaseSuccessView>(success) && success);
    EXPECT_EQ(success->ViewModel().Contents.size(), 7u);
}

// A bundle was paid one commit per item: a disk that filled up between two of them kept part of it.
// Whenever the disk fills up, the file holds all of the bundle or none of it.
class StorePurchaseMidWriteTest : public StorePurchasePayoutTest, public ::testing::WithParamInterface<int> {};

// The parameter moves the point at which the disk fills up. No value is tied to a certain result,
// since either complete outcome is accepted; what must not appear is a mixture.
TEST_P(StorePurchaseMidWriteTest, ADiskFillingUpDuringTheBundlesPayoutLeavesNoneOfItHalfSaved) {
    SetLevelNumber(4);
    const int coins = Coins();
    const int undos = Count<Data::UndoConsumable>();
    const int continues = Count<Data::ContinueConsumable>();
    const int tornado = Count<Data::ClearFaceupsBoosterConsumable>();
    // Set after the level and the counts, so that preparing the test uses up none of the writes.
    // All that Buy does, from opening the shop onwards, happens under the fault.
    PrefsFaultInjection::Set(PrefsFaultInjection::Fault::DiskFull, GetParam());
    Buy(GRAND);
    // The player sees the purchase succeed whatever the disk does. Only the content of the file is
    // in question from here on.
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::PurchaseSuccessView>());
    Reopen();
    // The amounts from before the purchase serve as defaults. A key that did not reach the file
    // then reads as unchanged and counts towards "none" instead of looking like a loss.
    const int savedCoins = Prefs::GetInt("VLData_BalCoin", coins);
    const int savedUndos = Prefs::GetInt("Undo_Count", undos);
    const int savedContinues = Prefs::GetInt("Continue_Count", continues);
    const int savedTornado = Prefs::GetInt("Booster.ClearFaceUps_Count", tornado);
    // If the coins were saved with their 15000 but the undos without their 10, both flags would be
    // false and the test would print the four saved values.
    const bool whole = savedCoins == coins + 15000 && savedUndos == undos + 10 && savedContinues == continues + 3 &&
                       savedTornado == tornado + 3;
    const bool none = savedCoins == coins && savedUndos == undos && savedContinues == continues && savedTornado == tornado;
    EXPECT_TRUE(whole || none) << "coins " << savedCoins << ", undos " << savedUndos << ", continues " << savedContinues
                               << ", tornadoes " << savedTornado;
}

// The values lie close together at the low end and further apart later, so the fault falls at
// several points of one purchase.
INSTANTIATE_TEST_SUITE_P(AfterWrites, StorePurchaseMidWriteTest, ::testing::Values(1, 2, 3, 4, 6, 8, 10, 12, 16));

} // namespace
} // namespace Velmora::Tests
