#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEventModel.h"

namespace Velmora::Services {

// A coin change: the amount, the balance after it and the source (or spend reason) the caller passed.
class BalanceEventModel : public AnalyticsEventModel {
public:
    int CoinAmount = 0;
    int CoinTotal = 0;
    std::string CoinSource;

    BalanceEventModel() = default;
    BalanceEventModel(int amount, int total, std::string source)
        : CoinAmount(amount), CoinTotal(total), CoinSource(std::move(source)) {}

    std::string ToString() const override {
        return AnalyticsText::Format("[Amount: {0}, Total: {1}, Source: {2}]",
                                     {std::to_string(CoinAmount), std::to_string(CoinTotal), CoinSource});
    }
};

} // namespace Velmora::Services
