#include "Code/App/ServicesSetup.h"

#include "Code/App/EngineHttpTransport.h"
#include "Code/App/PlatformServicesStarter.h"

#include "Code/Data/AnalyticsPlayerFacts.h"
#include "Code/Service/Ads/AdsService.h"
#include "Code/Service/Analytics/AnalyticsEvents/ApplicationInstallEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/Service/Analytics/IPlayerFacts.h"
#include "Code/Service/Attribution/AppTrackingTransparencyComplianceService.h"
#include "Code/Service/Attribution/AttributionService.h"
#include "Code/Service/Modules/Hovrand/HovrandManager.h"
#include "Code/Service/Notifications/LocalNotificationsService.h"
#include "Code/Service/ServiceSettings.h"
#include "Code/Service/ServicesHandler.h"
#include "Code/Service/Store/PurchaseService.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Core/Scene.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Services/ServiceStandIns.h"

namespace Velmora {
namespace {

Services::ServiceSettings LoadSettings() {
    Services::ServiceSettings settings;
    if (auto text = Engine::AssetRoot::ReadText("config/services.json")) Services::ServiceSettings::FromJson(*text, settings);
    return settings;
}

template <class T>
T* AddService(Engine::SceneObject* parent, const char* name) {
    return Engine::SceneObject::Create(name, parent)->AddComponent<T>();
}

} // namespace

void RegisterServices() {
    static EngineHttpTransport transport;
    // What every analytics event reads of the player, also in a run that started offline.
    Services::IPlayerFacts::SetCurrent(std::make_unique<Data::AnalyticsPlayerFacts>());
    Services::HovrandManager::SetTransport(&transport);
    IPlatformServicesStarter::SetCurrent(std::make_unique<PlatformServicesStarter>());
}

void BuildServices() {
    Services::ServiceSettings settings = LoadSettings();
    Engine::ServiceStandIns::SetDataFolder(Engine::Paths::DataFolder());
    settings.ApplyToStandIns();
    Services::HovrandManager::SetBaseUrl(settings.hovrandBaseUrl);

    // The handler collects its services when it is created, so they are built first under an inactive root.
    auto* root = Engine::SceneObject::Create("ServicesHandler");
    root->SetActive(false);
    AddService<Services::AnalyticsManager>(root, "AnalyticsManager");
    auto* attribution = AddService<Services::AttributionService>(root, "AttributionService");
    attribution->Configure(settings.attributionIsDebug, settings.attributionGetConversionData,
                           settings.attributionDevKey, settings.attributionAppId);
    AddService<Services::AppTrackingTransparencyComplianceService>(root, "TrackingConsent");
    AddService<Services::AdsService>(root, "AdsService")->SetGameIds(settings.adsGameIdAndroid, settings.adsGameIdIOS);
    AddService<Services::PurchaseService>(root, "PurchaseService");
    AddService<Services::LocalNotificationsService>(root, "LocalNotificationsService");
    root->AddComponent<Services::ServicesHandler>();
    root->SetActive(true);

    // The web client is part of every build of the game scene. The first one survives scene loads; the copy
    // that a reload (quick play) builds sends its own request and then removes itself.
    Engine::SceneObject::Create("HovrandManager")->AddComponent<Services::HovrandManager>(settings.hovrandEnabled);
}

} // namespace Velmora
