/*
 * Keeps only a path between calls and opens the file anew for each line, so no stream stays open.
 */
#include "Engine/Platform/Services/JsonLinesFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "Engine/Log/Log.h"

namespace Velmora::Engine {

JsonLinesFile::JsonLinesFile(std::string fileName, std::string logTag)
    : m_fileName(std::move(fileName)), m_tag(std::move(logTag)) {}

void JsonLinesFile::SetFolder(const std::string& folder) {
    // A new folder means a new file, which may warn once again.
    m_warned = false;
    m_path = folder.empty() ? std::string() : (std::filesystem::path(folder) / m_fileName).string();
}

void JsonLinesFile::Append(const std::string& line) {
    if (m_path.empty()) return;
    std::error_code ec;
    // The error code is ignored because a missing folder makes the open below fail, which is
    // reported there.
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ec);
    std::ofstream out(m_path, std::ios::app | std::ios::binary);
    if (out) out << line << '\n';
    if (!out && !m_warned) {
        m_warned = true;
        Log::Warning(m_tag + " could not append to " + m_path);
    }
}

} // namespace Velmora::Engine
