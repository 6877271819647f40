/*
 * Holds the one registered purchase-failed screen and supplies a silent one when none is
 * registered, so callers can use Current() without a null check.
 */
#include "Code/Service/Store/IPurchaseFailedScreen.h"

namespace Velmora::Services {
namespace {

class NoPurchaseFailedScreen : public IPurchaseFailedScreen {
public:
    void Open(Engine::PurchaseFailureReason) override {}
};

std::unique_ptr<IPurchaseFailedScreen>& Registered() {
    static std::unique_ptr<IPurchaseFailedScreen> screen;
    return screen;
}

} // namespace

IPurchaseFailedScreen& IPurchaseFailedScreen::Current() {
    static NoPurchaseFailedScreen none;
    if (auto& screen = Registered()) return *screen;
    return none;
}

// Destroys the screen registered before, so a reference kept from Current() must not be used after
// this call. Passing null brings back the silent screen.
void IPurchaseFailedScreen::SetCurrent(std::unique_ptr<IPurchaseFailedScreen> screen) { Registered() = std::move(screen); }

} // namespace Velmora::Services
