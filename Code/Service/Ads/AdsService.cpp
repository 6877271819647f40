/*
 * Brings the ad SDK up and passes load and show requests on to it. Initialise clears the result,
 * starts the SDK with this object as listener, then waits frame by frame until a callback stores a
 * new one. That result, a pair of done and failed, is the state the rest depends on: the static
 * calls reach it through the cached instance, and loads and shows go to the SDK only after a
 * success.
 */
#include "Code/Service/Ads/AdsService.h"

#include "Code/Utility/NetworkUtility.h"
#include "Code/Service/ServicesHandler.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Services/AdsStandIn.h"

namespace Velmora::Services {

using namespace Velmora::Engine;

namespace {
bool g_ios = false;
}

AdsService* AdsService::Instance() {
    // A failed lookup is not cached, so the next call asks the registry again and finds a service
    // added since.
    if (!m_Instance) {
        AdsService* found = nullptr;
        // The design fetches it from the registry, whose fetch throws; the button asks this getter before
        // any service exists (offline starts), so a missing service reads as not initialised instead.
        if (ServicesHandler::TryFetchService(found)) m_Instance.Reset(found);
    }
    return m_Instance.Get();
}

bool AdsService::Initialized() {
    // Also true after a failed start; InitializedSuccessfully tells the two apart.
    AdsService* s = Instance();
    return s && s->m_InitialisationComplete.has_value();
}

bool AdsService::InitializedSuccessfully() {
    AdsService* s = Instance();
    return s && s->m_InitialisationComplete && !s->m_InitialisationComplete->second;
}

void AdsService::SetRunningOnIOS(bool ios) { g_ios = ios; }
bool AdsService::RunningOnIOS() { return g_ios; }
std::string AdsService::GameId() const { return g_ios ? m_IOSId : m_AndroidId; }

Coroutine AdsService::Initialise(const Config::ConfigSource* /*configSource*/) {
    // After an earlier success, or with an SDK that is already up, the call finishes at once with
    // (true, false); an earlier failure gives no such shortcut.
    const bool succeededBefore = m_InitialisationComplete && !m_InitialisationComplete->second;
    if (succeededBefore || AdsStandIn::Instance().IsInitialized()) {
        m_InitialisationComplete = std::make_pair(true, false);
        co_return;
    }
    // Has to precede Initialize: a callback made during that call stores the result, and clearing
    // it afterwards would leave the loop below waiting for ever.
    m_InitialisationComplete.reset();
    if (NetworkUtility::CheckInternetConnection()) {
        AdsStandIn::Instance().Initialize(GameId(), false, Handle<IAdsInitializationListener>(this));
    } else {
        // The SDK is not started on this path, so no callback would end the wait below; the
        // failure is stored here instead.
        m_InitialisationComplete = std::make_pair(true, true);
        Log::Info("<color=red>[AdsService] initialisation failed.. </color>[error: network_unavailable, message: no "
                  "internet connection]");
    }
    while (!m_InitialisationComplete) co_await NextFrame{};
}

void AdsService::LogNotInitialised() {
    Log::Error("[Ads] can't load placement '{placement}' as SDK hasn't been initialised");
}

void AdsService::LoadAd(const std::string& placement, Handle<IAdsLoadListener> listener) {
    if (!InitializedSuccessfully()) return LogNotInitialised();
    Log::Info("[Ads] LoadAd(" + placement + ")");
    AdsStandIn::Instance().Load(placement, listener);
}

void AdsService::LoadAd(const std::string& placement) {
    // With no service Instance() is null, but the other overload then returns at its check before
    // passing the listener on.
    LoadAd(placement, Handle<IAdsLoadListener>(Instance()));
}

void AdsService::ShowAd(const std::string& placement, Handle<IAdsShowListener> listener) {
    Log::Info("[Ads] ShowAd(" + placement + ")");
    if (!InitializedSuccessfully()) return LogNotInitialised();
    AdsStandIn::Instance().Show(placement, listener);
}

void AdsService::ShowAd(const std::string& placement) {
    ShowAd(placement, Handle<IAdsShowListener>(Instance()));
}

void AdsService::OnInitializationComplete() {
    m_InitialisationComplete = std::make_pair(true, false);
    Log::Info("[Ads] OnInitializationComplete()");
}

void AdsService::OnInitializationFailed(AdsInitializationError error, const std::string& message) {
    // Done and failed: the wait in Initialise ends and Initialised() turns true, while loads and
    // shows stay refused.
    m_InitialisationComplete = std::make_pair(true, true);
    Log::Error(std::string("[Ads] initialisation failed.. [error: ") + AdsInitializationErrorName(error) +
               ", message: " + message + "]");
}

void AdsService::OnAdLoaded(const std::string& placement) { Log::Error("[Ads] loaded " + placement); }

void AdsService::OnAdFailedToLoad(const std::string& placement, AdsLoadError error, const std::string& message) {
    Log::Error("[Ads] failed to load " + placement + " [error: " + AdsLoadErrorName(error) + ", message: " + message + "]");
}

void AdsService::OnAdShowStart(const std::string& placement) { Log::Info("[Ads] show " + placement); }

void AdsService::OnAdShowComplete(const std::string& placement, AdsShowCompletionState /*state*/) {
    Log::Error("[Ads] " + placement + " complete");
}

void AdsService::OnAdShowFailure(const std::string& placement, AdsShowError error, const std::string& message) {
    Log::Error("[Ads] failed to load " + placement + " [error: " + AdsShowErrorName(error) + ", message: " + message + "]");
}

void AdsService::ResetForTests() {
    // The next Instance() call asks the registry again.
    m_Instance.Reset();
    g_ios = false;
}

} // namespace Velmora::Services
