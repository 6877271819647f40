#include "Engine/Platform/AppInfo.h"

#include <atomic>

#ifndef VELMORA_VERSION_TEXT
#define VELMORA_VERSION_TEXT "0.0.0"
#endif

namespace Velmora::Engine {
namespace {
struct AppState {
    std::optional<std::string> version;
    std::optional<bool> otherMobile;
    std::string configuration; // empty: the packaged build settings decide
};
AppState& State() {
    static AppState s;
    return s;
}
// Atomic so a signal handler or another thread may ask the loop to stop.
std::atomic<bool> g_quitRequested{false};
} // namespace

std::string AppInfo::VersionText() { return State().version.value_or(VELMORA_VERSION_TEXT); }
void AppInfo::SetVersionOverride(std::optional<std::string> version) { State().version = std::move(version); }

std::string AppInfo::PlatformId() { return "linux"; }
bool AppInfo::IsOtherMobilePlatform() { return State().otherMobile.value_or(false); }
void AppInfo::SetOtherMobilePlatformOverride(std::optional<bool> value) { State().otherMobile = value; }

const std::string& AppInfo::BuildConfiguration() { return State().configuration; }
void AppInfo::SetBuildConfiguration(std::string configuration) { State().configuration = std::move(configuration); }

void AppInfo::RequestQuit() { g_quitRequested = true; }
bool AppInfo::QuitRequested() { return g_quitRequested; }
void AppInfo::ResetQuit() { g_quitRequested = false; }

} // namespace Velmora::Engine
