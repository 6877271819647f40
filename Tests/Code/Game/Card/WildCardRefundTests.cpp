#include <gtest/gtest.h>

#include "Code/Data/BalanceData.h"
#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Game/Card/CardTemplates.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/Card/Model/WildCardModel.h"
#include "Tests/Code/Data/DataTestFixture.h"

using namespace Velmora;
using namespace Velmora::Game;

namespace {

class WildCardRefundTest : public Tests::DataFixture {};

TEST_F(WildCardRefundTest, UndoingAPurchaseRefundsExactlyWhatWasPaid) {
    LoadAll();
    auto* wild = static_cast<WildCard*>(CardTemplates::CreateFromRecord(Data::Card::WildCardModel{}));
    auto* refund = wild->Owner().AddComponent<WildCard::Refundable>();
    const int coins = Data::BalanceData::GetBalance(Data::BalanceType::Coins);
    refund->RefundAmount = 90;
    refund->RefundType = WildCard::Refundable::PurchaseType::Coins;
    refund->Refund();
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), coins + 90);

    refund->RefundAmount = 1;
    refund->RefundType = WildCard::Refundable::PurchaseType::Consumable;
    refund->Refund();
    EXPECT_EQ(Data::ConsumableHandler::FetchConsumableCount<Data::WildCardConsumable>(), 1);

    refund->RefundType = static_cast<WildCard::Refundable::PurchaseType>(7);
    refund->Refund();
    EXPECT_EQ(Data::ConsumableHandler::FetchConsumableCount<Data::WildCardConsumable>(), 1);
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), coins + 90);
    int refunds = 0;
    for (const auto& e : events) refunds += e.Source == "undo_refund";
    EXPECT_EQ(refunds, 2);
}

} // namespace
