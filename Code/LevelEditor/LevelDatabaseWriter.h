#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Data/Level/LevelDataObject.h"

namespace Velmora::LevelEditor {

// The editor's one way to keep edited levels beyond the process: writes a level database file in the form
// the level reader reads. The text is read back through the reader before anything is written, and a
// database the reader would not take whole (a level skipped, a warning) is refused. The file is written
// atomically (temporary file, flush, rename); an existing file is first kept as "<path>.bak".
class LevelDatabaseWriter {
public:
    struct Result {
        bool Written = false;
        std::string Reason; // why nothing was written
        std::string BackupPath; // the previous file, when there was one
    };

    static Result Write(const std::string& path, const std::string& databaseName,
                        const std::vector<std::shared_ptr<Data::LevelDataObject>>& levels);
    // The text that Write would write (throws std::runtime_error when the reader would refuse it).
    static std::string ToText(const std::string& databaseName, const std::vector<std::shared_ptr<Data::LevelDataObject>>& levels);
};

} // namespace Velmora::LevelEditor
