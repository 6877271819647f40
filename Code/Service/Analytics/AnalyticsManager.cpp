/*
 * Finds the scene's analytics manager, keeps the game-session context on it and brings up the
 * analytics SDK in steps spread over frames. The static functions go through Instance and fall
 * back when there is no manager, so logging works at any time. The context belongs to the
 * component, while the instance id is static and survives it.
 */
#include "Code/Service/Analytics/AnalyticsManager.h"

#include "Code/Service/Analytics/IPlayerFacts.h"

#include <chrono>
#include <memory>

#include "Engine/Core/Scene.h"

namespace Velmora::Services {

using namespace Velmora::Engine;

namespace {
// Limits the error to one line per absence; Instance clears it once a manager is found, so a later
// loss is logged again.
bool g_missingLogged = false;

void LogMissingOnce() {
    if (g_missingLogged) return;
    g_missingLogged = true;
    Log::Error("[AnalyticsManager] no AnalyticsManager found in the scene .. using the context main");
}
} // namespace

AnalyticsManager* AnalyticsManager::Instance() {
    if (!m_Instance) m_Instance.Reset(SceneManager::FindComponent<AnalyticsManager>());
    if (m_Instance) g_missingLogged = false;
    return m_Instance.Get();
}

void AnalyticsManager::OnCreate() {
    // The first manager created stays the registered one; a second does not replace it while the
    // handle is set.
    if (!m_Instance) m_Instance.Reset(this);
}

GameSessionContext AnalyticsManager::ActiveContext() {
    AnalyticsManager* m = Instance();
    if (!m) {
        LogMissingOnce();
        return GameSessionContext::main;
    }
    return m->m_ActiveContext;
}

void AnalyticsManager::SetContext(GameSessionContext context) {
    AnalyticsManager* m = Instance();
    if (!m) {
        LogMissingOnce();
        return;
    }
    m->m_ActiveContext = context;
}

int AnalyticsManager::UserLevel() { return IPlayerFacts::Current().MainLevelNumber(); }

void AnalyticsManager::InitializeAnalyticsSdk() {
    auto& sdk = AnalyticsStandIn::Instance();
    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.SetSessionTimeoutDuration(std::chrono::minutes(30));
}

Coroutine AnalyticsManager::Initialise(const Config::ConfigSource* /*configSource*/) {
    auto& sdk = AnalyticsStandIn::Instance();
    sdk.CreateApp();

    // The continuations may outlive this component (scene unloaded meanwhile): they reach it by handle.
    Handle<AnalyticsManager> self(this);
    // Shared with the callback, because the callback may run after this coroutine and its locals
    // are gone.
    auto dependenciesDone = std::make_shared<bool>(false);
    sdk.CheckAndFixDependencies([self, dependenciesDone](std::optional<AnalyticsDependencyStatus> status) {
        *dependenciesDone = true;
        // The flag is set before this check, so the wait ends even when the component is gone or
        // no status came.
        AnalyticsManager* m = self.Get();
        if (!m || !status) return;
        m->m_DependencyStatus = *status;
        if (*status == AnalyticsDependencyStatus::Available) m->InitializeAnalyticsSdk();
        else
            Log::Error(std::string("[AnalyticsManager] could not resolve all dependencies of the analytics SDK: ") +
                       AnalyticsDependencyStatusName(*status));
    });
    while (!*dependenciesDone) co_await NextFrame{};

    auto idDone = std::make_shared<bool>(false);
    sdk.GetAnalyticsInstanceId([idDone](std::optional<std::string> id) {
        *idDone = true;
        // Static, so no handle is needed; a missing id leaves an earlier one in place.
        if (id) m_AnalyticsInstanceID = std::move(id);
    });
    while (!*idDone) co_await NextFrame{};

    // Means that the start sequence has ended, also when dependencies were unavailable or no id
    // arrived.
    m_Initialised = true;
    co_await NextFrame{};
}

void AnalyticsManager::ResetForTests() {
    m_Instance.Reset();
    m_AnalyticsInstanceID.reset();
    IPlayerFacts::SetCurrent(nullptr);
    g_missingLogged = false;
}

} // namespace Velmora::Services
