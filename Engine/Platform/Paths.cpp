/*
 * Works out where saved data belongs and creates that folder on request. The folder is resolved
 * afresh on each call from the override, the environment and the home folder, so a changed setting
 * takes effect at once. The override and the last reported failure are function-local statics
 * without a lock.
 */
#include "Engine/Platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <unistd.h>

#include "Engine/Log/Log.h"
#include "Engine/Platform/AppInfo.h"

namespace Velmora::Engine {
namespace fs = std::filesystem;
namespace {
std::optional<std::string>& Override() {
    static std::optional<std::string> value;
    return value;
}
// Starts unset, which differs from an empty string, so a first failure for lack of any home folder
// is still logged.
std::optional<std::string>& LastReportedFailure() {
    static std::optional<std::string> value;
    return value;
}
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    // Reached when HOME is unset or empty; the user database then supplies the folder.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}
} // namespace

void Paths::SetDataFolderOverride(std::string folder) { Override() = std::move(folder); }
void Paths::ClearDataFolderOverride() { Override().reset(); }

std::string Paths::DataFolder() {
    if (Override() && !Override()->empty()) return *Override();
    if (std::string dir = Env(AppInfo::EnvironmentVariable("DATA_DIR").c_str()); !dir.empty()) return dir;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
        return (fs::path(xdg) / AppInfo::FileName()).string();
    std::string home = HomeFolder();
    if (home.empty()) return {};
    return (fs::path(home) / ".local" / "share" / AppInfo::FileName()).string();
}

bool Paths::EnsureDataFolder() {
    const std::string folder = DataFolder();
    std::error_code ec;
    if (!folder.empty()) {
        if (fs::is_directory(folder, ec)) return true;
        fs::create_directories(folder, ec);
        // The second check confirms that a directory really stands there before success is
        // reported.
        if (!ec && fs::is_directory(folder, ec)) return true;
    }
    if (LastReportedFailure() != folder) {
        LastReportedFailure() = folder;
        Log::Error("[Paths] cannot create the data folder '" + folder + "'" +
                   (ec ? ": " + ec.message() : std::string(folder.empty() ? ": no home folder" : "")) +
                   "; saved data is kept in memory for this run");
    }
    return false;
}

// With an empty data folder the result is the bare name, relative to the current directory.
std::string Paths::DataFile(std::string_view name) { return (fs::path(DataFolder()) / fs::path(name)).string(); }

std::string Paths::ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().string();
}

} // namespace Velmora::Engine
