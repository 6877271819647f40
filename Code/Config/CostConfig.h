#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace Velmora::Config {

enum class CurrencyType { None = 0, Coins = 1, IAP = 2 };

// A price: coins (Amount is the coin price) or a real-money store purchase (IAP). Read-only once built.
class CostConfig {
public:
    CostConfig() = default;
    CostConfig(Config::CurrencyType currencyType, int32_t amount) : m_CurrencyType(currencyType), m_Amount(amount) {}

    // From { "currencyType": name or number, "amount": integer }; absent keys give None and 0.
    static CostConfig FromJson(const nlohmann::json& object, std::string_view file, std::string_view where);

    Config::CurrencyType CurrencyType() const { return m_CurrencyType; }
    int32_t Amount() const { return m_Amount; }
    bool operator==(const CostConfig&) const = default;

private:
    Config::CurrencyType m_CurrencyType = Config::CurrencyType::None;
    int32_t m_Amount = 0;
};

} // namespace Velmora::Config
