#pragma once
#include <optional>
#include <string>

#include "Code/Data/Promotion/ActivePromotion.h"

namespace Velmora::Data::Promotions {

// The live promotions by id, for data that knows a promotion only by its id (the shop's promotion tiles).
// The promotion manager implements it and registers itself while it lives.
class IActivePromotionLookup {
public:
    virtual ~IActivePromotionLookup() = default;
    // A view of the saved promotion of that id in any state; false, with none, when it is not saved.
    virtual bool TryFetchActivePromo(const std::string& id, std::optional<ActivePromotion>& promotion) const = 0;
};

} // namespace Velmora::Data::Promotions
