/*
 * Carries a change in a consumable's count from the caller to the event that reports it. Events
 * add its data to a record they have already begun, so the same four parameters can follow
 * different event names.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEventModel.h"
#include "Engine/Platform/Services/AnalyticsRecord.h"

namespace Velmora::Services {

// A consumable change: the amount, the count after it, the source and the consumable's identifier.
class ConsumableEventModel : public AnalyticsEventModel {
public:
    int ConsumableAmount = 0;
    int ConsumableTotal = 0;
    std::string ConsumableSource;
    std::string ConsumableType;

    ConsumableEventModel() = default;
    ConsumableEventModel(int amount, int total, std::string source, std::string type)
        : ConsumableAmount(amount), ConsumableTotal(total), ConsumableSource(std::move(source)),
          ConsumableType(std::move(type)) {}

    // "amount", "new_wallet_amount", "source", "item_type".
    void AppendParameters(Engine::AnalyticsRecord& record) const {
        record.Integer("amount", ConsumableAmount);
        record.Integer("new_wallet_amount", ConsumableTotal);
        record.Text("source", ConsumableSource);
        record.Text("item_type", ConsumableType);
    }

    std::string ToString() const override {
        return AnalyticsText::Format("[Amount: {0}, Total: {1}, Source: {2}, Type: {3}]",
                                     {std::to_string(ConsumableAmount), std::to_string(ConsumableTotal),
                                      ConsumableSource, ConsumableType});
    }
};

} // namespace Velmora::Services
