#pragma once
#include <cstdint>
#include <string>

#include "Code/Service/Analytics/AnalyticsEventModel.h"

namespace Velmora::Services {

// The purchase payload: the product id, the ISO 4217 currency code and the store's price as decimal text.
class IAPEventModel : public AnalyticsEventModel {
public:
    std::string ProductID;
    std::string CurrencyCode;
    std::string ProductPrice;

    IAPEventModel() = default;
    IAPEventModel(std::string productId, std::string currencyCode, std::string productPrice)
        : ProductID(std::move(productId)), CurrencyCode(std::move(currencyCode)), ProductPrice(std::move(productPrice)) {}

    // The price text parsed as a 32-bit float, times 100 in float arithmetic, rounded to nearest with
    // halves to even: "4.99" → 499, "0.125" → 12, "2.675" → 268. A text that does not parse gives 0 (with
    // a warning); a hundredfold beyond the 32-bit range is clamped to it.
    static std::int32_t ConvertedPrice(const std::string& priceText);

    std::string ToString() const override;
};

} // namespace Velmora::Services
