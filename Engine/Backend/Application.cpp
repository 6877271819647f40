#include "Engine/Backend/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string_view>

#include "Engine/Backend/FrameLoop.h"
#include "Engine/Backend/Input.h"
#include "Engine/Backend/SdlRenderContext.h"
#include "Engine/Backend/X11WindowWatch.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Engine/Log/Log.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Platform/AppInfo.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Http.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Platform/UrlOpener.h"
#include "Engine/Random/Random.h"
#include "Engine/Time/Time.h"

namespace Velmora::Engine {
namespace {
LaunchOptions g_options;
std::vector<std::string> g_screenshots;

constexpr int HEADLESS_WIDTH = 540, HEADLESS_HEIGHT = 960;
constexpr int MIN_WINDOW_WIDTH = Application::MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT = Application::MIN_WINDOW_HEIGHT;
constexpr int MAX_WINDOW_SIDE = Application::MAX_WINDOW_SIDE;

struct WindowIcon {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};
WindowIcon g_icon;

// A whole number written with digits only (no sign, no spaces), within the type's range.
template <class T>
bool ParseWhole(std::string_view s, T& out) {
    if (s.empty() || s.front() < '0' || s.front() > '9') return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// A window side: a whole number from `least` to MAX_WINDOW_SIDE.
bool ParseWindowSide(std::string_view s, int least, int& out) {
    long long n = 0;
    if (!ParseWhole(s, n) || n < least || n > MAX_WINDOW_SIDE) return false;
    out = static_cast<int>(n);
    return true;
}

// A finite decimal number ("540", "12.5", "-3"), read the same whatever the locale.
bool ParseCoordinate(std::string_view s, float& out) {
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

std::string KeyName(SDL_Keycode key) {
    switch (key) {
    case SDLK_RETURN: return "Return";
    case SDLK_ESCAPE: return "Escape";
    case SDLK_SPACE: return "Space";
    case SDLK_BACKSPACE: return "Backspace";
    case SDLK_DELETE: return "Delete";
    case SDLK_TAB: return "Tab";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_LCTRL: case SDLK_RCTRL: return "Control";
    case SDLK_LSHIFT: case SDLK_RSHIFT: return "Shift";
    default: break;
    }
    const char* n = SDL_GetKeyName(key);
    return n ? std::string(n) : std::string();
}

// Reads the frame back from the renderer's current target (the window, or the headless target texture).
bool SaveRendererPng(SDL_Renderer* r, int w, int h, const std::string& path) {
    bool ok = false;
    SDL_RenderFlush(r);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (s) {
        ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch) == 0 &&
             IMG_SavePNG(s, path.c_str()) == 0;
        SDL_FreeSurface(s);
    }
    if (!ok) Log::Error("[Application] cannot write screenshot " + path + ": " + SDL_GetError());
    else Log::Info("[Application] screenshot written to " + path);
    return ok;
}

// Set by Run for the backend in use: a scripted resize of the window or of the headless surface.
std::function<void(int, int)> g_resize;

void ApplyScriptEvent(const ScriptEvent& e) {
    Vector2 p = Screen::FromReferenceTopLeft({e.x, e.y});
    if (e.verb == "tap" || e.verb == "down") Input::QueuePointer(PointerPhase::Began, p);
    else if (e.verb == "up") Input::QueuePointer(PointerPhase::Ended, p);
    else if (e.verb == "move") Input::QueuePointer(PointerPhase::Moved, p);
    else if (e.verb == "key") {
        Input::QueueKey(e.text, true);
    } else if (e.verb == "keyup") Input::QueueKey(e.text, false);
    else if (e.verb == "screenshot") Application::RequestScreenshot(e.text);
    else if (e.verb == "focus") Input::QueueFocus(e.text != "0");
    else if (e.verb == "quit") Application::RequestQuit();
    else if (e.verb == "resize" && g_resize) g_resize(static_cast<int>(e.x), static_cast<int>(e.y));
}

// Pumps SDL events into the input queue; returns false when the window was closed.
bool TryFitFrameIntoDisplay(SDL_Window* window);
// A shown window whose frame the window manager has not reported yet, and the frames left to wait for it.
SDL_Window* g_unframed = nullptr;
int g_framingFramesLeft = 0;

bool PumpWindowEvents() {
    if (g_unframed && (TryFitFrameIntoDisplay(g_unframed) || --g_framingFramesLeft <= 0)) g_unframed = nullptr;
    SDL_Event ev;
    int h = Screen::Height();
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_QUIT: // the last window closed, or SIGINT / SIGTERM (SDL turns them into this event)
            Log::Info("[Application] quit requested");
            return false;
        case SDL_SYSWMEVENT:
            if (X11WindowWatch::IsDestroyEvent(ev)) {
                Log::Info("[Application] the window was destroyed from outside");
                return false;
            }
            break;
        case SDL_WINDOWEVENT:
            // Exposed, resized, shown, focus: the next frame is drawn even if nothing in the game moved.
            FrameLoop::RequestRedraw();
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::QueueFocus(true);
            else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::QueueFocus(false);
            else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
                     (ev.window.data1 < MIN_WINDOW_WIDTH || ev.window.data2 < MIN_WINDOW_HEIGHT)) {
                // Without a window manager nothing keeps another client from sizing the window below the
                // minimum hint: take the minimum back.
                if (SDL_Window* w = SDL_GetWindowFromID(ev.window.windowID))
                    SDL_SetWindowSize(w, std::max(ev.window.data1, MIN_WINDOW_WIDTH), std::max(ev.window.data2, MIN_WINDOW_HEIGHT));
            } else if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
                Log::Info("[Application] the window was closed");
                return false;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID) break; // touches arrive as finger events
            int button = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            Input::QueuePointer(ev.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Began : PointerPhase::Ended,
                                {static_cast<float>(ev.button.x), static_cast<float>(h - ev.button.y)}, button);
            break;
        }
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::QueuePointer(PointerPhase::Moved, {static_cast<float>(ev.motion.x), static_cast<float>(h - ev.motion.y)},
                                (ev.motion.state & SDL_BUTTON_LMASK) ? 0 : -1);
            break;
        case SDL_MOUSEWHEEL: Input::QueueScroll(static_cast<float>(ev.wheel.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            PointerPhase ph = ev.type == SDL_FINGERDOWN ? PointerPhase::Began
                              : ev.type == SDL_FINGERUP ? PointerPhase::Ended
                                                        : PointerPhase::Moved;
            Input::QueuePointer(ph, {ev.tfinger.x * Screen::Width(), (1.0f - ev.tfinger.y) * Screen::Height()}, 0,
                                PointerKind::Touch, static_cast<int>(ev.tfinger.fingerId));
            break;
        }
        case SDL_KEYDOWN:
            if (!ev.key.repeat) Input::QueueKey(KeyName(ev.key.keysym.sym), true);
            break;
        case SDL_KEYUP: Input::QueueKey(KeyName(ev.key.keysym.sym), false); break;
        default: break;
        }
    }
    return !X11WindowWatch::Lost();
}

