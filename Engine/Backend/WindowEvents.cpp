/*
 * Moves SDL's waiting events into the engine's input queue and tells whether the program should go
 * on. Pump empties the queue, turning pointer positions from SDL's top-down y to one counted from
 * the bottom, and asks for a redraw on window events. WaitFor sleeps until an event or the time
 * limit and leaves the event for the next Pump. Keys are queued under the texts KeyName gives, and
 * KnownKeyName tests a name against those same texts.
 */
#include "Engine/Backend/WindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Backend/Application.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Backend/Input.h"
#include "Engine/Backend/X11WindowWatch.h"
#include "Engine/Log/Log.h"

namespace Velmora::Engine {
namespace {
constexpr int MIN_WINDOW_WIDTH = Application::MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT = Application::MIN_WINDOW_HEIGHT;

} // namespace

// Both Shift keys share one name, while the two Control keys stay apart. Keys not listed take
// SDL's own name, which is empty for a key SDL cannot name.
std::string WindowEvents::KeyName(std::int32_t key) {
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
    case SDLK_LCTRL: return "Control";
    case SDLK_RCTRL: return "Right Ctrl";
    case SDLK_LSHIFT: case SDLK_RSHIFT: return "Shift";
    default: break;
    }
    const char* n = SDL_GetKeyName(key);
    return n ? std::string(n) : std::string();
}

// A name counts only if it comes back unchanged from KeyName, that is, if a key press could be
// queued under it. SDL's lookup ignores case, so "return" finds a key but comes back as "Return"
// and is refused. "Control" and "Shift" are not SDL names and are accepted beforehand.
bool WindowEvents::KnownKeyName(const std::string& name) {
    if (name.empty()) return false;
    if (name == "Control" || name == "Shift") return true;
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    return key != SDLK_UNKNOWN && KeyName(key) == name;
}

// Returning false stops at once and leaves later events in the queue.
bool WindowEvents::Pump() {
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
            // Left is 0, right is 1, and the middle and side buttons all become 2.
            int button = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            Input::QueuePointer(ev.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Began : PointerPhase::Ended,
                                {static_cast<float>(ev.button.x), static_cast<float>(h - ev.button.y)}, button);
            break;
        }
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            // Movement carries button 0 while the left button is held and -1 otherwise, even with
            // another button down.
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
            // SDL gives finger positions as fractions of the window: y 0.25 in a window 800 high
            // becomes 600 from the bottom. The finger id keeps simultaneous touches apart.
            Input::QueuePointer(ph, {ev.tfinger.x * Screen::Width(), (1.0f - ev.tfinger.y) * Screen::Height()}, 0,
                                PointerKind::Touch, static_cast<int>(ev.tfinger.fingerId));
            break;
        }
        case SDL_KEYDOWN:
            // Repeats of a held key are dropped, so holding it queues a single press.
            if (!ev.key.repeat) Input::QueueKey(KeyName(ev.key.keysym.sym), true);
            break;
        case SDL_KEYUP: Input::QueueKey(KeyName(ev.key.keysym.sym), false); break;
        case SDL_TEXTINPUT: Input::QueueText(ev.text.text); break;
        default: break;
        }
    }
    // The window watch has the last word even when no event above ended the loop.
    return !X11WindowWatch::Lost();
}

// 0.0161 seconds becomes 17 milliseconds. The null event pointer makes SDL leave the event that
// woke it in the queue.
void WindowEvents::WaitFor(double seconds) {
    if (seconds <= 0) return;
    // Rounded up, so the moment waited for has passed when the sleep ends.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000.0)));
}

} // namespace Velmora::Engine
