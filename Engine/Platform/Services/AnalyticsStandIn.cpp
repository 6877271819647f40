/*
 * Plays the part of the analytics SDK inside the process. The two asynchronous requests go through
 * StandInScheduler and answer with values from the settings, while Send works at once, feeding
 * both the in-memory list and the JSON lines file. Everything hangs on the single object from
 * Instance.
 */
#include "Engine/Platform/Services/AnalyticsStandIn.h"

#include "Engine/Platform/Services/StandInScheduler.h"

namespace Velmora::Engine {

const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status) {
    switch (status) {
    case AnalyticsDependencyStatus::Available: return "Available";
    case AnalyticsDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case AnalyticsDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case AnalyticsDependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case AnalyticsDependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case AnalyticsDependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case AnalyticsDependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case AnalyticsDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // A value outside the enum is named like the catch-all status.
    return "UnavailableOther";
}

AnalyticsStandIn& AnalyticsStandIn::Instance() {
    static AnalyticsStandIn instance;
    return instance;
}

void AnalyticsStandIn::CheckAndFixDependencies(
    std::function<void(std::optional<AnalyticsDependencyStatus>)> onMainThread) {
    // The settings are copied when the request is made, so a later SetSettings or ResetForTests
    // does not change an answer already on its way.
    auto settings = m_settings;
    StandInScheduler::After(settings.answerFrames, [settings, cb = std::move(onMainThread)] {
        if (settings.dependencyCheckFails) cb(std::nullopt);
        else cb(settings.dependencyStatus);
    });
}

void AnalyticsStandIn::GetAnalyticsInstanceId(std::function<void(std::optional<std::string>)> onMainThread) {
    auto settings = m_settings;
    StandInScheduler::After(settings.answerFrames, [settings, cb = std::move(onMainThread)] {
        if (settings.instanceIdFails) cb(std::nullopt);
        else cb(settings.instanceId);
    });
}

// The record is kept in memory even when no folder is set, since only the file append depends on
// the folder. Beyond RECENT_CAPACITY the oldest record goes first.
void AnalyticsStandIn::Send(const AnalyticsRecord& record) {
    m_recent.push_back(record);
    while (m_recent.size() > RECENT_CAPACITY) m_recent.pop_front();
    m_file.Append(record.ToJsonLine());
}

void AnalyticsStandIn::ResetForTests() {
    m_settings = Settings{};
    // An empty folder turns file writing off, so events sent after the reset reach only the
    // in-memory list.
    m_file.SetFolder({});
    m_recent.clear();
    m_appCreated = false;
    m_collectionEnabled.reset();
    m_sessionTimeout.reset();
}

} // namespace Velmora::Engine
