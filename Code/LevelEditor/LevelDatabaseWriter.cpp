/*
 * Turns a list of levels into database text, checks that text by parsing it again, and puts it on
 * disk. ToText does the first two steps and throws when the result differs; Write catches that and
 * hands the failure back as a Result with its Reason. The disk is not touched until the text has
 * passed, and the new file does not replace the old one until the backup is made.
 */
#include "Code/LevelEditor/LevelDatabaseWriter.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "Code/Data/Level/LevelDatabase.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/Level/LevelLoadReport.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Files.h"

namespace Velmora::LevelEditor {

std::string LevelDatabaseWriter::ToText(const std::string& databaseName,
                                        const std::vector<std::shared_ptr<Data::LevelDataObject>>& levels) {
    LevelDatabase database(databaseName);
    // Null entries are dropped, so the check below compares against the database's own count, not
    // levels.size().
    for (const auto& level : levels)
        if (level) database.AddLevel(level);
    const std::string text = Data::LevelDatabaseSerializer::Write(database).dump(2) + "\n";
    Data::LevelLoadReport report;
    auto reread = Data::LevelDatabaseSerializer::FromText(text, databaseName, &report);
    // Three separate tests: the text must parse, give back as many levels as went in, and leave an
    // empty report. With 40 levels added and 39 read back, the text is refused.
    if (!reread || reread->Count() != database.Count() || !report.Clean()) {
        std::string reason = "the level reader would not take the database whole";
        for (const auto& skipped : report.SkippedLevels) reason += "; skipped level " + skipped;
        for (const auto& warning : report.Warnings) reason += "; " + warning;
        throw std::runtime_error(reason);
    }
    return text;
}

LevelDatabaseWriter::Result LevelDatabaseWriter::Write(const std::string& path, const std::string& databaseName,
                                                       const std::vector<std::shared_ptr<Data::LevelDataObject>>& levels) {
    Result result;
    std::string text;
    try {
        text = ToText(databaseName, levels);
    } catch (const std::exception& e) {
        result.Reason = e.what();
        Engine::Log::Error("[LevelEditor] level database not written to " + path + ": " + result.Reason);
        return result;
    }
    std::error_code ec;
    const std::filesystem::path file(path);
    // A bare file name has no parent path, so there is no directory to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (std::filesystem::exists(file, ec)) {
        const std::string backup = path + ".bak";
        // A second write finds the ".bak" of the first, hence overwrite_existing; one earlier
        // state is kept, not a series. If the copy fails, the method stops here and the existing
        // file stays as it is.
        std::filesystem::copy_file(file, backup, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) {
            result.Reason = "the previous file could not be kept as " + backup + ": " + ec.message();
            Engine::Log::Error("[LevelEditor] level database not written to " + path + ": " + result.Reason);
            return result;
        }
        result.BackupPath = backup;
    }
    if (!Engine::Files::WriteAtomic(path, text)) {
        result.Reason = "the file could not be written";
        return result;
    }
    result.Written = true;
    Engine::Log::Info("[LevelEditor] wrote " + std::to_string(levels.size()) + " levels to " + path);
    return result;
}

} // namespace Velmora::LevelEditor
