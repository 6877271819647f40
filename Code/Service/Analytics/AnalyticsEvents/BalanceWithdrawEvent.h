/*
 * Reports coins going out, with the amount, the wallet total and the reason taken from the shared
 * balance model.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/BalanceEventModel.h"

namespace Velmora::Services {

// Takes constructors and fields from the base unchanged, so a change to BalanceEventModel reaches
// this event and BalanceDepositEvent alike.
class BalanceWithdrawEventModel : public BalanceEventModel {
public:
    using BalanceEventModel::BalanceEventModel;
    BalanceWithdrawEventModel() = default;
};

// "coins_spent": Coins were spent; the spend reason goes under "item_type".
class BalanceWithdrawEvent : public AnalyticsEvent<BalanceWithdrawEventModel> {
public:
    using EventModel = BalanceWithdrawEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::coins_spent); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        // Sent as the model holds it, with no sign change here; the event name shows the
        // direction.
        r.Integer("amount", m.CoinAmount);
        r.Integer("new_wallet_amount", m.CoinTotal);
        r.Text("item_type", m.CoinSource);
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
