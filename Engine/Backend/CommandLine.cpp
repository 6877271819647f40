/*
 * Turns the two texts a run is given, its arguments and its input script, into checked values, and
 * refuses the whole input at the first mistake with a message saying what was wrong.
 * ParseCommandLine fills a LaunchOptions but keeps only the script's path; LoadScript reads such a
 * file and hands its text to ParseScript, which returns the events sorted by frame. The small
 * number readers beneath both parsers accept a token only when all of it is used, so "12x" is not
 * taken for 12. Nothing is stored between calls.
 */
#include "Engine/Backend/Application.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "Engine/Backend/WindowEvents.h"
#include "Engine/Platform/AppInfo.h"
#include "Engine/Platform/Files.h"

// The application shell's inputs: the command line and the timed input script.
namespace Velmora::Engine {
namespace {
constexpr int MAX_WINDOW_SIDE = Application::MAX_WINDOW_SIDE;

// A whole number written with digits only (no sign, no spaces), within the type's range.
template <class T>
bool ParseWhole(std::string_view s, T& out) {
    // from_chars takes a minus sign for signed types, so the first character is checked by hand:
    // "-5" fails here.
    if (s.empty() || s.front() < '0' || s.front() > '9') return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // When this is false `out` may already hold the leading digits, so a caller must not use it
    // then.
    return ec == std::errc() && end == s.data() + s.size();
}

// A window side: a whole number from `least` to MAX_WINDOW_SIDE.
bool ParseWindowSide(std::string_view s, int least, int& out) {
    // Read into a local first, so `out` keeps its old value when the side is refused.
    long long n = 0;
    if (!ParseWhole(s, n) || n < least || n > MAX_WINDOW_SIDE) return false;
    out = static_cast<int>(n);
    return true;
}

// A finite decimal number ("540", "12.5", "-3"), read the same whatever the locale.
bool ParseCoordinate(std::string_view s, float& out) {
    float v = 0;
    // from_chars also reads "inf" and "nan"; the isfinite test below turns them away.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Splits at blanks, tabs and carriage returns, so a script with Windows line endings reads the
// same. The views point into the caller's line and hold only until that line changes or goes away.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Blanks at the end of a line leave an empty stretch here, which is not a token.
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}
} // namespace

// The smallest window size and the build names are written out by hand in this text, so a change
// to MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT or the --build check has to be repeated here.
std::string Application::HelpText() {
    const std::string& name = AppInfo::FileName();
    return "Usage: " + name + " [options]\n"
           "  --headless            run without a window (fixed 1/60 s steps, no display needed)\n"
           "  --frames N            stop after N frames\n"
           "  --screenshot FILE     write a PNG of the last frame\n"
           "  --data-dir DIR        folder for saved data (default $XDG_DATA_HOME/" + name + ")\n"
           "  --assets DIR          folder of packaged assets (default Assets/ beside the program)\n"
           "  --offline             the internet probe answers false without a request\n"
           "  --build NAME          production, development or internal (default: the packaged build settings)\n"
           "  --seed N              seed the random generator (tests)\n"
           "  --script FILE         timed input: taps, keys and screenshots by frame\n"
           "  --log FILE            append the log to FILE\n"
           "  --window-size WxH     size of the window (or of the headless surface), at least 360x640\n"
           "  --scene NAME          the first scene to open (the names the program knows are listed below)\n"
           "  --help                show this text\n";
}

std::optional<LaunchOptions> Application::ParseCommandLine(int argc, const char* const* argv, std::string& error) {
    LaunchOptions o;
    // Takes the argument after option i and moves i onto it, so the loop's own ++i goes on to the
    // next option: with "--frames 5" at 1 and 2, i becomes 2 and the loop continues at 3. On
    // failure i still stands on the option, which the message names.
    auto value = [&](int& i, std::string& out) {
        if (i + 1 >= argc) {
            error = std::string("option ") + argv[i] + " needs a value";
            return false;
        }
        if (argv[i + 1][0] == '\0') {
            error = std::string("option ") + argv[i] + " needs a value, not an empty text";
            return false;
        }
        out = argv[++i];
        return true;
    };
    // Starts at 1 because argv[0] is the program's name. A repeated option overwrites its earlier
    // value, and --help does not end the loop, so a bad option after it is still refused.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i], v;
        if (a == "--headless") o.headless = true;
        else if (a == "--offline") o.offline = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--frames") {
            long long n = 0;
            if (!value(i, v)) return std::nullopt;
            // ParseWhole has already refused a sign, so the lower bound is there for 0. The -1
            // that means no limit comes only from leaving the option out.
            if (!ParseWhole(v, n) || n < 1 || n > MAX_FRAME) {
                error = "--frames needs a whole number from 1 to " + std::to_string(MAX_FRAME) + ", not '" + v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seed") {
            std::uint64_t n = 0;
            if (!value(i, v)) return std::nullopt;
            // No range test is needed here: from_chars itself reports a number of 2^64 or more as
            // out of range.
            if (!ParseWhole(v, n)) {
                error = "--seed needs a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not '" + v + "'";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--build") {
            if (!value(i, v)) return std::nullopt;
            if (v != "production" && v != "development" && v != "internal") {
                error = "--build takes production, development or internal, not '" + v + "'";
                return std::nullopt;
            }
            o.build = v;
        } else if (a == "--screenshot") {
            if (!value(i, o.screenshot)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(i, o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(i, o.assets)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(i, o.script)) return std::nullopt;
        } else if (a == "--log") {
            if (!value(i, o.log)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(i, o.scene)) return std::nullopt;
        } else if (a == "--window-size") {
            if (!value(i, v)) return std::nullopt;
            // Split at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2"
            // as the height and is refused. The npos test has to come first, since npos + 1 wraps
            // round to 0.
            std::size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseWindowSide(std::string_view(v).substr(0, x), MIN_WINDOW_WIDTH, w) ||
                !ParseWindowSide(std::string_view(v).substr(x + 1), MIN_WINDOW_HEIGHT, h)) {
                error = "--window-size needs WIDTHxHEIGHT, at least " + std::to_string(MIN_WINDOW_WIDTH) + "x" +
                        std::to_string(MIN_WINDOW_HEIGHT) + " and at most " + std::to_string(MAX_WINDOW_SIDE) +
                        " a side, not '" + v + "'";
                return std::nullopt;
            }
            o.windowWidth = w;
            o.windowHeight = h;
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    return o;
}

std::optional<std::vector<ScriptEvent>> Application::ParseScript(const std::string& text, std::string& error) {
    std::vector<ScriptEvent> out;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    long long lastFrame = 0;
    int lastFrameLine = 0;
    // Captures lineNo by reference, so the message names the line being parsed at the time of the
    // call.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // Cut before Tokens takes its views, because they would not survive a change to the line.
        // A # ends the line wherever it stands, even inside a file name or a typed text.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        const std::vector<std::string_view> tokens = Tokens(line);
        if (tokens.empty()) continue;
        ScriptEvent e;
        if (!ParseWhole(tokens[0], e.frame) || e.frame > MAX_FRAME)
            return fail("expected a frame number from 0 to " + std::to_string(MAX_FRAME) + ", not '" +
                        std::string(tokens[0]) + "'");
        if (tokens.size() < 2) return fail("expected an action after the frame number");
        e.verb = std::string(tokens[1]);
        // How many values the action takes. Each branch that reads values sets it for the leftover
        // check below; quit keeps the 0.
        std::size_t arguments = 0;
        if (e.verb == "tap" || e.verb == "down" || e.verb == "up" || e.verb == "move" || e.verb == "rclick" ||
            e.verb == "rdown" || e.verb == "rup") {
            if (tokens.size() < 4 || !ParseCoordinate(tokens[2], e.x) || !ParseCoordinate(tokens[3], e.y))
                return fail(e.verb + " needs x and y (finite numbers)");
            arguments = 2;
        } else if (e.verb == "key" || e.verb == "hold" || e.verb == "keyup" || e.verb == "screenshot" || e.verb == "type") {
            if (tokens.size() < 3) return fail(e.verb + " needs a value");
            // The value is a single token, so a typed text cannot hold a blank: a second word is
            // refused as a leftover.
            e.text = std::string(tokens[2]);
            arguments = 1;
            if ((e.verb == "key" || e.verb == "hold" || e.verb == "keyup") && !WindowEvents::KnownKeyName(e.text))
                return fail("unknown key '" + e.text + "' (names as the key events give them: Escape, Return, Space, Z, F5, ...)");
        } else if (e.verb == "focus") {
            if (tokens.size() < 3 || (tokens[2] != "0" && tokens[2] != "1")) return fail("focus needs 0 or 1");
            e.text = std::string(tokens[2]);
            arguments = 1;
        } else if (e.verb == "resize") {
            int w = 0, h = 0;
            if (tokens.size() < 4 || !ParseWindowSide(tokens[2], MIN_WINDOW_WIDTH, w) ||
                !ParseWindowSide(tokens[3], MIN_WINDOW_HEIGHT, h))
                return fail("resize needs a width from " + std::to_string(MIN_WINDOW_WIDTH) + " and a height from " +
                            std::to_string(MIN_WINDOW_HEIGHT) + ", each to " + std::to_string(MAX_WINDOW_SIDE));
            // The sides travel in the event's x and y. Whole numbers up to MAX_WINDOW_SIDE are
            // exact in a float, so the cast back to int when the event is applied loses nothing.
            e.x = static_cast<float>(w);
            e.y = static_cast<float>(h);
            arguments = 2;
        } else if (e.verb != "quit") {
            return fail("unknown action '" + e.verb + "'");
        }
        // "10 tap 5 6 7" has five tokens where 2 + 2 are allowed, so the message names tokens[4],
        // the "7".
        if (tokens.size() > 2 + arguments)
            return fail("unexpected '" + std::string(tokens[2 + arguments]) + "' after the " + e.verb + " action");
        // The frame loop plays the lines in order: a line out of order would hold back every line after it.
        if (e.frame < lastFrame)
            return fail("frame " + std::to_string(e.frame) + " comes before frame " + std::to_string(lastFrame) +
                        " of line " + std::to_string(lastFrameLine) + "; lines must be in frame order");
        // Holds the frame as written, not that of a release added below, so "10 tap 5 6" may be
        // followed by another line for frame 10.
        lastFrame = e.frame;
        lastFrameLine = lineNo;
        out.push_back(e);
        // A tap is a press and, one frame later, a release at the same point. After "10 tap 5 6"
        // and "10 key Z" the list runs 10, 11, 10, 11, which is why it is sorted at the end.
        if (e.verb == "tap") out.push_back({e.frame + 1, "up", e.x, e.y, {}});
        if (e.verb == "rclick") {
            // The event just added is rewritten, because the code that applies events knows rdown
            // and rup but not rclick.
            out.back().verb = "rdown";
            out.push_back({e.frame + 1, "rup", e.x, e.y, {}});
        }
        // A hold gets no release of its own: the key stays down until the script has a keyup line
        // for it.
        if (e.verb == "key") out.push_back({e.frame + 1, "keyup", 0, 0, e.text});
    }
    // A tap's release (or a key's) falls in the next frame, after the lines written for that frame.
    std::stable_sort(out.begin(), out.end(), [](const ScriptEvent& l, const ScriptEvent& r) { return l.frame < r.frame; });
    return out;
}

std::optional<std::vector<ScriptEvent>> Application::LoadScript(const std::string& path, std::string& error) {
    // The error_code overloads report a failed lookup as false instead of throwing, so it ends in
    // one of the messages below.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        error = "the script '" + path + "' does not exist";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "the script '" + path + "' is not a file";
        return std::nullopt;
    }
    const auto text = Files::ReadAll(path, MAX_SCRIPT_BYTES);
    if (!text) {
        error = "the script '" + path + "' cannot be read (or is larger than " + std::to_string(MAX_SCRIPT_BYTES) +
                " bytes)";
        return std::nullopt;
    }
    auto events = ParseScript(*text, error);
    if (!events) error = "the script '" + path + "', " + error;
    return events;
}

} // namespace Velmora::Engine
