/*
 * Reads a price by checking that the value is an object, then mapping currencyType through a table
 * whose numbers must match the CurrencyType enumerators for the cast to hold.
 */
#include "Code/Config/CostConfig.h"

#include "Code/Config/ConfigJson.h"

namespace Velmora::Config {

CostConfig CostConfig::FromJson(const nlohmann::json& object, std::string_view file, std::string_view where) {
    ConfigJson::RequireObject(object, file, where);
    const int currency = ConfigJson::EnumByNameOrNumber(object, "currencyType", {{"None", 0}, {"Coins", 1}, {"IAP", 2}},
                                                        "CurrencyType", file, where);
    return CostConfig(static_cast<Config::CurrencyType>(currency), ConfigJson::Int32(object, "amount", file, where));
}

} // namespace Velmora::Config
