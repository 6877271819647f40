#pragma once
#include <optional>
#include <string>

namespace Velmora::Engine {

// Facts about the running application: its version text, which platform it counts as, the build
// configuration chosen at start-up, and the request to quit that the frame loop honours.
class AppInfo {
public:
    // The program's names, registered by the program before anything reads them. The display name titles
    // the window and the HTTP user agent; the file name names the data folder, the usage text and the
    // environment variables (the file name in capitals: "<NAME>_DATA_DIR", "<NAME>_ASSETS", ...).
    static void SetProgramName(std::string displayName, std::string fileName);
    static const std::string& DisplayName(); // "Application" until set
    static const std::string& FileName();    // "application" until set
    // The environment variable of the program for `what`: "DATA_DIR" reads as "<NAME>_DATA_DIR".
    static std::string EnvironmentVariable(const std::string& what);

    // The version compiled in (APP_VERSION_TEXT) unless a test or the command line overrides it.
    static std::string VersionText();
    static void SetVersionOverride(std::optional<std::string> version);

    // Platform identifier of this build ("linux").
    static std::string PlatformId();
    // This desktop build counts as the main mobile platform, not the other one; tests may override.
    static bool IsOtherMobilePlatform();
    static void SetOtherMobilePlatformOverride(std::optional<bool> value);

    // The build configuration text ("production", "development", "internal"), set once at start-up
    // from the command line; empty (the packaged build settings decide) until then.
    static const std::string& BuildConfiguration();
    static void SetBuildConfiguration(std::string configuration);

    static void RequestQuit();
    // A quit that ends the process with this exit status (the first non-zero status asked for wins).
    static void RequestQuit(int exitStatus);
    static bool QuitRequested();
    // The status the program ends with, however it ends later (a closed window included), without asking
    // for a quit now (the first non-zero status asked for wins, as above).
    static void SetExitStatus(int exitStatus);
    // The status the program exits with: 0 unless a quit asked for another.
    static int ExitStatus();
    // For tests and for a fresh run within one process.
    static void ResetQuit();
};

} // namespace Velmora::Engine
