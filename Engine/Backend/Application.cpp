#include "Engine/Backend/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>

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
// Below this every screen of the design still has room for its buttons and counters.
constexpr int MIN_WINDOW_WIDTH = 360, MIN_WINDOW_HEIGHT = 640;

struct WindowIcon {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};
WindowIcon g_icon;

bool ParseNumber(const std::string& s, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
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

// `target` is the surface a software renderer draws into (headless), saved as it stands; a window's
// renderer is read back into a copy.
bool SaveRendererPng(SDL_Renderer* r, SDL_Surface* target, const std::string& path) {
    bool ok = false;
    if (target) {
        SDL_RenderFlush(r);
        ok = IMG_SavePNG(target, path.c_str()) == 0;
    } else {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
        if (!s) return false;
        ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch) == 0 &&
             IMG_SavePNG(s, path.c_str()) == 0;
        SDL_FreeSurface(s);
    }
    if (!ok) Log::Error("[Application] cannot write screenshot " + path + ": " + SDL_GetError());
    else Log::Info("[Application] screenshot written to " + path);
    return ok;
}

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
}

// Pumps SDL events into the input queue; returns false when the window was closed.
bool PumpWindowEvents() {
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
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::QueueFocus(true);
            else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::QueueFocus(false);
            else if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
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

// Opens the window at the largest portrait size that fits the display's usable area with its frame.
SDL_Window* OpenWindow() {
    SDL_Rect usable{0, 0, Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    SDL_Point size = LargestPortrait(usable.w, usable.h);
    SDL_Window* window = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) return nullptr;
    SDL_SetWindowMinimumSize(window, MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top + bottom + left + right > 0) {
        size = LargestPortrait(usable.w - left - right, usable.h - top - bottom);
        SDL_SetWindowSize(window, size.x, size.y);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    return window;
}

// Shows the window once its renderer exists (a GL renderer may recreate the window it is given, so the
// icon and the X11 watch go on the window that stays).
void ShowWindow(SDL_Window* window) {
    if (!g_icon.rgba.empty()) {
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(g_icon.rgba.data(), g_icon.width, g_icon.height, 32,
                                                               g_icon.width * 4, SDL_PIXELFORMAT_ABGR8888);
        if (icon) {
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        }
    }
    X11WindowWatch::Watch(window);
    SDL_ShowWindow(window);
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
           "  --help                show this text\n";
}

std::optional<LaunchOptions> Application::ParseCommandLine(int argc, const char* const* argv, std::string& error) {
    LaunchOptions o;
    auto value = [&](int& i, std::string& out) {
        if (i + 1 >= argc) {
            error = std::string("option ") + argv[i] + " needs a value";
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
            long long n;
            if (!value(i, v)) return std::nullopt;
            if (!ParseNumber(v, n) || n < 1) {
                error = "--frames needs a whole number of at least 1, not '" + v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seed") {
            long long n;
            if (!value(i, v)) return std::nullopt;
            if (!ParseNumber(v, n) || n < 0) {
                error = "--seed needs a whole number of at least 0, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = static_cast<std::uint64_t>(n);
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
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        ScriptEvent e;
        if (!(ls >> e.frame)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = "script line " + std::to_string(lineNo) + ": expected a frame number";
            return std::nullopt;
        }
        ls >> e.verb;
        if (e.verb == "tap" || e.verb == "down" || e.verb == "up" || e.verb == "move") {
            if (!(ls >> e.x >> e.y)) {
                error = "script line " + std::to_string(lineNo) + ": " + e.verb + " needs x and y";
                return std::nullopt;
            }
        } else if (e.verb == "key" || e.verb == "keyup" || e.verb == "screenshot" || e.verb == "focus") {
            if (!(ls >> e.text)) {
                error = "script line " + std::to_string(lineNo) + ": " + e.verb + " needs a value";
                return std::nullopt;
            }
        } else if (e.verb != "quit") {
            error = "script line " + std::to_string(lineNo) + ": unknown action '" + e.verb + "'";
            return std::nullopt;
        }
        out.push_back(e);
        if (e.verb == "tap") out.push_back({e.frame + 1, "up", e.x, e.y, {}});
        if (e.verb == "key") out.push_back({e.frame + 1, "keyup", 0, 0, e.text});
    }
    return out;
}

const LaunchOptions& Application::Options() { return g_options; }
bool Application::IsHeadless() { return g_options.headless; }
void Application::RequestQuit() { AppInfo::RequestQuit(); }
bool Application::QuitRequested() { return AppInfo::QuitRequested(); }
void Application::RequestScreenshot(const std::string& path) { g_screenshots.push_back(path); }

int Application::Run(const LaunchOptions& options, const std::string& firstScene) {
    g_options = options;
    AppInfo::ResetQuit();
    if (!options.log.empty()) Log::SetFile(options.log);
    if (!options.build.empty()) AppInfo::SetBuildConfiguration(options.build);
    UrlOpener::SetHeadless(options.headless);
    if (!options.dataDir.empty()) Paths::SetDataFolderOverride(options.dataDir);
    if (!options.assets.empty() && !AssetRoot::SetRoot(options.assets)) return 2;
    if (!Paths::EnsureDataFolder()) Prefs::OpenInMemory();
    else Prefs::OpenDefault();
    FrameLoop::AddSystem(FramePhase::AfterInput, -1000, [] { Http::Poll(); });
    RenderSystem::Install();
    AnimationSystem::Install();
    Physics::InstallPointerInput();
    AudioSystem::SetMain(std::make_unique<AudioSystem>(AudioSystem::CreateBackend(options.headless)));
    FrameLoop::AddSystem(FramePhase::Late, 300, [] { AudioSystem::Main().Update(Time::UnscaledDeltaTime()); });
    if (options.seed) Random::Seed(*options.seed);
    else Random::Seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));

    std::vector<ScriptEvent> script;
    if (!options.script.empty()) {
        std::ifstream f(options.script);
        if (!f) {
            Log::Error("[Application] cannot read script " + options.script);
            return 2;
        }
        std::stringstream ss;
        ss << f.rdbuf();
        std::string err;
        auto parsed = ParseScript(ss.str(), err);
        if (!parsed) {
            Log::Error("[Application] " + err);
            return 2;
        }
        script = std::move(*parsed);
    }

    if (TTF_Init() != 0) Log::Warning(std::string("[Application] fonts unavailable: ") + TTF_GetError());
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;
    if (options.headless) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, HEADLESS_WIDTH, HEADLESS_HEIGHT, 32, SDL_PIXELFORMAT_ABGR8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    } else {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("[Application] cannot open a window: ") + SDL_GetError() +
                       " (use --headless on a machine without a display)");
            return 1;
        }
        window = OpenWindow();
        if (window) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
            if (renderer) ShowWindow(window);
        }
    }
    if (!renderer) {
        Log::Error(std::string("[Application] cannot create a renderer: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        if (surface) SDL_FreeSurface(surface);
        return 1;
    }
    auto context = std::make_unique<SdlRenderContext>(renderer);
    Screen::SetSize(context->Width(), context->Height());

    if (!SceneManager::Load(firstScene)) return 1;

    long long frame = 0;
    size_t nextScript = 0;
    auto last = std::chrono::steady_clock::now();
    bool running = true;
    while (running && !AppInfo::QuitRequested()) {
        ++frame;
        if (window) {
            running = PumpWindowEvents();
            if (!running) break;
        }
        Screen::SetSize(context->Width(), context->Height());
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
        FrameLoop::RunFrame(step, draw ? context.get() : nullptr);
        // A screenshot asked for during a frame that did not draw: draw the finished frame now.
        if (!draw && !g_screenshots.empty()) FrameLoop::Draw(*context);
        for (auto& path : g_screenshots) SaveRendererPng(renderer, surface, path);
        g_screenshots.clear();
        if (window) {
            SDL_RenderPresent(renderer);
            // Cap at the target frame rate.
            float target = Time::TargetFrameTime();
            float spent = std::chrono::duration<float>(std::chrono::steady_clock::now() - last).count();
            if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0f));
        }
        if (last_frame) break;
    }

    SceneManager::ResetForTests();
    FrameLoop::ClearSystems();
    Http::Shutdown();
    AudioSystem::Main().StopAll();
    AudioSystem::SetMain(nullptr);
    Prefs::Close();
    context.reset();
    SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
    X11WindowWatch::Release();
    TTF_Quit();
    SDL_Quit();
    return 0;
}

} // namespace Velmora::Engine
