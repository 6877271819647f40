/*
 * Sends each log line to up to three places: an in-memory capture, a file opened for appending,
 * and stderr. The level methods all end in Write, which keeps the raw text for the capture and the
 * file and translates mark-up for the console alone. Settings, open file and captured lines share
 * one state object, so a change of setting takes effect from the next line. The search methods
 * read the capture, so they find nothing that was trimmed, cleared or written while capture was
 * off.
 */
#include "Engine/Log/Log.h"
#include "Engine/Log/LogCapture.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace Velmora::Engine {
namespace {
struct LogState {
    std::vector<LogEntry> captured;
    std::unique_ptr<std::ofstream> file;
    std::string filePath;
    bool console = true;
    bool capture = true;
    LogLevel consoleMinimum = LogLevel::Information;
};
LogState& State() {
    // Built on the first call, so code that logs during static initialisation finds it ready.
    static LogState s;
    return s;
}
const char* LevelName(LogLevel l) {
    switch (l) {
    case LogLevel::Information: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
std::string AnsiFor(std::string_view colour) {
    static const std::pair<const char*, const char*> table[] = {
        {"red", "\x1b[31m"},    {"green", "\x1b[32m"}, {"yellow", "\x1b[33m"}, {"blue", "\x1b[34m"},
        {"magenta", "\x1b[35m"}, {"cyan", "\x1b[36m"}, {"white", "\x1b[37m"},  {"orange", "\x1b[33m"},
        {"grey", "\x1b[90m"},   {"gray", "\x1b[90m"}};
    for (auto& [name, code] : table)
        if (colour == name) return code;
    // An unlisted colour, a hex value for example, becomes white; its tag is still consumed.
    return "\x1b[37m";
}
} // namespace

void Log::Info(std::string_view t) { Write(LogLevel::Information, t); }
void Log::Warning(std::string_view t) { Write(LogLevel::Warning, t); }
void Log::Error(std::string_view t) { Write(LogLevel::Error, t); }

namespace {
constexpr size_t CAPTURE_LIMIT = 20000;
} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    // The capture (what tests read back) is bounded so a long run cannot grow without limit; at 200,000 lines
    // it held some 15 MB, which a long soak showed as steady growth.
    if (s.capture) {
        // At 20,000 entries the oldest 10,000 go in one step, so the cost of shifting the rest
        // falls on one write in 10,000. References into Captured() do not survive this.
        if (s.captured.size() >= CAPTURE_LIMIT) s.captured.erase(s.captured.begin(), s.captured.begin() + CAPTURE_LIMIT / 2);
        s.captured.push_back({level, std::string(text)});
    }
    // The console's switch and minimum level do not apply here: the file gets every level.
    if (s.file && *s.file) {
        *s.file << "[" << LevelName(level) << "] " << text << '\n';
        // Flushing each line makes a failed write show in the test just below, and leaves the line
        // on file if the program dies later.
        s.file->flush();
        if (!*s.file) {
            // Said once (a full disk, a device that takes nothing); the lines go on to the console.
            s.file.reset();
            // This call re-enters Write. The file is already closed, so the nested call skips this
            // block instead of recursing, and its message reaches the console before the line that
            // failed.
            Error("[Log] cannot write the log file " + s.filePath + "; it gets no more lines in this run");
        }
    }
    // Relies on LogLevel being declared in rising order of severity.
    if (s.console && level >= s.consoleMinimum) {
        std::string line = ToConsole(text);
        const char* prefix = level == LogLevel::Error ? "\x1b[31merror:\x1b[0m " : level == LogLevel::Warning ? "\x1b[33mwarning:\x1b[0m " : "";
        std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
    }
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    // The previous file is closed before the new one opens; with an empty path the work ends
    // there.
    s.file.reset();
    s.filePath = path;
    if (!path.empty()) {
        s.file = std::make_unique<std::ofstream>(path, std::ios::app);
        if (!*s.file) {
            // Drops the failed stream before reporting, so the message goes to the capture and the
            // console only.
            s.file.reset();
            Error("[Log] cannot open log file " + path);
        }
    }
}
void Log::SetConsole(bool enabled) { State().console = enabled; }
void SetLogCapture(bool keep) {
    auto& s = State();
    s.capture = keep;
    // Swapping with an empty vector releases the memory, which clear() would keep as capacity.
    if (!keep) std::vector<LogEntry>().swap(s.captured);
}
void Log::SetConsoleLevel(LogLevel minimum) { State().consoleMinimum = minimum; }
// A live reference, not a snapshot: the next Write may add to it, move its entries or trim it.
const std::vector<LogEntry>& Log::Captured() { return State().captured; }
void Log::ClearCaptured() { State().captured.clear(); }

// The level must match exactly; it is not a minimum.
bool Log::Contains(std::string_view fragment, LogLevel level) {
    for (auto& e : State().captured)
        if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
    return false;
}
bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }
int Log::Count(std::string_view fragment) {
    int n = 0;
    for (auto& e : State().captured)
        if (e.text.find(fragment) != std::string::npos) ++n;
    return n;
}

// One pass that swaps known tags for escape codes. A '<' without a closing '>' or with an unknown
// tag is copied as it stands: "<b>Hi</b> <i>x" becomes bold on, "Hi", reset, " <i>x".
std::string Log::ToConsole(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (tag.starts_with("color=")) {
                    out += AnsiFor(tag.substr(6));
                    i = close + 1;
                    continue;
                }
                if (tag == "/color" || tag == "/b") {
                    // The reset ends colour and bold together, so closing an inner tag also ends
                    // the outer one.
                    out += "\x1b[0m";
                    i = close + 1;
                    continue;
                }
                if (tag == "b") {
                    out += "\x1b[1m";
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

} // namespace Velmora::Engine
