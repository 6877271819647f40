#pragma once
#include <string>

#include "Code/Service/IService.h"
#include "Engine/Core/Component.h"
#include "Engine/Platform/Services/IAttributionConversionListener.h"

namespace Velmora::Services {

// Brings up the install-attribution SDK and ties its records to the analytics instance id. The attribution
// events themselves are sent by the event classes, whether or not this service has started.
class AttributionService : public Engine::Component, public IService, public Engine::IAttributionConversionListener {
public:
    // Settings (the SDK key and app id are never logged).
    void Configure(bool isDebug, bool getConversionData, std::string devKey, std::string appId) {
        m_IsDebug = isDebug;
        m_GetConversionData = getConversionData;
        m_DevKey = std::move(devKey);
        m_AppID = std::move(appId);
    }

    bool Initialised() const override { return m_Initialised; }
    Engine::Coroutine Initialise(const Config::ConfigSource* configSource) override;

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    bool m_IsDebug = false;
    bool m_GetConversionData = false;
    std::string m_DevKey;
    std::string m_AppID;
    bool m_Initialised = false;
};

} // namespace Velmora::Services
