#pragma once
#include <string>
#include <vector>

#include "Engine/Platform/Services/StoreTypes.h"

namespace Velmora::Engine {

// What the store hands its listener once it has come up: the product list and the purchase door.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual const std::vector<StoreProduct>& Products() const = 0;
    // Null when the store lists no product with that id.
    virtual const StoreProduct* WithID(const std::string& id) const = 0;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
};

} // namespace Velmora::Engine
