/*
 * Sends each message to the engine log with the common tag and, when a report was given, adds the
 * untagged warning text or just the skipped level's name there.
 */
#include "Code/Data/Level/LevelReadLog.h"

#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Engine/Log/Log.h"

namespace Velmora::Data {

void LevelReadLog::Warn(const std::string& text) {
    Engine::Log::Warning(std::string(LevelDatabaseSerializer::LOG_TAG) + text);
    if (m_Report) m_Report->Warnings.push_back(text);
}

void LevelReadLog::Skip(const std::string& level, const std::string& why) {
    Engine::Log::Error(std::string(LevelDatabaseSerializer::LOG_TAG) + m_Database + ": skipped level '" + level + "': " + why);
    if (m_Report) m_Report->SkippedLevels.push_back(level);
}

} // namespace Velmora::Data
