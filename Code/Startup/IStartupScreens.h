#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Code/Startup/PrivacyGateViewModel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora {
namespace Data::Promotions {
class IActivePromotionsHandler;
}

// The screens the start-up opens and waits for. The view framework implements it and registers it; while
// nothing is registered the stand-in answers (it logs what is not there and opens nothing). A view call
// returns the view's scene object; an empty handle means no view was opened (the start-up then does not
// wait for it).
class IStartupScreens {
public:
    using ViewHandle = Engine::Handle<Engine::SceneObject>;
    virtual ~IStartupScreens() = default;

    // Held until the launch view is closed behind the fade.
    virtual ViewHandle OpenLaunchView() = 0;
    // The launch view says why the start-up stopped (the file and the reason) and offers to quit; the
    // stand-in has no screen to say it on.
    virtual void ShowStartupFailure(ViewHandle /*launchView*/, const std::string& /*reason*/) {}
    // Closes a view opened through this port.
    virtual void CloseView(ViewHandle view) = 0;
    // Every view template instantiated once and destroyed again.
    virtual Engine::Coroutine PreloadViews() = 0;
    // Runs without blocking the caller; calls onObscured while the screen is black.
    virtual void FadeInOut(std::function<void()> onObscured, float duration) = 0;
    virtual ViewHandle OpenPrivacyGate(const PrivacyGateViewModel& model) = 0;
    virtual ViewHandle OpenLandingScreen() = 0;
    // The hub without results, fading in over fadeIn seconds.
    virtual ViewHandle OpenHub(Data::Promotions::IActivePromotionsHandler* promotions, float fadeIn) = 0;

    // The registered screens, or the stand-in.
    static IStartupScreens& Current();
    // Registers the screens; null puts the stand-in back.
    static void SetCurrent(std::unique_ptr<IStartupScreens> screens);
};

} // namespace Velmora
