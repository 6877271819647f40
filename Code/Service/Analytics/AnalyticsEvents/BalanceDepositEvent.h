/*
 * Reports coins coming in: takes the amount, the wallet total and the source from the shared
 * balance model and sends them as one record.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/BalanceEventModel.h"

namespace Velmora::Services {

// Adds no fields; it gives this event a model type apart from that of BalanceWithdrawEvent.
class BalanceDepositEventModel : public BalanceEventModel {
public:
    using BalanceEventModel::BalanceEventModel;
    BalanceDepositEventModel() = default;
};

// "coins_received": Coins were received.
class BalanceDepositEvent : public AnalyticsEvent<BalanceDepositEventModel> {
public:
    using EventModel = BalanceDepositEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::coins_received); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        r.Integer("amount", m.CoinAmount);
        r.Integer("new_wallet_amount", m.CoinTotal);
        // BalanceWithdrawEvent sends this same field under the key "item_type".
        r.Text("source", m.CoinSource);
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
