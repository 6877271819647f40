#pragma once
#include "Code/Startup/IStartupScreens.h"

namespace Velmora {

// The start-up's screens while no view framework is registered: each call logs at information level what
// is not there and opens nothing, so the start-up always reaches its end.
class StartupScreensStandIn : public IStartupScreens {
public:
    ViewHandle OpenLaunchView() override;
    void CloseView(ViewHandle view) override;
    Engine::Coroutine PreloadViews() override;
    void FadeInOut(std::function<void()> onObscured, float duration) override;
    ViewHandle OpenPrivacyGate(const PrivacyGateViewModel& model) override;
    ViewHandle OpenLandingScreen() override;
    ViewHandle OpenHub(Data::Promotions::IActivePromotionsHandler* promotions, float fadeIn) override;
};

} // namespace Velmora
