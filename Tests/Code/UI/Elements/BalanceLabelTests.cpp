/*
 * Runs balance labels against the real balance data and particle bursts, and checks the number
 * they show, their pulse and the tap that opens the shop. The fixture loads BalanceData and a
 * canvas, and MakeLabel puts a wired label on it. Tests then change the balance through
 * BalanceData's static calls and step frames. A label follows two sources, the balance events and
 * the landings of particles, and must end on the true balance in whichever order they come.
 * Particle targets are shared between tests, so they are reset around each one.
 */
#include "Code/Data/BalanceData.h"
#include "Code/UI/Animation/UIParticleStack.h"
#include "Code/UI/Elements/CoinBalanceLabel.h"
#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Code/UI/Helpers/IShopViewOpener.h"
#include "Code/UI/UIParticle.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Code/Data/DataTestFixture.h"

namespace Velmora::Tests {
namespace {

using Data::BalanceData;
using Data::BalanceType;
using Engine::Vector3;
using Engine::UI::RectTransform;
using UI::Animation::UIParticleStack;
using UI::Elements::BalanceLabel;
using UI::Elements::CoinBalanceLabel;
using UI::Elements::RestorationTokenBalanceLabel;

class BalanceLabelTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        UI::UIParticle::ResetTargetsForTests();
        LoadOne(Data::DataSource::OfType<BalanceData>());
        m_Canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    }
    void TearDown() override {
        UI::UIParticle::ResetTargetsForTests();
        DataFixture::TearDown();
    }
    // A label on a chip created at `scale`, with its number and its landing point.
    template <class T>
    T* MakeLabel(const char* name, Vector3 scale = {1, 1, 1}) {
        auto* rt = RectTransform::Create(name, &m_Canvas->Owner());
        rt->SetAnchoredPosition({0, 300});
        rt->GetTransform().SetLocalScale(scale);
        // The object is inactive while the label is added and wired, so that enabling it, which
        // renders the number and may pulse, finds the text and the landing point in place.
        rt->Owner().SetActive(false);
        auto* label = rt->Owner().AddComponent<T>();
        label->m_LabelBalance = RectTransform::Create("Value", rt)->Owner().AddComponent<Engine::UI::Label>();
        label->m_ParticleTarget = RectTransform::Create("Icon", rt);
        rt->Owner().SetActive(true);
        return label;
    }
    static std::string Text(BalanceLabel* label) { return label->m_LabelBalance->Text(); }
    Engine::UI::Canvas* m_Canvas = nullptr;
};

// The payer deposits silently, then bursts: the label holds the value in flight back and counts up with
// each landing, also once the number is shown digit-grouped.
TEST_F(BalanceLabelTest, CountsUpAsTheParticlesLand) {
    struct Case {
        int start;
        std::vector<std::string> texts;
    };
    // The second start is above 999, so the count has to go on correctly from a number shown with
    // a comma.
    for (const Case& c : {Case{500, {"500", "510", "520", "600"}}, Case{10400, {"10,400", "10,410", "10,420", "10,500"}}}) {
        BalanceData::SetBalance(BalanceType::Coins, c.start);
        auto* label = MakeLabel<CoinBalanceLabel>("Coins");
        Step(10);
        ASSERT_EQ(Text(label), c.texts[0]);
        {
            // The stored balance rises by 100 at once, but no event reaches the label, which keeps
            // the old number until particles land.
            BalanceData::SilentDepositScope silent;
            BalanceData::DepositCoins("test", 100);
        }
        EXPECT_EQ(Text(label), c.texts[0]);
        // 100 spread over 10 particles is 10 each: 500 becomes 510, then 520, and 600 with the
        // last.
        auto* stack = UIParticleStack::Create(Data::UIParticleType::Coin, m_Canvas->Owner(), {100, 100, 0}, 10)
                          ->DistributeTotalValueAmongstParticles(100)
                          ->Begin();
        EXPECT_EQ(Text(label), c.texts[0]);
        std::vector<std::string> seen;
        int pulses = 0;
        // The text is read inside the landing event, so the label must have added the particle's
        // value before this handler runs.
        stack->OnParticleReachedTarget.Add([&](UIParticleStack&, UIParticleStack::Particle&) { seen.push_back(Text(label)); });
        while (!stack->Completed()) {
            Step();
            if (label->GetTransform().LocalScale().z == 0) ++pulses; // the depth scale is 0 while it pulses
        }
        ASSERT_EQ(seen.size(), 10u);
        EXPECT_EQ(seen[0], c.texts[1]);
        EXPECT_EQ(seen[1], c.texts[2]);
        EXPECT_EQ(seen.back(), c.texts[3]);
        EXPECT_EQ(label->RenderedBalance(), label->Balance());
        EXPECT_GT(pulses, 0);
        // The old label goes before the next case, so that the next burst meets one coin label
        // only.
        Engine::SceneObject::Destroy(&label->Owner());
        Step();
    }
}

