#pragma once
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "Code/Build/BuildSettings.h"
#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventModel.h"
#include "Code/Service/Analytics/AnalyticsText.h"
#include "Code/Service/Analytics/GameSessionContext.h"
#include "Code/Service/IService.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Services/AnalyticsStandIn.h"
#include "Engine/Time/Time.h"

namespace Velmora::Services {

// The analytics service and the one door through which every subsystem logs an analytics event. Its start
// brings up the analytics SDK and fetches the analytics instance id (the attribution service's customer
// id). It keeps the active game-session context that the level flow sets when a level starts.
class AnalyticsManager : public Engine::Component, public IService {
public:
    static AnalyticsManager* Instance();
    // The fetched instance id; empty before (it outlives a reload of the scene).
    static const std::optional<std::string>& AnalyticsInstanceID() { return m_AnalyticsInstanceID; }

    bool Initialised() const override { return m_Initialised; }
    Engine::Coroutine Initialise(const Config::ConfigSource* configSource) override;

    // Without a manager in the scene: one log line, and the context reads main / the write is dropped.
    static GameSessionContext ActiveContext();
    static void SetContext(GameSessionContext context);

    // Fills the common three fields (whatever the caller put there), hands the model to a new T and, in
    // development builds, writes the development log line. Works without a manager in the scene and
    // before the service has started: the event still reaches the sink, with the context main.
    template <class T, class U>
    static void LogEvent(U model) {
        static_assert(std::is_base_of_v<AnalyticsEvent<U>, T>, "T must be an AnalyticsEvent<U>");
        model.UserLevel = UserLevel();
        model.TimeElapsed = static_cast<float>(Engine::Time::TimeSinceSceneLoad());
        model.GameContext = ActiveContext();
        T event;
        event.LogEvent(model);
        if (Build::BuildSettings::DevelopmentBuildIfLoaded())
            Engine::Log::Info(AnalyticsText::Format("AnalyticsManager.LogEvent<{0}>(name: {1}, model: {2}, context: {3})",
                                                    {Engine::PrettyTypeName<T>(), event.EventName(), model.ToString(),
                                                     GameSessionContextName(model.GameContext)}));
    }
    template <class T>
    static void LogEvent() {
        LogEvent<T, AnalyticsEventModel>(AnalyticsEventModel{});
    }

    // The player's main level number (main level index + 1), from the progression data. Unset: 1.
    static int UserLevel();

    Engine::AnalyticsDependencyStatus DependencyStatus() const { return m_DependencyStatus; }
    static void ResetForTests();

protected:
    void OnCreate() override;

private:
    void InitializeAnalyticsSdk();

    static inline Engine::Handle<AnalyticsManager> m_Instance;
    static inline std::optional<std::string> m_AnalyticsInstanceID;
    Engine::AnalyticsDependencyStatus m_DependencyStatus = Engine::AnalyticsDependencyStatus::UnavailableOther;
    bool m_Initialised = false;
    GameSessionContext m_ActiveContext = GameSessionContext::main;
};

} // namespace Velmora::Services
