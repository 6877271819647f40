#include "Engine/Backend/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "Engine/Backend/Application.h"
#include "Engine/Backend/Input.h"
#include "Engine/Backend/RendererChoice.h"
#include "Engine/Backend/SurfaceRenderContext.h"
#include "Engine/Backend/SdlRenderContext.h"
#include "Engine/Backend/X11WindowWatch.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/AppInfo.h"

namespace Velmora::Engine {
namespace {
constexpr int HEADLESS_WIDTH = 540, HEADLESS_HEIGHT = 960;
constexpr int MIN_WINDOW_WIDTH = Application::MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT = Application::MIN_WINDOW_HEIGHT;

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
    SDL_Window* window = SDL_CreateWindow(AppInfo::DisplayName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    return window;
}

// The window's frame is known once the window manager has framed the shown window: a first size that does
// not fit with it shrinks to the largest portrait size that does. Asked after each of the first frames
// presented, never waited for (without a window manager no frame ever comes); true once the frame is known.
bool TryFitFrameIntoDisplay(SDL_Window* window) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top + bottom + left + right <= 0)
        return false;
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) return true;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w + left + right <= usable.w && h + top + bottom <= usable.h) return true;
    SDL_Point size = LargestPortrait(usable.w - left - right, usable.h - top - bottom);
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return true;
}

// The index of the SDL render driver of that name; -1 when this SDL has none.
int RenderDriverIndex(const std::string& name) {
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    return -1;
}

// SDL's software renderer drawing straight into the window (through shared memory on X11). Left to itself
// SDL would put a GL texture between the two wherever GL exists, opening the GL driver it was chosen to avoid.
SDL_Renderer* CreateSoftwareWindowRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, RenderDriverIndex("software"), SDL_RENDERER_SOFTWARE);
}

// The renderer choice for the window: ours first, then SDL's own variable, which SDL would otherwise honour
// only on the accelerated path.
RendererChoice ChooseWindowRenderer(SDL_Window* window) {
    const char* forced = std::getenv(AppInfo::EnvironmentVariable("RENDERER").c_str());
    if (!forced || !*forced) forced = std::getenv("SDL_RENDER_DRIVER");
    return RendererChoice::Choose(forced ? forced : "", RendererChoice::OnlySoftwareGl(window));
}

// The window's renderer as RendererChoice decides, falling back to SDL's first accelerated one and then to
// software; logs which one draws and why.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, const RendererChoice& choice) {
    std::string reason = choice.reason;
    SDL_Renderer* renderer = nullptr;
    std::string error;
    if (choice.kind == RendererChoice::Kind::Software) {
        renderer = CreateSoftwareWindowRenderer(window);
        if (!renderer) error = SDL_GetError();
    } else if (choice.kind == RendererChoice::Kind::Named) {
        const int index = RenderDriverIndex(choice.driver);
        renderer = index >= 0 ? SDL_CreateRenderer(window, index, SDL_RENDERER_PRESENTVSYNC) : nullptr;
        if (!renderer) error = index >= 0 ? SDL_GetError() : "not in this SDL";
    }
    if (!renderer && choice.kind != RendererChoice::Kind::Accelerated) {
        const std::string wanted = choice.kind == RendererChoice::Kind::Named ? choice.driver : "software";
        Log::Warning("[Application] renderer " + wanted + " unavailable: " + error);
        reason = wanted + " unavailable";
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer && choice.kind != RendererChoice::Kind::Software) {
        reason = std::string("no other renderer: ") + SDL_GetError();
        renderer = CreateSoftwareWindowRenderer(window);
    }
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
        Log::Info(std::string("[Application] renderer: ") + info.name + " (" + reason + ")");
    return renderer;
}

// Shows the window once its renderer exists (a GL renderer may recreate the window it is given, so the
// icon, the minimum size and the X11 watch go on the window that stays).
void ShowWindow(SDL_Window* window, const Display::Icon& appIcon) {
    if (!appIcon.rgba.empty()) {
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(appIcon.rgba.data()), appIcon.width,
                                                               appIcon.height, 32, appIcon.width * 4, SDL_PIXELFORMAT_ABGR8888);
        if (icon) {
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        }
    }
    SDL_SetWindowMinimumSize(window, MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
    X11WindowWatch::Watch(window);
    SDL_ShowWindow(window);
}
} // namespace

Display::Display() = default;