TEST_F(BalanceLabelTest, PulsesOnlyWhenTheBalanceGrowsAndEndsAtUnitScale) {
    BalanceData::SetBalance(BalanceType::Coins, 600);
    // A created scale of 2 keeps the two outcomes apart: a finished pulse leaves 1, an untouched
    // or stopped label has 2.
    auto* coins = MakeLabel<CoinBalanceLabel>("Coins", {2, 2, 2});
    auto* tokens = MakeLabel<RestorationTokenBalanceLabel>("Tokens", {2, 2, 2});
    Step(12); // enabled with a positive balance: one pulse, which ends at (1, 1, 1)
    EXPECT_EQ(coins->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(tokens->GetTransform().LocalScale(), (Vector3{2, 2, 2})); // no tokens, no pulse
    coins->StopBalanceChangeAnimation();
    EXPECT_EQ(coins->GetTransform().LocalScale(), (Vector3{2, 2, 2}));

    // A withdrawal changes the text at once but starts no pulse, so the scale stays at 2.
    BalanceData::WithdrawCoins("test", 200);
    EXPECT_EQ(Text(coins), "400");
    Step(12);
    EXPECT_EQ(coins->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    BalanceData::DepositCoins("test", 50);
    EXPECT_EQ(Text(coins), "450");
    Step(12);
    EXPECT_EQ(coins->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(Text(tokens), "0");

    BalanceData::DepositRestorationTokens("test", 3);
    EXPECT_EQ(Text(tokens), "3");
    EXPECT_EQ(Text(coins), "450");
}

TEST_F(BalanceLabelTest, ABurstAfterwardsCountsOnFromTheShownNumberAndADepositAfterwardsCorrectsIt) {
    BalanceData::SetBalance(BalanceType::Coins, 500);
    auto* label = MakeLabel<CoinBalanceLabel>("Coins");
    Step(10);
    // A payer that bursts first and deposits afterwards ends on the right number too.
    auto* stack = UIParticleStack::Create(Data::UIParticleType::Coin, m_Canvas->Owner(), {}, 4)
                      ->DistributeTotalValueAmongstParticles(40)
                      ->Begin();
    // The burst carries 40 in 4 particles of 10 while the stored balance is still 500, so the
    // label runs ahead of the data to 540.
    EXPECT_EQ(Text(label), "500");
    ASSERT_TRUE(StepUntil([&] { return stack->Completed(); }, 200));
    EXPECT_EQ(Text(label), "540");
    // The deposit brings the balance to 540. The label takes that number and does not add 40
    // again, which would show 580.
    BalanceData::DepositCoins("test", 40);
    EXPECT_EQ(Text(label), "540");
    EXPECT_EQ(label->Balance(), 540);
}

// Counts the calls and opens no view, so the tap has to cope with a null result.
class RecordingShop : public UI::IShopViewOpener {
public:
    UI::UIView* CreateShop() override {
        ++opened;
        return nullptr;
    }
    int opened = 0;
};

TEST_F(BalanceLabelTest, ATapOnTheCoinLabelOpensTheShopWhileInteractable) {
    auto* label = MakeLabel<CoinBalanceLabel>("Coins");
    auto* plus = Engine::SceneObject::Create("Plus", &label->Owner());
    label->m_ImagePlus = plus;
    // With no shop registered, a tap only writes the log line.
    label->UIEvent_OnPressed();
    EXPECT_TRUE(Engine::Log::Contains(UI::CommonViewBuilder::NO_SHOP_LINE, Engine::LogLevel::Information));
    RecordingShop shop;
    UI::IShopViewOpener::Register(&shop);
    label->UIEvent_OnPressed();
    EXPECT_EQ(shop.opened, 1);
    label->SetIsInteractable(false);
    EXPECT_FALSE(plus->ActiveSelf());
    label->UIEvent_OnPressed();
    EXPECT_EQ(shop.opened, 1);
    // The registry was given the address of a local, so it is taken out before the shop leaves
    // scope. Only EXPECTs stand in between, so a failed check still gets here.
    UI::IShopViewOpener::Unregister(&shop);

    CoinBalanceLabel* found = nullptr;
    // The type of the pointer passed in selects the label: a coin label exists, a restoration
    // token label does not.
    EXPECT_TRUE(BalanceLabel::TryFetchLabelInstance(found));
    EXPECT_EQ(found, label);
    RestorationTokenBalanceLabel* none = nullptr;
    EXPECT_FALSE(BalanceLabel::TryFetchLabelInstance(none));
}

} // namespace
} // namespace Velmora::Tests