// The largest 9 : 16 size inside `width` × `height`, never below the minimum window size.
SDL_Point LargestPortrait(int width, int height) {
    int h = std::min(height, width * Screen::REFERENCE_HEIGHT / Screen::REFERENCE_WIDTH);
    int w = h * Screen::REFERENCE_WIDTH / Screen::REFERENCE_HEIGHT;
    return {std::max(MIN_WINDOW_WIDTH, w), std::max(MIN_WINDOW_HEIGHT, h)};
}

// Opens the window at the size asked for, or else at the largest portrait size that fits the display's
// usable area with its frame.
SDL_Window* OpenWindow(int width, int height) {
    SDL_Rect usable{0, 0, Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    bool asked = width > 0 && height > 0;
    SDL_Point size = asked ? SDL_Point{width, height} : LargestPortrait(usable.w, usable.h);
    SDL_Window* window = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    return window;
}

// The window's frame is known once the window manager has framed the shown window: a first size that does
// not fit with it shrinks to the largest portrait size that does. Asked once a frame while the first frames
// run (never waited for: without a window manager no frame ever comes); true once the frame is known.
bool TryFitFrameIntoDisplay(SDL_Window* window) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) return true;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top + bottom + left + right <= 0)
        return false;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w + left + right <= usable.w && h + top + bottom <= usable.h) return true;
    SDL_Point size = LargestPortrait(usable.w - left - right, usable.h - top - bottom);
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return true;
}

