/*
 * Dumps the statistics map to the info log, one line per key in sorted order.
 */
#include "Code/Game/Counters/GameStatistics.h"

#include "Engine/Log/Log.h"

namespace Velmora::Game {

void GameStatistics::DEBUG_LOG_STATS() const {
    for (const auto& [key, value] : m_StatisticsLookup)
        Engine::Log::Info("<color=white>[" + key + "] = " + std::to_string(value) + "</color>");
}

} // namespace Velmora::Game
