/*
 * Pins the prices and payouts that the providers derive from a level number, a purchase count and
 * the current session context. A provider works out its price when asked, so the tests can raise
 * its count and read again. The context is global state held by AnalyticsManager, which is why the
 * fixture resets it around each test. Booster prices depend on type and level alone.
 */
#include <gtest/gtest.h>

#include "Code/Game/GameMode/Costs/BoosterCostProvider.h"
#include "Code/Game/GameMode/Costs/GameConsumableCostProvider.h"
#include "Code/Game/GameMode/Costs/GameContinuationCostProvider.h"
#include "Code/Game/GameMode/Costs/LevelCompletePayoutTotalProvider.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Tests/Code/Data/DataTestFixture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;
using Services::AnalyticsManager;
using Services::GameSessionContext;

class CostTableTest : public DataFixture {
protected:
    // The reset comes before the new component is added, so a context set by an earlier test
    // cannot reach this one. TearDown repeats it before the base fixture goes down.
    void SetUp() override {
        DataFixture::SetUp();
        AnalyticsManager::ResetForTests();
        Engine::SceneObject::Create("analytics")->AddComponent<AnalyticsManager>();
    }
    void TearDown() override {
        AnalyticsManager::ResetForTests();
        DataFixture::TearDown();
    }
};

struct LevelPrices {
    int level, cont, wild, undo, payout;
};

TEST_F(CostTableTest, MainTablesPriceEveryRangeAndBoundary) {
    // Rows sit in pairs on both edges of each range, so a limit shifted by one level fails:
    // continuing costs 700 at level 13 and 1000 at 14. The last two rows lie outside the table,
    // where costs fall back to 4000 and the payout to 400.
    const LevelPrices rows[] = {
        {1, 700, 1500, 100, 200},      {13, 700, 1500, 100, 200},     {14, 1000, 3000, 200, 250},
        {25, 1000, 3000, 200, 250},    {26, 1600, 3000, 200, 250},    {51, 1600, 3000, 200, 250},
        {52, 2000, 3000, 200, 250},    {64, 2000, 3000, 200, 250},    {65, 2000, 4500, 300, 300},
        {75, 2000, 4500, 300, 300},    {76, 2400, 4500, 300, 300},    {101, 2400, 4500, 300, 300},
        {102, 3000, 4500, 300, 300},   {105, 3000, 4500, 300, 300},   {106, 3000, 6000, 400, 400},
        {125, 3000, 6000, 400, 400},   {126, 4000, 6000, 400, 400},   {9999, 4000, 6000, 400, 400},
        {0, 4000, 4000, 4000, 400},    {10000, 4000, 4000, 4000, 400},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        EXPECT_EQ(GameContinuationCostProvider(r.level).Cost(), r.cont);
        EXPECT_EQ(GameWildCardConsumableCostProvider(r.level).Cost(), r.wild);
        EXPECT_EQ(GameUndoConsumableCostProvider(r.level).Cost(), r.undo);
        EXPECT_EQ(LevelCompletePayoutTotalProvider(r.level).Total(), r.payout);
    }
}

TEST_F(CostTableTest, PurchasesEscalateTwiceThenHold) {
    GameContinuationCostProvider cont(30);
    GameUndoConsumableCostProvider undo(10);
    std::vector<int> contPrices, undoPrices;
    for (int i = 0; i < 4; ++i) {
        // The price is read before the count goes up, so the first entry is the base. Continues
        // add a quarter of the base each time, 1600, 2000, 2400; undos add a half, 100, 150, 200.
        // Both stop rising after the second step.
        contPrices.push_back(cont.Value());
        undoPrices.push_back(undo.Value());
        ++cont.ContinueCount;
        ++undo.UndoCount;
    }
    EXPECT_EQ(contPrices, (std::vector<int>{1600, 2000, 2400, 2400}));
    EXPECT_EQ(undoPrices, (std::vector<int>{100, 150, 200, 200}));
    // 700 / 4 truncates to 175.
    GameContinuationCostProvider first(1);
    first.ContinueCount = 1;
    EXPECT_EQ(first.Cost(), 875);
}

TEST_F(CostTableTest, UndoneBankWildCardKeepsTheNextTwoAtBase) {
    GameWildCardConsumableCostProvider wild(3);
    // Counts of -1 and 0 both price at the base; only at 1 does the wild card rise by half, 1500 +
    // 750 = 2250.
    wild.PerformUndoWildCardPurchase(); // a bank wild card undone: -1
    EXPECT_EQ(wild.Cost(), 1500);
    ++wild.PurchaseCount;
    EXPECT_EQ(wild.Cost(), 1500);
    ++wild.PurchaseCount;
    EXPECT_EQ(wild.Cost(), 2250);
}

TEST_F(CostTableTest, SessionContextChoosesThePricedLevel) {
    // A daily quest charges nothing but still pays out 200, while level 30 in the main tables
    // would pay 250.
    AnalyticsManager::SetContext(GameSessionContext::daily_quest);
    EXPECT_EQ(GameContinuationCostProvider(30).Cost(), 0);
    EXPECT_EQ(GameWildCardConsumableCostProvider(30).Cost(), 0);
    EXPECT_EQ(GameUndoConsumableCostProvider(30).Cost(), 0);
    EXPECT_EQ(LevelCompletePayoutTotalProvider(30).Total(), 200);

    AnalyticsManager::SetContext(GameSessionContext::treasure_hunt);
    EXPECT_EQ(GameContinuationCostProvider(3).Cost(), 700);
    EXPECT_EQ(GameWildCardConsumableCostProvider(3).Cost(), 1500);
    EXPECT_EQ(LevelCompletePayoutTotalProvider(3).Total(), 200);

    // End of content prices the level after the last main one (100 main levels here → level 101).
    AnalyticsManager::SetContext(GameSessionContext::end_of_content);
    // The level passed in is ignored here: level 5 would cost 700, but level 101 is priced
    // instead, giving 2400.
    EXPECT_EQ(GameContinuationCostProvider(5).Cost(), GameContinuationCostProvider(1).CostForMainLevel(
                                                          Data::LevelProvider::MaxLevelIndex() + 1));
    EXPECT_EQ(GameContinuationCostProvider(5).Cost(), 2400);
}

TEST_F(CostTableTest, PayoutMultiplierAndBoosterPrices) {
    // Level 50 pays 250, and the multiplier of 2 makes it 500.
    EXPECT_EQ(LevelCompletePayoutTotalProvider(50, 2).Value(), 500);
    EXPECT_EQ(BoosterCostProvider(Data::BoosterType::Windmill, 70).Cost(), 4500);
    EXPECT_EQ(BoosterCostProvider(Data::BoosterType::ThreeWildcards, 200).Cost(), 13000);
    EXPECT_EQ(BoosterCostProvider(Data::BoosterType::ClearFaceUps, 1).Cost(), 3000);
    for (auto type : {Data::BoosterType::Windmill, Data::BoosterType::ThreeWildcards, Data::BoosterType::ClearFaceUps})
        EXPECT_EQ(BoosterCostProvider(type, 0).Cost(), 6000);
    // The booster price ignores the context.
    AnalyticsManager::SetContext(GameSessionContext::daily_quest);
    EXPECT_EQ(BoosterCostProvider(Data::BoosterType::ThreeWildcards, 1).Cost(), 3250);
}

} // namespace
} // namespace Velmora::Tests
