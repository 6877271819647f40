#pragma once

union SDL_Event;
struct SDL_Window;

namespace Velmora::Engine {

// A window destroyed by another client (a window manager's kill, `xdotool windowclose`) would end the
// process in Xlib's default error handler at the next call on it. Under X11 the window's own destruction
// is watched for, and while it runs errors on that window mark it lost instead, so the frame loop ends
// and shuts down as after any close. libX11 is reached through SDL's loader: it is SDL's, already loaded.
class X11WindowWatch {
public:
    // Starts watching `window` (nothing happens on other video drivers).
    static void Watch(SDL_Window* window);
    // True for the event that tells the watched window was destroyed (after which Lost() is true).
    static bool IsDestroyEvent(const SDL_Event& ev);
    static bool Lost();
    // Takes in the errors still in flight and restores the error handler; after the window is destroyed
    // and before SDL_Quit closes the display.
    static void Release();
};

} // namespace Velmora::Engine
