/*
 * Answers the start-up's screen calls when no screens are registered: the opening calls log and
 * return empty handles, so waits on those views end at once.
 */
#include "Code/Startup/StartupScreensStandIn.h"

#include <string>

#include "Engine/Log/Log.h"

namespace Velmora {
namespace {

std::unique_ptr<IStartupScreens>& Registered() {
    static std::unique_ptr<IStartupScreens> screens;
    return screens;
}

void Missing(const char* what) { Engine::Log::Info(std::string("[VLApplication] ") + what); }

} // namespace

IStartupScreens& IStartupScreens::Current() {
    static StartupScreensStandIn standIn;
    return Registered() ? *Registered() : standIn;
}

void IStartupScreens::SetCurrent(std::unique_ptr<IStartupScreens> screens) { Registered() = std::move(screens); }

IStartupScreens::ViewHandle StartupScreensStandIn::OpenLaunchView() {
    Missing("no launch view yet");
    return {};
}

void StartupScreensStandIn::CloseView(ViewHandle view) {
    // An empty handle, or one whose view is already gone, makes this a no-op.
    if (auto* o = view.Get()) Engine::SceneObject::Destroy(o);
}

Engine::Coroutine StartupScreensStandIn::PreloadViews() {
    Missing("no view templates to preload yet");
    co_return;
}

void StartupScreensStandIn::FadeInOut(std::function<void()> onObscured, float) {
    Missing("no fade view yet");
    // With no black screen to wait for, the callback runs before this returns; skipping it would
    // lose the caller's work, such as closing the launch view.
    if (onObscured) onObscured();
}

IStartupScreens::ViewHandle StartupScreensStandIn::OpenPrivacyGate(const PrivacyGateViewModel&) {
    Missing("no privacy gate view yet");
    // This handle was never set, so the start-up takes its no-gate branch and leaves the policy
    // unaccepted.
    return {};
}

IStartupScreens::ViewHandle StartupScreensStandIn::OpenLandingScreen() {
    Missing("no landing screen yet");
    return {};
}

IStartupScreens::ViewHandle StartupScreensStandIn::OpenHub(Data::Promotions::IActivePromotionsHandler*, float) {
    Missing("no hub view yet");
    return {};
}

} // namespace Velmora
