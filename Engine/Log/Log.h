#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

enum class LogLevel { Information, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text; // verbatim, colour mark-up included
};

// The three-level log. Text is kept as written (mark-up such as <color=yellow> included) in the log
// file and in the capture that tests read; only the console turns mark-up into terminal colours.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Appends every entry to this file from now on (empty path closes it).
    static void SetFile(const std::string& path);
    static void SetConsole(bool enabled);
    static void SetConsoleLevel(LogLevel minimum);

    // Capture for tests: every entry since the last clear.
    static const std::vector<LogEntry>& Captured();
    static void ClearCaptured();
    static bool Contains(std::string_view fragment, LogLevel level);
    static bool Contains(std::string_view fragment);
    static int Count(std::string_view fragment);

    // Console form of a text: <color=x> tags become ANSI colours, <b> bold, other tags removed.
    static std::string ToConsole(std::string_view text);
};

} // namespace Velmora::Engine
