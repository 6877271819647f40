#pragma once
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "Engine/Platform/Services/IAnalyticsSink.h"
#include "Engine/Platform/Services/JsonLinesFile.h"

namespace Velmora::Engine {

// What the analytics SDK's dependency check can answer.
enum class AnalyticsDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status);

// The local stand-in of the analytics SDK. Events are written as one JSON line each to "analytics.jsonl"
// in the folder it is given, and the last few are kept in memory for tests and the developer tools. The
// asynchronous dependency check and instance-id request answer on the main thread a frame or more later,
// as the settings say.
class AnalyticsStandIn : public IAnalyticsSink {
public:
    struct Settings {
        AnalyticsDependencyStatus dependencyStatus = AnalyticsDependencyStatus::Available;
        bool dependencyCheckFails = false;  // the check completes without a result
        std::string instanceId = "local-analytics-instance";
        bool instanceIdFails = false;       // the request completes without a result
        int answerFrames = 1;
    };
    static constexpr size_t RECENT_CAPACITY = 512;

    static AnalyticsStandIn& Instance();

    void SetFolder(const std::string& folder) { m_file.SetFolder(folder); }
    const std::string& FilePath() const { return m_file.Path(); }
    void SetSettings(const Settings& settings) { m_settings = settings; }
    const Settings& GetSettings() const { return m_settings; }

    // SDK operations.
    void CreateApp() { m_appCreated = true; }
    void CheckAndFixDependencies(std::function<void(std::optional<AnalyticsDependencyStatus>)> onMainThread);
    void GetAnalyticsInstanceId(std::function<void(std::optional<std::string>)> onMainThread);
    void SetAnalyticsCollectionEnabled(bool enabled) { m_collectionEnabled = enabled; }
    void SetSessionTimeoutDuration(std::chrono::seconds timeout) { m_sessionTimeout = timeout; }
    void Send(const AnalyticsRecord& record) override;

    // Observation.
    bool AppCreated() const { return m_appCreated; }
    std::optional<bool> CollectionEnabled() const { return m_collectionEnabled; }
    std::optional<std::chrono::seconds> SessionTimeout() const { return m_sessionTimeout; }
    const std::deque<AnalyticsRecord>& Recent() const { return m_recent; }
    void ResetForTests();

private:
    AnalyticsStandIn() : m_file("analytics.jsonl", "[AnalyticsStandIn]") {}
    Settings m_settings;
    JsonLinesFile m_file;
    std::deque<AnalyticsRecord> m_recent;
    bool m_appCreated = false;
    std::optional<bool> m_collectionEnabled;
    std::optional<std::chrono::seconds> m_sessionTimeout;
};

} // namespace Velmora::Engine
