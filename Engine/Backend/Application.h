#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Engine {

// The command line every test and tool may rely on.
struct LaunchOptions {
    bool headless = false;
    long long frames = -1; // stop after this many frames; -1 runs until quit
    std::string screenshot; // PNG of the last frame
    std::string dataDir;
    std::string assets;
    bool offline = false;
    std::string build; // production | development | internal; empty: as the packaged build settings say
    std::optional<std::uint64_t> seed;
    std::string script;
    std::string log;
    bool help = false;
};

// One timed input of a script: "<frame> tap|down|up|move <x> <y>", "<frame> key <Name>",
// "<frame> screenshot <file>", "<frame> focus 0|1", "<frame> quit". Points are reference coordinates
// (1080 × 1920, origin top left, as in a screenshot); '#' starts a comment.
struct ScriptEvent {
    long long frame = 0;
    std::string verb;
    float x = 0, y = 0;
    std::string text;
};

class Application {
public:
    // Parses argv; on a bad command line returns nullopt with `error` set.
    static std::optional<LaunchOptions> ParseCommandLine(int argc, const char* const* argv, std::string& error);
    static std::string HelpText();
    // Parses a script text; a bad line returns nullopt with `error` naming it.
    static std::optional<std::vector<ScriptEvent>> ParseScript(const std::string& text, std::string& error);

    // Opens the backend (window or headless), loads `firstScene` and runs the frame loop until the window
    // closes, a quit is requested or the frame limit is reached. Returns the process exit code.
    static int Run(const LaunchOptions& options, const std::string& firstScene);

    static const LaunchOptions& Options();
    static bool IsHeadless();
    static void RequestQuit();
    static bool QuitRequested();
    // The window's icon, straight-alpha RGBA rows top to bottom (drawn by the game); set before Run.
    static void SetWindowIcon(int width, int height, std::vector<std::uint8_t> rgba);
    // Saves a PNG of this frame's drawing (headless draws this frame only because of it).
    static void RequestScreenshot(const std::string& path);
};

} // namespace Velmora::Engine