// (Re)creates the headless target texture at `width` × `height` and draws into it from now on.
bool ResizeHeadlessTarget(SDL_Renderer* renderer, SDL_Texture*& target, int width, int height) {
    SDL_Texture* next = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!next || SDL_SetRenderTarget(renderer, next) != 0) {
        Log::Error(std::string("[Application] cannot make a headless surface of ") + std::to_string(width) + " x " +
                   std::to_string(height) + ": " + SDL_GetError());
        if (next) SDL_DestroyTexture(next);
        if (target) SDL_SetRenderTarget(renderer, target);
        return false;
    }
    if (target) SDL_DestroyTexture(target);
    target = next;
    return true;
}

// Shows the window once its renderer exists (a GL renderer may recreate the window it is given, so the
// icon, the minimum size and the X11 watch go on the window that stays); `asked`: its size was given.
void ShowWindow(SDL_Window* window, bool asked) {
    if (!g_icon.rgba.empty()) {
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(g_icon.rgba.data(), g_icon.width, g_icon.height, 32,
                                                               g_icon.width * 4, SDL_PIXELFORMAT_ABGR8888);
        if (icon) {
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        }
    }
    SDL_SetWindowMinimumSize(window, MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
    X11WindowWatch::Watch(window);
    SDL_ShowWindow(window);
    if (!asked) {
        g_unframed = window;
        g_framingFramesLeft = 120;
    }
}
} // namespace

void Application::SetWindowIcon(int width, int height, std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Warning("[Application] window icon ignored: its pixels do not match its size");
        return;
    }
    g_icon = {width, height, std::move(rgba)};
}

std::string Application::HelpText() {
    return "Usage: velmora [options]\n"
           "  --headless            run without a window (fixed 1/60 s steps, no display needed)\n"
           "  --frames N            stop after N frames\n"
           "  --screenshot FILE     write a PNG of the last frame\n"
           "  --data-dir DIR        folder for saved data (default $XDG_DATA_HOME/velmora)\n"
           "  --assets DIR          folder of packaged assets (default Assets/ beside the program)\n"
           "  --offline             the internet probe answers false without a request\n"
           "  --build NAME          production, development or internal (default: the packaged build settings)\n"
           "  --seed N              seed the random generator (tests)\n"
           "  --script FILE         timed input: taps, keys and screenshots by frame\n"
           "  --log FILE            append the log to FILE\n"
           "  --window-size WxH     size of the window (or of the headless surface), at least 360x640\n"
           "  --help                show this text\n";
}

std::optional<LaunchOptions> Application::ParseCommandLine(int argc, const char* const* argv, std::string& error) {
    LaunchOptions o;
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
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i], v;
        if (a == "--headless") o.headless = true;
        else if (a == "--offline") o.offline = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--frames") {
            long long n = 0;
            if (!value(i, v)) return std::nullopt;
            if (!ParseWhole(v, n) || n < 1 || n > MAX_FRAME) {
                error = "--frames needs a whole number from 1 to " + std::to_string(MAX_FRAME) + ", not '" + v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seed") {
            std::uint64_t n = 0;
            if (!value(i, v)) return std::nullopt;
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
        } else if (a == "--window-size") {
            if (!value(i, v)) return std::nullopt;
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
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        const std::vector<std::string_view> tokens = Tokens(line);
        if (tokens.empty()) continue;
        ScriptEvent e;
        if (!ParseWhole(tokens[0], e.frame) || e.frame > MAX_FRAME)
            return fail("expected a frame number from 0 to " + std::to_string(MAX_FRAME) + ", not '" +
                        std::string(tokens[0]) + "'");
        if (tokens.size() < 2) return fail("expected an action after the frame number");
        e.verb = std::string(tokens[1]);
        std::size_t arguments = 0;
        if (e.verb == "tap" || e.verb == "down" || e.verb == "up" || e.verb == "move") {
            if (tokens.size() < 4 || !ParseCoordinate(tokens[2], e.x) || !ParseCoordinate(tokens[3], e.y))
                return fail(e.verb + " needs x and y (finite numbers)");
            arguments = 2;
        } else if (e.verb == "key" || e.verb == "keyup" || e.verb == "screenshot") {
            if (tokens.size() < 3) return fail(e.verb + " needs a value");
            e.text = std::string(tokens[2]);
            arguments = 1;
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
            e.x = static_cast<float>(w);
            e.y = static_cast<float>(h);
            arguments = 2;
        } else if (e.verb != "quit") {
            return fail("unknown action '" + e.verb + "'");
        }
        if (tokens.size() > 2 + arguments)
            return fail("unexpected '" + std::string(tokens[2 + arguments]) + "' after the " + e.verb + " action");
        // The frame loop plays the lines in order: a line out of order would hold back every line after it.
        if (e.frame < lastFrame)
            return fail("frame " + std::to_string(e.frame) + " comes before frame " + std::to_string(lastFrame) +
                        " of line " + std::to_string(lastFrameLine) + "; lines must be in frame order");
        lastFrame = e.frame;
        lastFrameLine = lineNo;
        out.push_back(e);
        if (e.verb == "tap") out.push_back({e.frame + 1, "up", e.x, e.y, {}});
        if (e.verb == "key") out.push_back({e.frame + 1, "keyup", 0, 0, e.text});
    }
    // A tap's release (or a key's) falls in the next frame, after the lines written for that frame.
    std::stable_sort(out.begin(), out.end(), [](const ScriptEvent& l, const ScriptEvent& r) { return l.frame < r.frame; });
    return out;
}

