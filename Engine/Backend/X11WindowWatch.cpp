/*
 * Watches one X11 window for destruction by another client. Watch looks up the error-handler
 * setter and XSync in libX11, installs OnError and turns on SDL's system events. From then on an X
 * error on the window or its destroy event sets g_lost, which Lost reports. Release puts the
 * earlier handler back and drops the library. The state is in file globals, so one window is
 * watched at a time.
 */
#include "Engine/Backend/X11WindowWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string>

#include "Engine/Log/Log.h"

namespace Velmora::Engine {
namespace {
using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
using Sync = int (*)(Display*, int);
void* g_library = nullptr;
SetErrorHandler g_set = nullptr;
Sync g_sync = nullptr;
Display* g_display = nullptr;
ErrorHandler g_previous = nullptr;
::Window g_window = 0;
bool g_lost = false;

int OnError(Display* display, XErrorEvent* e) {
    if (g_window != 0 && e->resourceid == g_window) {
        if (!g_lost) Log::Info("[Application] the window is gone (X error " + std::to_string(e->error_code) + ")");
        g_lost = true;
        return 0;
    }
    // Errors on other resources keep the handling they had before Watch.
    return g_previous ? g_previous(display, e) : 0;
}
} // namespace

void X11WindowWatch::Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know which struct layout the caller was built with, so it is set
    // before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    g_library = SDL_LoadObject("libX11.so.6");
    if (g_library) {
        g_set = reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(g_library, "XSetErrorHandler"));
        g_sync = reinterpret_cast<Sync>(SDL_LoadFunction(g_library, "XSync"));
    }
    if (!g_set || !g_sync) {
        Log::Warning("[Application] cannot watch the X11 window for destruction from outside");
        if (g_library) SDL_UnloadObject(g_library);
        g_library = nullptr;
        g_set = nullptr;
        g_sync = nullptr;
        return;
    }
    g_display = info.info.x11.display;
    g_window = info.info.x11.window;
    g_lost = false;
    g_previous = g_set(OnError);
    // SDL leaves these events off by default; without this IsDestroyEvent would see none.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool X11WindowWatch::IsDestroyEvent(const SDL_Event& ev) {
    if (g_window == 0 || ev.type != SDL_SYSWMEVENT || !ev.syswm.msg || ev.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& x = ev.syswm.msg->msg.x11.event;
    // An unmap alone may be a mere hide, so it counts only once an X error has marked the window
    // lost.
    if ((x.type == DestroyNotify && x.xdestroywindow.window == g_window) ||
        (x.type == UnmapNotify && x.xunmap.window == g_window && g_lost))
        g_lost = true;
    return g_lost;
}

bool X11WindowWatch::Lost() { return g_lost; }

// After the window and SDL are gone.
void X11WindowWatch::Release() {
    // Errors of the last calls on a lost window are still in flight: take them in before SDL hands the
    // display back to Xlib's default handler.
    if (g_sync && g_display) g_sync(g_display, 0);
    // g_set points into libX11, so the handler goes back before the library is unloaded.
    if (g_set) g_set(g_previous);
    if (g_library) SDL_UnloadObject(g_library);
    g_library = nullptr;
    g_set = nullptr;
    g_sync = nullptr;
    g_previous = nullptr;
    g_display = nullptr;
    g_window = 0;
}

} // namespace Velmora::Engine
