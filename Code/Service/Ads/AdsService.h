#pragma once
#include <optional>
#include <string>
#include <utility>

#include "Code/Service/Ads/AdFormat.h"
#include "Code/Service/IService.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Platform/Services/IAdsInitializationListener.h"
#include "Engine/Platform/Services/IAdsLoadListener.h"
#include "Engine/Platform/Services/IAdsShowListener.h"

namespace Velmora::Services {

// The rewarded-video service: brings up the ad SDK with the game id of the running platform and loads and
// shows placements for a listener (the rewarded-ad button). A failed start also counts as initialised for
// the service registry; it is final for the run.
class AdsService : public Engine::Component,
                   public IService,
                   public Engine::IAdsInitializationListener,
                   public Engine::IAdsLoadListener,
                   public Engine::IAdsShowListener {
public:
    using AdFormat = Services::AdFormat;

    // The cached instance, else the one the service registry holds; null (never a throw) when there is none.
    static AdsService* Instance();
    static bool Initialized();
    static bool InitializedSuccessfully();

    // The ad SDK game ids (settings, never compiled in).
    void SetGameIds(std::string androidId, std::string iosId) {
        m_AndroidId = std::move(androidId);
        m_IOSId = std::move(iosId);
    }
    // Whether the program runs on the other mobile platform (never, on the desktop). Unset: false.
    static void SetRunningOnIOS(bool ios);
    static bool RunningOnIOS();
    std::string GameId() const;

    bool Initialised() const override { return m_InitialisationComplete.has_value(); }
    Engine::Coroutine Initialise(const Config::ConfigSource* configSource) override;

    static void LoadAd(const std::string& placement, Engine::Handle<Engine::IAdsLoadListener> listener);
    static void LoadAd(const std::string& placement);
    static void ShowAd(const std::string& placement, Engine::Handle<Engine::IAdsShowListener> listener);
    static void ShowAd(const std::string& placement);

    // SDK callbacks; the load and show ones only log (they serve the overloads without a listener).
    void OnInitializationComplete() override;
    void OnInitializationFailed(Engine::AdsInitializationError error, const std::string& message) override;
    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, Engine::AdsLoadError error, const std::string& message) override;
    void OnAdShowStart(const std::string& placement) override;
    void OnAdShowClick(const std::string& placement) override { (void)placement; }
    void OnAdShowComplete(const std::string& placement, Engine::AdsShowCompletionState state) override;
    void OnAdShowFailure(const std::string& placement, Engine::AdsShowError error, const std::string& message) override;

    static void ResetForTests();

private:
    static void LogNotInitialised();

    static inline Engine::Handle<AdsService> m_Instance;
    std::string m_AndroidId;
    std::string m_IOSId;
    std::optional<std::pair<bool, bool>> m_InitialisationComplete; // (done, failed)
};

} // namespace Velmora::Services
