#include "Code/Service/ServicesHandler.h"

#include <typeinfo>

#include "Code/Build/BuildSettings.h"
#include "Code/Service/IErrorScreen.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"

namespace Velmora::Services {

using namespace Velmora::Engine;

ServicesHandler* ServicesHandler::Instance() {
    if (!m_Instance) m_Instance.Reset(SceneManager::FindComponent<ServicesHandler>());
    return m_Instance.Get();
}

void ServicesHandler::OnCreate() {
    if (!m_Instance) m_Instance.Reset(this);
    ServicesHandler* owner = m_Instance.Get();
    m_Services.clear();
    for (IService* s : owner->Owner().GetComponentsInChildren<IService>(false)) m_Services.emplace_back(s);
}

Coroutine ServicesHandler::Initialize(const Config::ConfigSource* configSource) {
    // The watch of each service is written inline rather than as a nested coroutine: a nested one would
    // hand control back only in the next frame, and the next service must start in the very step in which
    // the last one became ready or timed out.
    const auto services = m_Services;
    for (const auto& service : services) {
        IService* started = service.Get();
        if (!started) continue;
        // The service's own start runs beside this watch and is not stopped at a time-out.
        ServicesHandler* host = Instance();
        (host ? host : this)->StartCoroutine(started->Initialise(configSource));

        const double startTime = Time::TimeSinceStart();
        bool timedOut = false;
        std::string typeName;
        for (;;) {
            IService* s = service.Get();
            if (!s || s->Initialised()) break; // a destroyed service leaves nothing to watch
            if (Time::TimeSinceStart() - startTime >= SERVICE_TIMEOUT) {
                typeName = PrettyTypeName(typeid(*s));
                timedOut = true;
                break;
            }
            co_await EndOfFrame{};
        }
        if (!timedOut) continue;

        Log::Error("[ServiceHandler] " + typeName + " initialisation failed");
        if (!Build::BuildSettings::DevelopmentBuildIfLoaded()) continue;
        auto open = IErrorScreen::Current().Open("SDK Initialisation Error",
                                                  "failed to initialise " + typeName + " as a timeout occurred");
        while (open && open()) co_await EndOfFrame{};
    }
}

} // namespace Velmora::Services