Display::~Display() {
    m_surfaceContext.reset();
    m_context.reset();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    // A window another client destroyed is left to the server, with SDL's video state: SDL would first hide
    // it and wait for the server to report it unmapped, deciding from the attributes of a window that no
    // longer exists (read uninitialised), so it could wait for ever. The process ends next.
    const bool lost = m_window && X11WindowWatch::Lost();
    if (m_window && !lost) SDL_DestroyWindow(m_window);
    X11WindowWatch::Release();
    if (m_ttf) TTF_Quit();
    if (lost) SDL_QuitSubSystem(SDL_WasInit(SDL_INIT_EVERYTHING) & ~SDL_INIT_VIDEO);
    else SDL_Quit();
}

bool Display::Open(const LaunchOptions& options, const Icon& icon) {
    m_ttf = TTF_Init() == 0;
    if (!m_ttf) Log::Warning(std::string("[Application] fonts unavailable: ") + TTF_GetError());
    if (options.headless) {
        // Headless frames are drawn by our rasteriser into rows of the run's size, as a window without a GPU
        // is, so a screenshot shows what such a window shows; a scripted resize makes new rows and keeps every
        // texture made so far.
        const int width = options.windowWidth > 0 ? options.windowWidth : HEADLESS_WIDTH;
        const int height = options.windowHeight > 0 ? options.windowHeight : HEADLESS_HEIGHT;
        m_surfaceContext = std::make_unique<SurfaceRenderContext>(width, height);
        return true;
    } else {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("[Application] cannot open a window: ") + SDL_GetError() +
                       " (use --headless on a machine without a display)");
            return false;
        }
        m_window = OpenWindow(options.windowWidth, options.windowHeight);
        if (m_window) {
            const RendererChoice choice = ChooseWindowRenderer(m_window);
            if (choice.kind == RendererChoice::Kind::Software) {
                // Drawn on the processor either way: our rasteriser into the window's own surface, which
                // costs a fraction of SDL's software renderer for turned and small pictures.
                auto surface = std::make_unique<SurfaceRenderContext>(m_window);
                if (surface->Valid()) {
                    Log::Info("[Application] renderer: software, our rasteriser (" + choice.reason + ")");
                    m_surfaceContext = std::move(surface);
                    ShowWindow(m_window, icon);
                    m_framingPresentsLeft = options.windowWidth > 0 ? 0 : FRAMING_PRESENTS;
                    return true;
                }
                Log::Warning("[Application] the window's surface cannot be drawn into; SDL's renderers draw instead");
            }
            m_renderer = CreateWindowRenderer(m_window, choice);
            if (m_renderer) {
                ShowWindow(m_window, icon);
                m_framingPresentsLeft = options.windowWidth > 0 ? 0 : FRAMING_PRESENTS;
            }
        }
    }
    if (!m_renderer) {
        Log::Error(std::string("[Application] cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    m_context = std::make_unique<SdlRenderContext>(m_renderer);
    return true;
}

RenderContext& Display::Context() {
    if (m_surfaceContext) return *m_surfaceContext;
    return *m_context;
}
void Display::ReleaseTextures() {
    if (m_surfaceContext) m_surfaceContext->ReleaseTextures();
    else m_context->ReleaseTextures();
}
int Display::Width() const { return m_surfaceContext ? m_surfaceContext->Width() : m_context->Width(); }
int Display::Height() const { return m_surfaceContext ? m_surfaceContext->Height() : m_context->Height(); }

void Display::Resize(int width, int height) {
    if (m_window) SDL_SetWindowSize(m_window, width, height); // the window reports its new size as it takes it
    else if (m_surfaceContext) m_surfaceContext->Resize(width, height);
    Log::Info("[Application] resized to " + std::to_string(width) + " x " + std::to_string(height));
}

void Display::Present() {
    if (m_surfaceContext) m_surfaceContext->Present();
    else SDL_RenderPresent(m_renderer);
    if (m_framingPresentsLeft > 0 && (TryFitFrameIntoDisplay(m_window) || --m_framingPresentsLeft == 0))
        m_framingPresentsLeft = 0;
}

bool Display::SaveScreenshot(const std::string& path) {
    if (m_surfaceContext) return m_surfaceContext->SavePng(path);
    return SaveRendererPng(m_renderer, Width(), Height(), path);
}

} // namespace Velmora::Engine
