#include "Engine/Backend/Application.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Engine/Backend/Display.h"
#include "Engine/Backend/EngineSystems.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Backend/HeapTrim.h"
#include "Engine/Backend/Input.h"
#include "Engine/Backend/WindowEvents.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/AppInfo.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/UrlOpener.h"
#include "Engine/Random/Random.h"
#include "Engine/Platform/Http.h"
#include "Engine/Render/RenderContext.h"
#include "Engine/Time/Time.h"

namespace Velmora::Engine {
namespace {
LaunchOptions g_options;
std::vector<std::string> g_screenshots;
bool g_windowOpen = false; // a window run's window is open
Display::Icon g_icon;

// Headless, big buffers (painted pictures, their texture copies, a screenshot's read-back) live for one
// screenshot frame and are freed thousands of frames apart. glibc would raise its mmap threshold on the first
// such free and serve the next ones from the heap, which keeps the freed space; a fixed threshold maps each
// big buffer on its own and gives it back to the system when it is freed.
void KeepBigBuffersOffTheHeap() {
#if defined(M_MMAP_THRESHOLD)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void ApplyScriptEvent(const ScriptEvent& e, Display& display) {
    Vector2 p = Screen::FromReferenceTopLeft({e.x, e.y});
    if (e.verb == "tap" || e.verb == "down") Input::QueuePointer(PointerPhase::Began, p);
    else if (e.verb == "up") Input::QueuePointer(PointerPhase::Ended, p);
    else if (e.verb == "move") Input::QueuePointer(PointerPhase::Moved, p);
    else if (e.verb == "rdown") Input::QueuePointer(PointerPhase::Began, p, 1);
    else if (e.verb == "rup") Input::QueuePointer(PointerPhase::Ended, p, 1);
    else if (e.verb == "key" || e.verb == "hold") Input::QueueKey(e.text, true);
    else if (e.verb == "keyup") Input::QueueKey(e.text, false);
    else if (e.verb == "type") Input::QueueText(e.text);
    else if (e.verb == "screenshot") Application::RequestScreenshot(e.text);
    else if (e.verb == "focus") Input::QueueFocus(e.text != "0");
    else if (e.verb == "quit") Application::RequestQuit();
    else if (e.verb == "resize") display.Resize(static_cast<int>(e.x), static_cast<int>(e.y));
}

// The bad input a run refuses before it opens anything: the script and the asset folder. Also applies the
// options that only set where things are (data folder, build configuration, headless links).
bool PrepareRun(const LaunchOptions& options, std::vector<ScriptEvent>& script) {
    if (!options.script.empty()) {
        std::string err;
        auto parsed = Application::LoadScript(options.script, err);
        if (!parsed) {
            Log::Error("[Application] " + err);
            return false;
        }
        script = std::move(*parsed);
    }
    if (!options.assets.empty() && !AssetRoot::SetRoot(options.assets)) return false;
    if (!options.build.empty()) AppInfo::SetBuildConfiguration(options.build);
    UrlOpener::SetHeadless(options.headless);
    if (!options.dataDir.empty()) Paths::SetDataFolderOverride(options.dataDir);
    return true;
}

// How long a still window may sleep after a frame that began at `frame`: as the frame loop allows, and no
// further than the next scripted event or the frame limit; 0 when it should not sleep (the next frame is due
// within a frame or two, the start-up is loading, or a request is in flight).
double StillSleep(long long frame, const std::vector<ScriptEvent>& script, size_t nextScript, const LaunchOptions& options) {
    if (FrameLoop::Unpaced() || Http::Pending() > 0) return 0;
    const double frameTime = Time::TargetFrameTime();
    double sleep = FrameLoop::StillSleepSeconds();
    if (nextScript < script.size()) sleep = std::min(sleep, static_cast<double>(script[nextScript].frame - frame - 1) * frameTime);
    if (options.frames > 0) sleep = std::min(sleep, static_cast<double>(options.frames - frame - 1) * frameTime);
    return sleep > 2 * frameTime ? sleep : 0;
}

// Runs frames until the window closes, a quit is asked for or the frame limit is reached. In the window a
// frame takes real time, capped at the target frame rate; headless each frame is a fixed 1/60 s step. A
// window whose screen stands still sleeps until the next thing due or the next event, and the frame after
// the sleep stands for every frame it slept through (frame numbers of the script included).
void RunFrames(Display& display, const std::vector<ScriptEvent>& script, const LaunchOptions& options) {
    RenderContext& context = display.Context();
    const bool window = display.IsWindow();
    long long frame = 0;
    size_t nextScript = 0;
    auto last = std::chrono::steady_clock::now();
    bool presented = false;
    bool slept = false;
    HeapTrim heapTrim;
    while (!AppInfo::QuitRequested()) {
        ++frame;
        double sleptFor = 0;
        long long framesSlept = 1;
        if (slept) {
            sleptFor = std::chrono::duration<double>(std::chrono::steady_clock::now() - last).count();
            framesSlept = std::max(1LL, static_cast<long long>(sleptFor / Time::TargetFrameTime()));
            frame += framesSlept - 1;
        }
        if (window && !WindowEvents::Pump()) break;
        // A change of size raises Screen::Resized: its handlers refit under the engine's boundary.
        World::Guard("resize", [&] { Screen::SetSize(context.Width(), context.Height()); });
        while (nextScript < script.size() && script[nextScript].frame <= frame) ApplyScriptEvent(script[nextScript++], display);
        const bool lastFrame = options.frames > 0 && frame >= options.frames;
        if (lastFrame && !options.screenshot.empty()) g_screenshots.push_back(options.screenshot);

        float step;
        if (window) {
            auto now = std::chrono::steady_clock::now();
            step = std::chrono::duration<float>(now - last).count();
            if (slept) sleptFor = std::chrono::duration<double>(now - last).count();
            last = now;
        } else step = 1.0f / 60.0f;

        const bool draw = window || !g_screenshots.empty();
        // In the window a frame that would look like the one on screen is neither drawn nor presented; a
        // screenshot draws its frame whole.
        auto mode = window && g_screenshots.empty() ? FrameLoop::FrameDraw::WhenChanged : FrameLoop::FrameDraw::Always;
        const bool drew = slept && mode == FrameLoop::FrameDraw::WhenChanged
                              ? FrameLoop::RunCatchUpFrame(sleptFor, framesSlept, &context)
                              : FrameLoop::RunFrame(step, draw ? &context : nullptr, mode);
        slept = false;
        // A screenshot asked for during a frame that did not draw: draw the finished frame now.
        if (!draw && !g_screenshots.empty()) FrameLoop::Draw(context);
        for (auto& path : g_screenshots) display.SaveScreenshot(path);
        // Headless, only screenshot frames draw: the uploads of one are not kept for the next, which may be
        // thousands of frames on (painted pictures paint again when they are next drawn).
        if (!window && !g_screenshots.empty()) display.ReleaseTextures();
        g_screenshots.clear();
        if (window) {
            if (drew) {
                display.Present();
                if (!presented) Log::Info("[Application] first frame presented");
                presented = true;
            }
            heapTrim.AfterFrame(drew, std::chrono::steady_clock::now());
            // Cap at the target frame rate; a still screen sleeps until something is due.
            const float target = Time::TargetFrameTime();
            const float spent = std::chrono::duration<float>(std::chrono::steady_clock::now() - last).count();
            const double still = drew || !g_screenshots.empty() ? 0 : StillSleep(frame, script, nextScript, options);
            if (still > 0) {
                heapTrim.BeforeStillSleep();
                WindowEvents::WaitFor(still - spent);
                slept = true;
            } else if (spent < target && (drew || !FrameLoop::Unpaced()))
                std::this_thread::sleep_for(std::chrono::duration<float>(target - spent));
        }
        if (lastFrame) break;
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

const LaunchOptions& Application::Options() { return g_options; }
bool Application::IsHeadless() { return g_options.headless; }
bool Application::HasWindow() { return g_windowOpen; }
void Application::RequestQuit() { AppInfo::RequestQuit(); }
bool Application::QuitRequested() { return AppInfo::QuitRequested(); }
void Application::RequestScreenshot(const std::string& path) { g_screenshots.push_back(path); }

int Application::Run(const LaunchOptions& options, const std::string& firstScene) {
    g_options = options;
    AppInfo::ResetQuit();
    if (!options.log.empty()) Log::SetFile(options.log);
    std::vector<ScriptEvent> script;
    if (!PrepareRun(options, script)) return EXIT_BAD_INPUT;
    if (options.headless) KeepBigBuffersOffTheHeap();

    // Closed in reverse order on every way out: the systems (scenes, preferences store) before the display
    // whose renderer owns their textures.
    Display display;
    EngineSystems systems(options.headless);
    if (options.seed) Random::Seed(*options.seed);
    else Random::Seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    if (!display.Open(options, g_icon)) return EXIT_FAILED;
    // Cleared on every way out of the run, before the display closes.
    struct WindowFlag {
        explicit WindowFlag(bool open) { g_windowOpen = open; }
        ~WindowFlag() { g_windowOpen = false; }
    } windowFlag(display.IsWindow());
    Screen::SetSize(display.Width(), display.Height());
    // Whatever no camera or canvas covers (a wide window beside a screen without a table) reads as black: the
    // first thing drawn in every frame, so a frame that is not drawn does not clear either.
    FrameLoop::AddDrawer(std::numeric_limits<int>::min(), [](RenderContext& c) { c.Clear(Color::Black()); });

    if (!SceneManager::Load(firstScene)) return EXIT_FAILED;
    RunFrames(display, script, options);
    return AppInfo::ExitStatus();
}

} // namespace Velmora::Engine
