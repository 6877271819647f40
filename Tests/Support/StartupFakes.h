#pragma once
#include <functional>
#include <memory>

#include "Code/Startup/ICampaignLifecycle.h"
#include "Code/Startup/IGameSessionStarter.h"
#include "Code/Startup/IOnboarding.h"
#include "Code/Startup/IPlatformServicesStarter.h"
#include "Code/Startup/StartupScreensStandIn.h"

namespace Velmora::Tests {

// Puts every port the start-up calls back to its stand-in.
inline void ResetStartupPorts() {
    IStartupScreens::SetCurrent(nullptr);
    IOnboarding::SetCurrent(nullptr);
    IGameSessionStarter::SetCurrent(nullptr);
    ICampaignLifecycle::SetCurrent(nullptr);
    IPlatformServicesStarter::SetCurrent(nullptr);
}

// Registers a fake on its port and returns it; the port owns it until the next registration.
template <class Port, class Fake>
Fake& InstallFake() {
    auto fake = std::make_unique<Fake>();
    // Taken before the move, because the unique_ptr is null afterwards. The reference dangles once
    // the port gets another registration, a reset included.
    Fake& ref = *fake;
    Port::SetCurrent(std::move(fake));
    return ref;
}

// The start-up's screens with any call a test sets answered by the test; the others as the stand-in.
struct FakeStartupScreens : StartupScreensStandIn {
    std::function<ViewHandle()> launch;
    std::function<Engine::Coroutine()> preload;
    std::function<void(std::function<void()>, float)> fade;
    std::function<ViewHandle(const PrivacyGateViewModel&)> privacyGate;
    std::function<ViewHandle()> landing;
    std::function<ViewHandle(Data::Promotions::IActivePromotionsHandler*, float)> hub;

    ViewHandle OpenLaunchView() override { return launch ? launch() : StartupScreensStandIn::OpenLaunchView(); }
    Engine::Coroutine PreloadViews() override { return preload ? preload() : StartupScreensStandIn::PreloadViews(); }
    void FadeInOut(std::function<void()> onObscured, float duration) override {
        // The test's function receives the callback itself and so decides whether and when
        // onObscured runs.
        if (fade) fade(std::move(onObscured), duration);
        else StartupScreensStandIn::FadeInOut(std::move(onObscured), duration);
    }
    ViewHandle OpenPrivacyGate(const PrivacyGateViewModel& model) override {
        return privacyGate ? privacyGate(model) : StartupScreensStandIn::OpenPrivacyGate(model);
    }
    ViewHandle OpenLandingScreen() override { return landing ? landing() : StartupScreensStandIn::OpenLandingScreen(); }
    ViewHandle OpenHub(Data::Promotions::IActivePromotionsHandler* promotions, float fadeIn) override {
        return hub ? hub(promotions, fadeIn) : StartupScreensStandIn::OpenHub(promotions, fadeIn);
    }
};

struct FakeOnboarding : IOnboarding {
    int begun = 0;
    void Begin() override { ++begun; }
};

struct FakeGameSessionStarter : IGameSessionStarter {
    std::function<void(Data::Promotions::IActivePromotionsHandler*)> initialise;
    void Initialise(Data::Promotions::IActivePromotionsHandler* promotions) override {
        if (initialise) initialise(promotions);
    }
};

struct FakeCampaigns : ICampaignLifecycle {
    std::function<Engine::Coroutine(VLApplication&, const Config::ConfigSource&)> initialise;
    int deactivations = 0;
    Engine::Coroutine Initialise(VLApplication& application, const Config::ConfigSource& config) override {
        // The test's function supplies the whole coroutine, so it can suspend or throw to imitate
        // a slow or failing start.
        if (initialise) return initialise(application, config);
        return Nothing();
    }
    Engine::Coroutine DeactivateInactiveCampaigns() override {
        // Counted at the call, not when the returned coroutine runs, since this method is a plain
        // function.
        ++deactivations;
        return Nothing();
    }
    // The co_return makes this a coroutine, giving callers a real one whose body has no work in
    // it.
    static Engine::Coroutine Nothing() { co_return; }
};

struct FakePlatformServices : IPlatformServicesStarter {
    std::function<Engine::Coroutine(const Config::ConfigSource&)> initialise;
    int installs = 0;
    Engine::Coroutine Initialise(const Config::ConfigSource& config) override {
        if (initialise) return initialise(config);
        return Nothing();
    }
    void LogInstallEvent() override { ++installs; }
    static Engine::Coroutine Nothing() { co_return; }
};

} // namespace Velmora::Tests
