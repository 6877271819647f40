/*
 * Checks the hub's coin and token counters against the stored balances, then taps the coins to
 * reach the shop and flies coin particles into the counter. The balances are set before the hub
 * opens, and the particle part relies on the coin label still showing the first balance.
 */
#include "Code/Data/BalanceData.h"
#include "Code/UI/Animation/UIParticleStack.h"
#include "Code/UI/Elements/CoinBalanceLabel.h"
#include "Code/UI/Helpers/IShopViewOpener.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {
namespace {

using Data::BalanceData;
using Data::BalanceType;

class HubTopBarTest : public HubFixture {};

class RecordingShop : public UI::IShopViewOpener {
public:
    // Counts the request and creates no view, so the tap can be checked without a real shop.
    UI::UIView* CreateShop() override {
        ++opened;
        return nullptr;
    }
    int opened = 0;
};

// The hub's coin and token counters are the balance labels: they show the balances, are the particle
// targets of their types, and a tap on the coins opens the shop.
TEST_F(HubTopBarTest, CoinAndTokenCountersAreBalanceLabelsAndTheCoinsOpenTheShop) {
    BalanceData::SetBalance(BalanceType::Coins, 12345);
    BalanceData::SetBalance(BalanceType::RestorationToken, 4);
    UI::HubView* hub = OpenHub();
    StepDt(8);
    auto* coins = hub->Owner().GetComponentInChildren<UI::Elements::CoinBalanceLabel>();
    auto* tokens = hub->Owner().GetComponentInChildren<UI::Elements::RestorationTokenBalanceLabel>();
    ASSERT_TRUE(coins && tokens);
    EXPECT_EQ(coins->m_LabelBalance->Text(), "12,345");
    EXPECT_EQ(tokens->m_LabelBalance->Text(), "4");
    UI::IUIParticleTarget* target = nullptr;
    ASSERT_TRUE(UI::UIParticle::TryFindTarget(Data::UIParticleType::Coin, target));
    // The cast gives the address of the label's target part, which is what the registry hands out.
    EXPECT_EQ(target, static_cast<UI::IUIParticleTarget*>(coins));

    RecordingShop shop;
    UI::IShopViewOpener::Register(&shop);
    StepDt(30);
    TapOn(coins->Owner());
    // The shop lives on this test's stack, so it must be unregistered before the test ends.
    UI::IShopViewOpener::Unregister(&shop);
    EXPECT_EQ(shop.opened, 1);

    {
        // A silent deposit raises the balance without moving the label. It still reads 12,345 when
        // the particles start, and they bring the missing 55 to reach 12,400.
        BalanceData::SilentDepositScope silent;
        BalanceData::DepositCoins("test", 55);
    }
    auto* stack = UI::Animation::UIParticleStack::Create(Data::UIParticleType::Coin, hub->Owner(), {540, 900, 0}, 5)
                      ->DistributeTotalValueAmongstParticles(55)
                      ->Begin();
    EXPECT_EQ(coins->m_LabelBalance->Text(), "12,345");
    ASSERT_TRUE(StepUntil([&] { return stack->Completed(); }, 200, DT));
    EXPECT_EQ(coins->m_LabelBalance->Text(), "12,400");
}

} // namespace
} // namespace Velmora::Tests
