#pragma once
#include "Code/Startup/IStartupScreens.h"

namespace Velmora {

// The start-up's screens as the view framework opens them: the launch view, the privacy gate, the landing
// screen, the fade and the hub, each created by type through the view controller.
class GameStartupScreens : public IStartupScreens {
public:
    ViewHandle OpenLaunchView() override;
    void ShowStartupFailure(ViewHandle launchView, const std::string& reason) override;
    void CloseView(ViewHandle view) override;
    Engine::Coroutine PreloadViews() override;
    void FadeInOut(std::function<void()> onObscured, float duration) override;
    ViewHandle OpenPrivacyGate(const PrivacyGateViewModel& model) override;
    ViewHandle OpenLandingScreen() override;
    ViewHandle OpenHub(Data::Promotions::IActivePromotionsHandler* promotions, float fadeIn) override;
};

} // namespace Velmora
