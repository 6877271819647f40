#pragma once

namespace Velmora::Engine {

// The window's events, read once a frame: pointer, touch, wheel and keys go to the input queue, and a change
// of the window (shown, exposed, resized, focus) asks for a redraw.
class WindowEvents {
public:
    // Reads every waiting event; false once the window was closed, destroyed from outside or a quit was
    // asked for (SIGINT and SIGTERM included).
    static bool Pump();
    // Sleeps until an event arrives or `seconds` have passed, leaving the event for the next Pump.
    static void WaitFor(double seconds);
};

} // namespace Velmora::Engine
