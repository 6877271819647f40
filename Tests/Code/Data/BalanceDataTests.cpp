/*
 * Follows coin and restoration token balances through deposits, withdrawals, saving and loading.
 * The fixture loads BalanceData, then connects a handler to each of its four signals and appends a
 * line to one list, so tests can check which signals fired and in what order. Saved values are
 * read back through Prefs, and analytics are checked separately in the events list. The scope
 * tests show that signals and analytics are controlled independently.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Code/Data/BalanceData.h"
#include "Tests/Code/Data/DataTestFixture.h"

using namespace Velmora;
using namespace Velmora::Data;
using namespace Velmora::Engine;

namespace {
// Each handler writes the signal's name and the balance type, for example "deposited Coins", so
// comparing the whole list checks order as well as content.
class BalanceDataTest : public Tests::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // Loading comes before the handlers are connected, so nothing raised during the initial
        // load could end up in the list.
        LoadOne(DataSource::OfType<BalanceData>());
        record.emplace_back(Connect(BalanceData::OnBalanceDeposited, [this](BalanceType t) { seen.push_back("deposited " + std::string(BalanceTypeName(t))); }));
        record.emplace_back(Connect(BalanceData::OnBalanceWithdrawn, [this](BalanceType t) { seen.push_back("withdrawn " + std::string(BalanceTypeName(t))); }));
        record.emplace_back(Connect(BalanceData::OnBalanceChanged, [this](BalanceType t) { seen.push_back("changed " + std::string(BalanceTypeName(t))); }));
        record.emplace_back(Connect(BalanceData::OnBalanceEmptied, [this](BalanceType t) { seen.push_back("emptied " + std::string(BalanceTypeName(t))); }));
    }
    std::vector<std::string> seen;
    // Declared after the list on purpose of lifetime: members are destroyed in reverse order, so
    // the connections go before the vector their handlers write to.
    std::vector<ScopedConnection> record;
};
} // namespace

TEST_F(BalanceDataTest, FreshStartHasDefaultsAndWritesNothing) {
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::Coins), 10000);
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::RestorationToken), 0);
    // The default of 10000 is served from memory. Reading a balance must not create a saved key.
    EXPECT_FALSE(Prefs::HasKey("VLData_BalCoin"));
    EXPECT_FALSE(Prefs::HasKey("VLData_BalRestoration"));
}

TEST_F(BalanceDataTest, CoinDepositSavesRaisesAndLogsAnalytics) {
    BalanceData::DepositCoins("star_chest", 250);
    EXPECT_EQ(Prefs::GetInt("VLData_BalCoin"), 10250);
    // The extra parentheses stop the preprocessor from splitting the braced list at its comma into
    // further macro arguments.
    EXPECT_EQ(seen, (std::vector<std::string>{"deposited Coins", "changed Coins"}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "coins_received");
    EXPECT_EQ(events[0].Amount, 250);
    EXPECT_EQ(events[0].Total, 10250);
    EXPECT_EQ(events[0].Source, "star_chest");
}

TEST_F(BalanceDataTest, NonPositiveDepositsAreIgnored) {
    BalanceData::DepositCoins("x", 0);
    BalanceData::DepositRestorationTokens("x", -5);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Prefs::HasKey("VLData_BalCoin"));
}

TEST_F(BalanceDataTest, SilentScopeSuppressesEventsButNotAnalytics) {
    {
        BalanceData::SilentDepositScope scope;
        BalanceData::DepositCoins("hourly_reward", 50);
        BalanceData::DepositRestorationTokens("restoration", 3);
    }
    EXPECT_TRUE(seen.empty());
    // Two deposits but one analytics event: the coin deposit logs one and the restoration token
    // deposit logs none.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(Prefs::GetInt("VLData_BalRestoration"), 3);
    BalanceData::DepositCoins("x", 1);
    EXPECT_EQ(seen.size(), 2u) << "closing the scope empties the slot";
}

TEST_F(BalanceDataTest, OverdraftLogsClampsToZeroAndStillReportsTheFullSpend) {
    // SetBalance raises no signal and logs no analytics, as the exact lists below contain only
    // what the withdrawal caused.
    BalanceData::SetBalance(BalanceType::Coins, 100);
    BalanceData::WithdrawCoins("refill", 150);
    EXPECT_TRUE(Log::Contains("Withdrawal of 150 would result in negative Coins balance. Please ensure user has available "
                              "balance via the CanWithdraw(amount) API before invoking a withdrawal",
                              LogLevel::Error));
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::Coins), 0);
    // The fallback of -1 separates a saved zero from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("VLData_BalCoin", -1), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"withdrawn Coins", "changed Coins", "emptied Coins"}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "coins_spent");
    // Analytics report the 150 requested, although only 100 was there to take.
    EXPECT_EQ(events[0].Amount, 150);
    EXPECT_EQ(events[0].Total, 0);
}

TEST_F(BalanceDataTest, WithdrawingZeroStillRaisesAndLogs) {
    BalanceData::SetBalance(BalanceType::Coins, 0);
    // Unlike a zero deposit, a zero withdrawal is not skipped. It also raises the emptied signal,
    // because the balance is zero afterwards even though it was zero before.
    BalanceData::WithdrawCoins("x", 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"withdrawn Coins", "changed Coins", "emptied Coins"}));
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(BalanceData::CanWithdraw(BalanceType::Coins, 0));
    BalanceData::SetBalance(BalanceType::Coins, 40);
    // The limit is inclusive: the whole balance of 40 may be withdrawn, 41 may not.
    EXPECT_TRUE(BalanceData::CanWithdraw(BalanceType::Coins, 40));
    EXPECT_FALSE(BalanceData::CanWithdraw(BalanceType::Coins, 41));
}

TEST_F(BalanceDataTest, SumsStayInsideTheSaved32BitRange) {
    // Adding 100 here would pass INT_MAX by 95, so the sum has to be clamped before it is stored
    // as a 32-bit value.
    BalanceData::SetBalance(BalanceType::Coins, INT_MAX - 5);
    BalanceData::DepositCoins("x", 100);
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::Coins), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("VLData_BalCoin"), INT_MAX);
    EXPECT_TRUE(BalanceData::CanWithdraw(BalanceType::Coins, INT_MAX));
    BalanceData::SetBalance(BalanceType::Coins, 0);
    EXPECT_FALSE(BalanceData::CanWithdraw(BalanceType::Coins, 1));
    // 0 minus INT_MIN is 2147483648, one more than an int can hold, so the subtraction must be
    // done in a wider type before clamping.
    BalanceData::Widthraw(BalanceType::Coins, INT_MIN);
    EXPECT_EQ(BalanceData::GetBalance(BalanceType::Coins), INT_MAX) << "a negative withdrawal adds, clamped";
}

TEST_F(BalanceDataTest, DepositScopeRaisesPerDepositAndLogsOnceOnClose) {
    {
        BalanceData::SilentDepositScope silent;
        // Opened inside the silent scope and closed before it, since locals are destroyed in
        // reverse order. Its analytics event is logged on that close.
        BalanceData::DepositScope scope(BalanceType::Coins, "batch");
        scope.Deposit(10);
        scope.Deposit(0);
        scope.Deposit(5);
        EXPECT_TRUE(events.empty());
    }
    // The deposits of 10 and 5 raise two signals each despite the outer silent scope, and the zero
    // deposit raises none. The single event then carries 10 + 5 = 15.
    EXPECT_EQ(seen.size(), 4u);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Amount, 15);
    EXPECT_EQ(events[0].Total, 10015);
    EXPECT_EQ(events[0].Source, "batch");
}

TEST_F(BalanceDataTest, LoadReadsSavedValuesWithoutEvents) {
    Prefs::SetInt("VLData_BalCoin", 77);
    Prefs::SetInt("VLData_BalRestoration", 4);
    // SetUp has already loaded once, so this second load must replace the values in memory with
    // the saved ones.
    LoadOne(DataSource::OfType<BalanceData>());
    EXPECT_EQ(BalanceData::Instance().CoinBalance(), 77);
    EXPECT_EQ(BalanceData::Instance().RestorationBalance(), 4);
    EXPECT_TRUE(seen.empty());
}
