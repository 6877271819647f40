/*
 * Turns a store's price text into a whole number of hundredths and prints the purchase payload.
 * ConvertedPrice trims, parses, scales, clamps and rounds, in that order. ToString shows its
 * result beside the raw text, so printing a model with an unreadable price logs the warning too.
 */
#include "Code/Service/Analytics/IAPEventModel.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>

#include "Engine/Log/Log.h"

namespace Velmora::Services {

std::int32_t IAPEventModel::ConvertedPrice(const std::string& priceText) {
    size_t begin = priceText.find_first_not_of(" \t");
    size_t end = priceText.find_last_not_of(" \t");
    float value = 0;
    bool parsed = false;
    // Empty or blank text has no first character, so it stays unparsed and gives 0.
    if (begin != std::string::npos) {
        const char* first = priceText.data() + begin;
        const char* last = priceText.data() + end + 1;
        // from_chars takes a leading minus but not a plus, so the plus is stepped over.
        if (*first == '+') ++first;
        auto r = std::from_chars(first, last, value);
        // The number must reach the end of the trimmed text: "4.99 USD" gives 0, not 499.
        // from_chars also reads "inf" and "nan", which isfinite turns away.
        parsed = r.ec == std::errc() && r.ptr == last && std::isfinite(value);
    }
    if (!parsed) {
        Engine::Log::Warning("[Analytics] price text '" + priceText + "' is not a number; sending 0");
        return 0;
    }
    // The volatile store forces the product down to 32 bits before rounding: 2.675 becomes exactly
    // 267.5 and then 268, where a wider intermediate would stay just below the half and give 267.
    volatile float hundredfold = value * 100.0f; // float arithmetic, as the wire format fixes it
    const float product = hundredfold;
    // The range is tested before the cast, because casting an out-of-range float to an integer is
    // undefined.
    if (product >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    if (product <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    // nearbyintf follows the thread's current rounding mode, so it is set first; 12.5 then gives
    // 12. The mode stays set after the return.
    std::fesetround(FE_TONEAREST);
    return static_cast<std::int32_t>(std::nearbyintf(product));
}

std::string IAPEventModel::ToString() const {
    return AnalyticsText::Format("ProductID: {0}, Currency: {1}, ProductPrice: {2} = [{3}]",
                                 {ProductID, CurrencyCode, ProductPrice, std::to_string(ConvertedPrice(ProductPrice))});
}

} // namespace Velmora::Services
