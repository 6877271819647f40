#pragma once
#include <cstdint>
#include <string>

namespace Velmora::Engine {

// The window's events, read once a frame: pointer, touch, wheel and keys go to the input queue, and a change
// of the window (shown, exposed, resized, focus) asks for a redraw.
class WindowEvents {
public:
    // Reads every waiting event; false once the window was closed, destroyed from outside or a quit was
    // asked for (SIGINT and SIGTERM included).
    static bool Pump();
    // The input name of an SDL key code: "Control" is the left Control key and "Right Ctrl" the right one,
    // so that a command bound to (left) Control is not also taken by the right key; both Shift keys are
    // "Shift".
    static std::string KeyName(std::int32_t sdlKeycode);
    // True for a name the key events carry ("Escape", "Return", "Space", "Z", "F5", "Shift", ...).
    static bool KnownKeyName(const std::string& name);
    // Sleeps until an event arrives or `seconds` have passed, leaving the event for the next Pump.
    static void WaitFor(double seconds);
};

} // namespace Velmora::Engine
