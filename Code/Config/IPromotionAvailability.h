#pragma once
#include <string>

namespace Velmora::Config {

// What a promotion tile needs of the promotion manager: whether the promotion of an id is saved, and if so
// whether its active view is available. The manager implements it and registers itself with the tiles.
class IPromotionAvailability {
public:
    virtual ~IPromotionAvailability() = default;
    // False when the promotion is not saved; otherwise true with `available` set.
    virtual bool TryFetchPromotionAvailability(const std::string& promoId, bool& available) const = 0;
};

} // namespace Velmora::Config
