/*
 * Holds process-wide settings of the program in one lazily built struct, and the wish to quit in
 * two separate atomics. Setters overwrite the struct and getters fall back to defaults for what
 * was not set. The struct has no lock, so it is to be filled at start-up before other threads read
 * it, while the quit flag and exit status may be touched from other threads.
 */
#include "Engine/Platform/AppInfo.h"

#include <atomic>
#include <cctype>

#ifndef APP_VERSION_TEXT
#define APP_VERSION_TEXT "0.0.0"
#endif

namespace Velmora::Engine {
namespace {
struct AppState {
    std::optional<std::string> version;
    std::optional<bool> otherMobile;
    std::string configuration; // empty: the packaged build settings decide
    std::string displayName = "Application";
    std::string fileName = "application";
};
AppState& State() {
    // Built on the first call, so static initialisers in other files can use it whatever their
    // order.
    static AppState s;
    return s;
}
// Atomic so a signal handler or another thread may ask the loop to stop.
std::atomic<bool> g_quitRequested{false};
std::atomic<int> g_exitStatus{0};
} // namespace

void AppInfo::SetProgramName(std::string displayName, std::string fileName) {
    State().displayName = std::move(displayName);
    State().fileName = std::move(fileName);
}
const std::string& AppInfo::DisplayName() { return State().displayName; }
const std::string& AppInfo::FileName() { return State().fileName; }
std::string AppInfo::EnvironmentVariable(const std::string& what) {
    std::string name;
    // With the file name "my-game2" and "DATA_DIR" the result is "MY_GAME2_DATA_DIR". The casts to
    // unsigned char are needed because the ctype functions are undefined for negative values.
    for (char c : State().fileName) name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : '_';
    return name + "_" + what;
}

std::string AppInfo::VersionText() { return State().version.value_or(APP_VERSION_TEXT); }
void AppInfo::SetVersionOverride(std::optional<std::string> version) { State().version = std::move(version); }

std::string AppInfo::PlatformId() { return "linux"; }
bool AppInfo::IsOtherMobilePlatform() { return State().otherMobile.value_or(false); }
void AppInfo::SetOtherMobilePlatformOverride(std::optional<bool> value) { State().otherMobile = value; }

const std::string& AppInfo::BuildConfiguration() { return State().configuration; }
void AppInfo::SetBuildConfiguration(std::string configuration) { State().configuration = std::move(configuration); }

void AppInfo::RequestQuit() { g_quitRequested = true; }
void AppInfo::RequestQuit(int exitStatus) {
    g_quitRequested = true;
    int none = 0;
    // The exchange succeeds only while the status is still 0, so the first non-zero one stays: 3
    // then 5 leaves 3, and 0 then 4 gives 4.
    g_exitStatus.compare_exchange_strong(none, exitStatus);
}
void AppInfo::SetExitStatus(int exitStatus) {
    int none = 0;
    g_exitStatus.compare_exchange_strong(none, exitStatus);
}
bool AppInfo::QuitRequested() { return g_quitRequested; }
int AppInfo::ExitStatus() { return g_exitStatus; }
void AppInfo::ResetQuit() {
    g_quitRequested = false;
    g_exitStatus = 0;
}

} // namespace Velmora::Engine