std::optional<std::vector<ScriptEvent>> Application::LoadScript(const std::string& path, std::string& error) {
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

const LaunchOptions& Application::Options() { return g_options; }
bool Application::IsHeadless() { return g_options.headless; }
void Application::RequestQuit() { AppInfo::RequestQuit(); }
bool Application::QuitRequested() { return AppInfo::QuitRequested(); }
void Application::RequestScreenshot(const std::string& path) { g_screenshots.push_back(path); }

namespace {
// What a run opened, closed in reverse order on every way out of Run, the early ones included, so that an
// error exit still closes the preferences store cleanly (no journal files left behind).
struct RunResources {
    bool engineStarted = false;
    bool ttf = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Texture* target = nullptr; // headless: what the frame is drawn into
    std::unique_ptr<SdlRenderContext> context;

    RunResources() = default;
    RunResources(const RunResources&) = delete;
    RunResources& operator=(const RunResources&) = delete;
    ~RunResources() {
        g_resize = nullptr; // it holds on to this run
        if (engineStarted) {
            SceneManager::ResetForTests();
            FrameLoop::ClearSystems();
            Http::Shutdown();
            AudioSystem::Main().StopAll();
            AudioSystem::SetMain(nullptr);
        }
        Prefs::Close();
        context.reset();
        if (target) SDL_DestroyTexture(target);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (surface) SDL_FreeSurface(surface);
        X11WindowWatch::Release();
        if (ttf) TTF_Quit();
        SDL_Quit();
    }
};
} // namespace

int Application::Run(const LaunchOptions& options, const std::string& firstScene) {
    g_options = options;
    AppInfo::ResetQuit();
    if (!options.log.empty()) Log::SetFile(options.log);

    // Bad input ends the run before anything is opened.
    std::vector<ScriptEvent> script;
    if (!options.script.empty()) {
        std::string err;
        auto parsed = LoadScript(options.script, err);
        if (!parsed) {
            Log::Error("[Application] " + err);
            return EXIT_BAD_INPUT;
        }
        script = std::move(*parsed);
    }
    if (!options.assets.empty() && !AssetRoot::SetRoot(options.assets)) return EXIT_BAD_INPUT;

    if (!options.build.empty()) AppInfo::SetBuildConfiguration(options.build);
    UrlOpener::SetHeadless(options.headless);
    if (!options.dataDir.empty()) Paths::SetDataFolderOverride(options.dataDir);
    RunResources run;
    Prefs::OpenDefault();
    FrameLoop::AddSystem(FramePhase::AfterInput, -1000, [] { Http::Poll(); });
    // Changes the store could not take are written again every few seconds until they go through.
    FrameLoop::AddSystem(FramePhase::AfterInput, -999, [] { Prefs::RetryPendingWrites(); });
    RenderSystem::Install();
    AnimationSystem::Install();
    Physics::InstallPointerInput();
    AudioSystem::SetMain(std::make_unique<AudioSystem>(AudioSystem::CreateBackend(options.headless)));
    run.engineStarted = true;
    FrameLoop::AddSystem(FramePhase::Late, 300, [] { AudioSystem::Main().Update(Time::UnscaledDeltaTime()); });
    if (options.seed) Random::Seed(*options.seed);
    else Random::Seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));

    run.ttf = TTF_Init() == 0;
    if (!run.ttf) Log::Warning(std::string("[Application] fonts unavailable: ") + TTF_GetError());
    if (options.headless) {
        // The software renderer draws into a target texture of the run's size: a scripted resize swaps the
        // target and keeps every texture made so far (they belong to the renderer).
        run.surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ABGR8888);
        run.renderer = run.surface ? SDL_CreateSoftwareRenderer(run.surface) : nullptr;
        if (run.renderer && !ResizeHeadlessTarget(run.renderer, run.target, options.windowWidth > 0 ? options.windowWidth : HEADLESS_WIDTH,
                                                  options.windowHeight > 0 ? options.windowHeight : HEADLESS_HEIGHT)) {
            SDL_DestroyRenderer(run.renderer);
            run.renderer = nullptr;
        }
    } else {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("[Application] cannot open a window: ") + SDL_GetError() +
                       " (use --headless on a machine without a display)");
            return EXIT_FAILED;
        }
        run.window = OpenWindow(options.windowWidth, options.windowHeight);
        if (run.window) {
            run.renderer = SDL_CreateRenderer(run.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!run.renderer) run.renderer = SDL_CreateRenderer(run.window, -1, SDL_RENDERER_SOFTWARE);
            if (run.renderer) ShowWindow(run.window, options.windowWidth > 0);
        }
    }
    if (!run.renderer) {
        Log::Error(std::string("[Application] cannot create a renderer: ") + SDL_GetError());
        return EXIT_FAILED;
    }
    SDL_Window* window = run.window;
    SDL_Renderer* renderer = run.renderer;
    run.context = std::make_unique<SdlRenderContext>(renderer);
    SdlRenderContext* context = run.context.get();
    Screen::SetSize(context->Width(), context->Height());
    g_resize = [&run](int w, int h) {
        if (run.window) SDL_SetWindowSize(run.window, w, h); // the window reports its new size as it takes it
        else ResizeHeadlessTarget(run.renderer, run.target, w, h);
        Log::Info("[Application] resized to " + std::to_string(w) + " x " + std::to_string(h));
    };

    // Whatever no camera or canvas covers (a wide window beside a screen without a table) reads as black: the
    // first thing drawn in every frame, so a frame that is not drawn does not clear either.
    FrameLoop::AddDrawer(std::numeric_limits<int>::min(), [](RenderContext& c) { c.Clear(Color::Black()); });

    if (!SceneManager::Load(firstScene)) return EXIT_FAILED;

    long long frame = 0;
    size_t nextScript = 0;
    auto last = std::chrono::steady_clock::now();
    bool running = true;
    bool presented = false;
    while (running && !AppInfo::QuitRequested()) {
        ++frame;
        if (window) {
            running = PumpWindowEvents();
            if (!running) break;
        }
        // A change of size raises Screen::Resized: its handlers refit under the engine's boundary.
        World::Guard("resize", [&] { Screen::SetSize(context->Width(), context->Height()); });
        while (nextScript < script.size() && script[nextScript].frame <= frame) ApplyScriptEvent(script[nextScript++]);
        bool last_frame = options.frames > 0 && frame >= options.frames;
        if (last_frame && !options.screenshot.empty()) g_screenshots.push_back(options.screenshot);

        float step;
        if (window) {
            auto now = std::chrono::steady_clock::now();
            step = std::chrono::duration<float>(now - last).count();
            last = now;
        } else step = 1.0f / 60.0f;

        bool draw = window || !g_screenshots.empty();
        // In the window a frame that would look like the one on screen is neither drawn nor presented; a
        // screenshot draws its frame whole.
        auto mode = window && g_screenshots.empty() ? FrameLoop::FrameDraw::WhenChanged : FrameLoop::FrameDraw::Always;
        bool drew = FrameLoop::RunFrame(step, draw ? context : nullptr, mode);
        // A screenshot asked for during a frame that did not draw: draw the finished frame now.
        if (!draw && !g_screenshots.empty()) FrameLoop::Draw(*context);
        for (auto& path : g_screenshots) SaveRendererPng(renderer, context->Width(), context->Height(), path);
        g_screenshots.clear();
        if (window) {
            if (drew) {
                SDL_RenderPresent(renderer);
                if (!presented) Log::Info("[Application] first frame presented");
                presented = true;
            }
            // Cap at the target frame rate.
            float target = Time::TargetFrameTime();
            float spent = std::chrono::duration<float>(std::chrono::steady_clock::now() - last).count();
            if (spent < target && (drew || !FrameLoop::Unpaced())) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0f));
        }
        if (last_frame) break;
    }
    return AppInfo::ExitStatus();
}

} // namespace Velmora::Engine
