#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Velmora::Data {

// One analytics event raised by a data source: the event's class name and its model fields.
struct AnalyticsSeamEvent {
    std::string Name;          // "BalanceDepositEvent", "BalanceWithdrawEvent", "ConsumableRecievedEvent", ...
    int64_t Amount = 0;        // CoinAmount / ConsumableAmount
    int64_t Total = 0;         // CoinTotal / ConsumableTotal
    std::string Source;        // CoinSource / ConsumableSource
    std::string Type;          // ConsumableType (empty for balance events)
};

// Where the data sources hand their analytics events. A no-op until the analytics manager is plugged in.
class AnalyticsSeam {
public:
    using Hook = std::function<void(const AnalyticsSeamEvent&)>;
    static void SetHook(Hook hook);
    static void Log(const AnalyticsSeamEvent& event);
};

} // namespace Velmora::Data
