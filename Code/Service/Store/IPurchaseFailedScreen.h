#pragma once
#include <memory>

#include "Engine/Platform/Services/StoreTypes.h"

namespace Velmora::Services {

// What the purchase service opens when the store refuses a purchase: the shop's purchase-failed view,
// which registers itself here. With nothing registered nothing is shown (the request's callback still
// hears the failure).
class IPurchaseFailedScreen {
public:
    virtual ~IPurchaseFailedScreen() = default;
    virtual void Open(Engine::PurchaseFailureReason reason) = 0;

    static IPurchaseFailedScreen& Current();
    static void SetCurrent(std::unique_ptr<IPurchaseFailedScreen> screen);
};

} // namespace Velmora::Services
