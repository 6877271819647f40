#pragma once
#include <cstdint>
#include <string>

#include "Code/Service/Analytics/AnalyticsText.h"
#include "Code/Service/Analytics/GameSessionContext.h"

namespace Velmora::Services {

// The payload common to all events. The three fields are overwritten by AnalyticsManager::LogEvent.
class AnalyticsEventModel {
public:
    virtual ~AnalyticsEventModel() = default;
    GameSessionContext GameContext = GameSessionContext::main;
    std::int32_t UserLevel = 0;
    float TimeElapsed = 0;

    // Debug text for the development log line.
    virtual std::string ToString() const {
        return AnalyticsText::Format("[UserLevel: {0}, TimeElapsed: {1}]",
                                     {std::to_string(UserLevel), AnalyticsText::Float(TimeElapsed)});
    }
};

} // namespace Velmora::Services
