/*
 * Checks that undoing a bought wild card pays its price back. The price and its kind sit in a
 * Refundable component on the card, and a payment shows up as an event with the source
 * "undo_refund", which Refunds() counts. One test calls Refund() directly for each kind; the other
 * buys a card on a dealt table and takes it back through CardTable::Undo().
 */
#include <gtest/gtest.h>

#include "Code/Data/BalanceData.h"
#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Game/Card/CardTemplates.h"
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Game/Events/WildCardPurchase.h"
#include "Code/Game/GameMode/Table/CardTable.h"
#include "Engine/Random/Random.h"
#include "Tests/Code/Data/DataTestFixture.h"
#include "tools/tablefixture/TableFixture.h"

using namespace Velmora;
using namespace Velmora::Game;

namespace {

class WildCardRefundTest : public Tests::DataFixture {
protected:
    void TearDown() override {
        Tests::DataFixture::TearDown();
        Table.Bus.reset();
    }
    // This fixture derives from DataFixture and not from TableScenario, so it brings its own short
    // record helper.
    static std::shared_ptr<const Data::Card::CardModel> Rank(Data::Card::CardSuit suit, Data::Card::CardRank rank, float x = 0) {
        auto record = std::make_shared<Data::Card::RankCardModel>(Data::Card::CardFace::From(suit, rank));
        record->SetPosition({x, 0});
        return record;
    }
    int Refunds() const {
        int refunds = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : events) refunds += e.Source == "undo_refund";
        return refunds;
    }
    Tools::TableFixture Table;
    std::shared_ptr<Data::LevelDataObject> Level;
};

TEST_F(WildCardRefundTest, RefundPaysBackExactlyWhatWasPaidByItsType) {
    LoadAll();
    auto* wild = static_cast<WildCard*>(CardTemplates::CreateFromRecord(Data::Card::WildCardModel{}));
    auto* refund = wild->Owner().AddComponent<WildCard::Refundable>();
    // The starting balance is read and not assumed; the refund must add exactly 90 to it.
    const int coins = Data::BalanceData::GetBalance(Data::BalanceType::Coins);
    refund->RefundAmount = 90;
    refund->RefundType = WildCard::Refundable::PurchaseType::Coins;
    refund->Refund();
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), coins + 90);

    refund->RefundAmount = 1;
    refund->RefundType = WildCard::Refundable::PurchaseType::Consumable;
    refund->Refund();
    EXPECT_EQ(Data::ConsumableHandler::FetchConsumableCount<Data::WildCardConsumable>(), 1);

    // 7 is neither of the two kinds used above. Such a refund must do nothing: coins and
    // consumables keep their values, and no event is added.
    refund->RefundType = static_cast<WildCard::Refundable::PurchaseType>(7);
    refund->Refund();
    EXPECT_EQ(Data::ConsumableHandler::FetchConsumableCount<Data::WildCardConsumable>(), 1);
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), coins + 90);
    // One event for the coins and one for the consumable, none for the unknown kind.
    EXPECT_EQ(Refunds(), 2);
}

TEST_F(WildCardRefundTest, UndoingACoinBoughtWildCardGivesItsPriceBackOnceAndSinksIt) {
    LoadAll();
    Engine::Random::Seed(1234);
    Table.LevelNumber = 1;
    // The Five opens the pile and the Queen stays in the rack. The pile thus has a top card that
    // the undo can uncover again.
    Level = Data::LevelDataObject::Create({Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Nine, 2)},
                                          {Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Five), Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Queen)});
    Table.Build(*Level);
    Table.Begin();
    ASSERT_TRUE(StepUntil([&] { return Table.Ready(); }, 2000));
    CardEntity* previous = ClearedCardCollection::ClearableTargetCard();
    ASSERT_NE(previous, nullptr);
    // Covers the price of 4000 whatever the starting balance is. The balance to return to is read
    // after this deposit.
    Data::BalanceData::DepositCoins("test", 5000);
    const int before = Data::BalanceData::GetBalance(Data::BalanceType::Coins);

    // Bought with coins, as the game screen's button buys it: paid, then put on the pile in one undo step.
    auto* wild = Card::CardEntityFactory::Create<WildCard>(Data::Card::WildCardModel{});
    auto* refund = wild->Owner().AddComponent<WildCard::Refundable>();
    refund->RefundAmount = 4000;
    refund->RefundType = WildCard::Refundable::PurchaseType::Coins;
    // The payment is made outside the undo scope, so the coins come back through the card's refund
    // and the test can count it.
    Data::BalanceData::WithdrawCoins("wildcard", 4000);
    {
        // The braces end the recording before the checks and the undo. The deposit and the
        // purchase event inside them make up one step.
        Undo::UndoHandler::RecordUndoScope purchase("wild card purchase");
        Table.Cleared->Deposit(*wild);
        Events::GameEventHandler::RaiseEvent(std::make_shared<Events::WildCardPurchase>(wild));
    }
    ASSERT_EQ(ClearedCardCollection::ClearableTargetCard(), wild);
    ASSERT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), before - 4000);

    ASSERT_TRUE(CardTable::Undo());
    // Gives the card time to leave the pile before the state is read.
    Step(40);
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), before);
    EXPECT_EQ(Refunds(), 1);
    // The very card that lay on top before the purchase must be the target again.
    EXPECT_EQ(ClearedCardCollection::ClearableTargetCard(), previous);
    EXPECT_FALSE(Table.Cleared->Contains(*wild));
    // The card is switched off but still exists, so the pointer can be read here.
    EXPECT_FALSE(wild->Owner().ActiveSelf());
    // Nothing further to take back, and no second refund.
    EXPECT_FALSE(CardTable::Undo());
    Step(5);
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), before);
    // The second undo had no step to take back, so the count stays at 1 and the price is not paid
    // twice.
    EXPECT_EQ(Refunds(), 1);
}

} // namespace
