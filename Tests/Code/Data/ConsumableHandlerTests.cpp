/*
 * Checks the stored counts of consumables and the events that go with them. Calls through
 * ConsumableHandler find the bank for a type, change its count, which is saved to Prefs, and log
 * an event that the tests read from the events list. A deposit made directly on a bank changes the
 * count without an event, and some tests use that to set up a balance quietly.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Tests/Code/Data/DataTestFixture.h"

using namespace Velmora;
using namespace Velmora::Data;
using namespace Velmora::Engine;

namespace {
class ConsumableHandlerTest : public Tests::DataFixture {};
} // namespace

TEST_F(ConsumableHandlerTest, BanksHaveTheirKeysOrderAndZeroDefaults) {
    LoadAll();
    std::vector<std::string> keys;
    for (auto* bank : ConsumableHandler::HandlerInstance().ConsumableBanks()) {
        keys.push_back(bank->SaveID());
        EXPECT_EQ(bank->Count(), 0);
        // Reading a count of zero must not create the key; a bank writes to Prefs when its count
        // changes.
        EXPECT_FALSE(Prefs::HasKey(bank->SaveID()));
    }
    // The order is compared as well as the names, so moving a bank in the handler's list breaks
    // this test. The keys are what saved counts are stored under.
    EXPECT_EQ(keys, (std::vector<std::string>{"Wildcard_Count", "Undo_Count", "Continue_Count", "Booster.LuckyDice_Count",
                                              "Booster.ThreeWildcards_Count", "Booster.ClearFaceUps_Count"}));
}

TEST_F(ConsumableHandlerTest, HandlerDepositRaisesSavesAndLogsOneReceivedEvent) {
    int deposited = 0;
    ConsumableHandler::Fetch<UndoConsumable>().OnDeposited.Add([&] { ++deposited; });
    ConsumableHandler::DepositConsumable<UndoConsumable>("tutorial");
    EXPECT_EQ(ConsumableHandler::FetchConsumableCount<UndoConsumable>(), 1);
    EXPECT_EQ(deposited, 1);
    EXPECT_EQ(Prefs::GetInt("Undo_Count"), 1);
    // Asserted so that the reads of events[0] below can't run on an empty list. The total in the
    // event is the count after the deposit.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "item_received");
    EXPECT_EQ(events[0].Amount, 1);
    EXPECT_EQ(events[0].Total, 1);
    EXPECT_EQ(events[0].Source, "tutorial");
    EXPECT_EQ(events[0].Type, "Undo");
}

TEST_F(ConsumableHandlerTest, WithdrawLogsTheBankLineAndTheConsumedEvent) {
    // Puts one item in without an event, so that the first event seen later is the withdrawal.
    ConsumableHandler::Fetch<ContinueConsumable>().Deposit("x");
    EXPECT_TRUE(events.empty()) << "direct bank deposits log nothing";
    ConsumableHandler::WithdrawConsumable<ContinueConsumable>("continue");
    EXPECT_EQ(ConsumableHandler::FetchConsumableCount<ContinueConsumable>(), 0);
    EXPECT_FALSE(ConsumableHandler::CanWithdraw<ContinueConsumable>());
    EXPECT_TRUE(Log::Contains("ContinueConsumable.Withdraw(total: 1, count: 0)", LogLevel::Information));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "item_consumed");
    EXPECT_EQ(events[0].Total, 0);
    EXPECT_EQ(events[0].Type, "Continue");
}

TEST_F(ConsumableHandlerTest, LookupsByBaseClassAndTheirErrors) {
    // A request for a base class resolves to one of the derived banks; comparing addresses shows
    // it is the same object and not a copy.
    EXPECT_EQ(&ConsumableHandler::Fetch<BoosterConsumableBank>(), &ConsumableHandler::Fetch<WindmillBoosterConsumable>());
    // A valid bank type that the handler does not hold, used to reach the error paths.
    class Foreign : public ConsumableBank {
        std::string ConsumableIdentifier() const override { return "Foreign"; }
    };
    try {
        ConsumableHandler::Fetch<Foreign>();
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        // Finding the text at position 0 is a prefix test, so the type name that follows is left
        // open.
        EXPECT_EQ(std::string(e.what()).rfind("failed to return ConsumableBank of type ", 0), 0u);
    }
    try {
        ConsumableHandler::FetchConsumableCount<Foreign>();
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("no ConsumableBank instance of type ", 0), 0u);
    }
}

TEST_F(ConsumableHandlerTest, BoostersAreAvailableFromLevelSevenAndCountsClampToTheSavedRange) {
    EXPECT_FALSE(ConsumableHandler::Fetch<WindmillBoosterConsumable>().Available());
    // The index counts from zero, so 6 stands for level seven.
    DataSource::OfType<ProgressionData>().SetMainLevelIndex(6);
    EXPECT_TRUE(ConsumableHandler::Fetch<ClearFaceupsBoosterConsumable>().Available());
    auto& bank = ConsumableHandler::Fetch<WildCardConsumable>();
    bank.SetCount(INT_MAX - 1);
    // INT_MAX - 1 plus 5 would overflow an int; the count stops at INT_MAX. The withdrawal of 3
    // then starts from that limit, and the surplus of the deposit is lost.
    bank.Deposit("x", 5);
    EXPECT_EQ(bank.Count(), INT_MAX);
    bank.Withdraw(3);
    EXPECT_EQ(Prefs::GetInt("Wildcard_Count"), INT_MAX - 3);
    bank.Clear();
    // The default of -1 shows that Clear stores a zero and does not remove the key.
    EXPECT_EQ(Prefs::GetInt("Wildcard_Count", -1), 0);
    bank.Withdraw(2);
    EXPECT_EQ(bank.Count(), -2) << "withdrawals have no lower bound";
}
