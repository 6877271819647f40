#pragma once
#include <string>

#include "Engine/Platform/Services/AdsStandIn.h"
#include "Engine/Platform/Services/StoreStandIn.h"

namespace Velmora::Services {

// The SDK keys, ids and switches of the platform services, and how the local stand-ins answer. Loaded by
// the start-up (from a small JSON file beside the configuration) and handed to the services; the defaults
// are local placeholders, so nothing of the kind is compiled into the services' logic. None of these
// values is ever written to the log.
struct ServiceSettings {
    // Rewarded video.
    std::string adsGameIdAndroid = "velmora-local-android";
    std::string adsGameIdIOS = "velmora-local-ios";
    std::string rewardedPlacementAndroid = "Rewarded_Android";
    std::string rewardedPlacementIOS = "Rewarded_iOS";
    // Install attribution.
    bool attributionIsDebug = false;
    bool attributionGetConversionData = true;
    std::string attributionDevKey = "velmora-local-dev-key";
    std::string attributionAppId = "velmora-local-app-id";
    // The maker's web client: off unless switched on.
    bool hovrandEnabled = false;
    std::string hovrandBaseUrl = "https://hovrand.invalid/";
    // How the simulated store and the ad stand-in answer.
    Engine::StoreStandIn::Settings store;
    Engine::AdsStandIn::Settings ads;

    // Reads the settings from JSON text. Missing members keep their defaults; a member of the wrong kind or
    // an unknown outcome name is logged and keeps its default; a member that is no setting is logged; text
    // that does not parse is logged and leaves every default. Returns false when anything was rejected.
    static bool FromJson(const std::string& text, ServiceSettings& out);

    // Hands the stand-in parts to the stand-ins.
    void ApplyToStandIns() const;
};

} // namespace Velmora::Services
