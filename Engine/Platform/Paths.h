#pragma once
#include <string>
#include <string_view>

namespace Velmora::Engine {

// Where the player's saved data lives. The folder is, in order of precedence: the override given on the
// command line (--data-dir), $<NAME>_DATA_DIR, $XDG_DATA_HOME/<name>, ~/.local/share/<name>
// (the program's file name, AppInfo::FileName()).
// The folder is created on demand, never at start-up by side effect.
class Paths {
public:
    static void SetDataFolderOverride(std::string folder);
    static void ClearDataFolderOverride();

    // The resolved data folder (not created); empty when no home folder can be found at all.
    static std::string DataFolder();
    // Creates the data folder when missing. On failure logs one error per folder and returns false;
    // callers then fall back to what their contract says (the prefs store goes in-memory).
    static bool EnsureDataFolder();
    // DataFolder()/name (no creation, no check of the name).
    static std::string DataFile(std::string_view name);
    // The folder holding the running executable (empty when it cannot be read).
    static std::string ExecutableFolder();
};

} // namespace Velmora::Engine
