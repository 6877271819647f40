#pragma once
#include <cstddef>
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
    // --window-size: the window's first size, or the headless surface's; 0 keeps the default.
    int windowWidth = 0, windowHeight = 0;
    bool help = false;
    // --scene: the name of the first scene the program asks for (the program decides what names mean).
    std::string scene;
};

// One timed input of a script: "<frame> tap|down|up|move <x> <y>", "<frame> key <Name>",
// "<frame> screenshot <file>", "<frame> focus 0|1", "<frame> resize <width> <height>" (the window, or the
// headless surface; sides as --window-size allows), "<frame> quit". Points are reference coordinates
// (1080 × 1920, origin top left, as in a screenshot); '#' starts a comment.
struct ScriptEvent {
    long long frame = 0;
    std::string verb;
    float x = 0, y = 0;
    std::string text;
};

class Application {
public:
    // Exit statuses of the program: 0 a run that ended normally (frame limit, quit, window closed);
    // EXIT_FAILED a run that could not go on (no window or renderer, the first scene not loaded, or the game
    // asked to stop with it, as a headless start-up on damaged packaged data does); EXIT_BAD_INPUT a bad
    // command line, script or asset folder.
    static constexpr int EXIT_FAILED = 1;
    static constexpr int EXIT_BAD_INPUT = 2;
    // The largest frame number of --frames and of a script line (over 190 days at 60 frames a second).
    static constexpr long long MAX_FRAME = 1'000'000'000;
    static constexpr std::size_t MAX_SCRIPT_BYTES = 16u * 1024u * 1024u;
    // Below this every screen of the design still has room for its buttons and counters.
    static constexpr int MIN_WINDOW_WIDTH = 360, MIN_WINDOW_HEIGHT = 640;
    static constexpr int MAX_WINDOW_SIDE = 8192;

    // Parses argv; on a bad command line returns nullopt with `error` set.
    static std::optional<LaunchOptions> ParseCommandLine(int argc, const char* const* argv, std::string& error);
    static std::string HelpText();
    // Parses a script text; a bad line returns nullopt with `error` naming it ("line N: ..."). Every
    // line is checked whole: a frame from 0 to MAX_FRAME, a known action with exactly its values, and frames
    // that never go back (equal frames run in line order).
    static std::optional<std::vector<ScriptEvent>> ParseScript(const std::string& text, std::string& error);
    // Reads and parses the script file (a regular file of at most MAX_SCRIPT_BYTES); `error` names the file.
    static std::optional<std::vector<ScriptEvent>> LoadScript(const std::string& path, std::string& error);

    // Opens the backend (window or headless), loads `firstScene` and runs the frame loop until the window
    // closes, a quit is requested or the frame limit is reached. Returns the process exit status (above);
    // every way out closes what the run opened, the preferences store included.
    static int Run(const LaunchOptions& options, const std::string& firstScene);

    static const LaunchOptions& Options();
    static bool IsHeadless();
    // True while a window run's window is open (never headless, never outside Run, as in tests).
    static bool HasWindow();
    static void RequestQuit();
    static bool QuitRequested();
    // The window's icon, straight-alpha RGBA rows top to bottom (drawn by the game); set before Run.
    static void SetWindowIcon(int width, int height, std::vector<std::uint8_t> rgba);
    // Saves a PNG of this frame's drawing (headless draws this frame only because of it).
    static void RequestScreenshot(const std::string& path);
};

} // namespace Velmora::Engine
