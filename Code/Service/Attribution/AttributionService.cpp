/*
 * Starts the attribution SDK with the configured settings and passes its callbacks on to the SDK's
 * log. Configure has to run before Initialise, which reads the stored settings once. The
 * conversion and app-open callbacks keep no state and do not affect whether the service counts as
 * initialised.
 */
#include "Code/Service/Attribution/AttributionService.h"

#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/Build/BuildSettings.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Services/AttributionStandIn.h"

namespace Velmora::Services {

using namespace Velmora::Engine;

Coroutine AttributionService::Initialise(const Config::ConfigSource* /*configSource*/) {
    auto& sdk = AttributionStandIn::Instance();
    // The debug flag, keys, listener and customer id are all handed over before StartSDK, so the
    // SDK starts with its settings complete.
    sdk.SetIsDebug(m_IsDebug);
    // With conversion data switched off the SDK gets an empty handle, so it has no listener to
    // report to.
    sdk.InitSDK(m_DevKey, m_AppID,
                m_GetConversionData ? Handle<IAttributionConversionListener>(this) : Handle<IAttributionConversionListener>());
    const auto& id = AnalyticsManager::AnalyticsInstanceID();
    // The tracking id is personal data: only development builds print it. A missing id has nothing to hide.
    const std::string shown = !id ? std::string() : Build::BuildSettings::DevelopmentBuildIfLoaded() ? *id : std::string("<redacted>");
    Log::Info("[Attribution] SetCustomerID(" + shown + ")");
    // The SDK receives the id itself, even when it is missing; the redaction above changes only
    // the log line.
    sdk.SetCustomerUserId(id);
    sdk.StartSDK();
    // Set in the same step as StartSDK, without waiting for conversion data to arrive.
    m_Initialised = true;
    co_await NextFrame{};
}

void AttributionService::onConversionDataSuccess(const std::string& conversionData) {
    AttributionStandIn::Instance().SdkLog("didReceiveConversionData", conversionData);
}
void AttributionService::onConversionDataFail(const std::string& error) {
    AttributionStandIn::Instance().SdkLog("didReceiveConversionDataWithError", error);
}
void AttributionService::onAppOpenAttribution(const std::string& attributionData) {
    AttributionStandIn::Instance().SdkLog("onAppOpenAttribution", attributionData);
}
void AttributionService::onAppOpenAttributionFailure(const std::string& error) {
    AttributionStandIn::Instance().SdkLog("onAppOpenAttributionFailure", error);
}

} // namespace Velmora::Services
