#pragma once
#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"

namespace Velmora::Data {

// The only clock of the game logic: the device's local date and time (through Engine::Clock, read on every
// call), plus a developer offset that shows only where cheats are enabled. Every saved time is a local
// time taken from Now; nothing converts to or from universal time.
class DateTimeProvider {
public:
    // Local time now; in cheat builds plus the offset added so far. Keeps Engine::DateTime's local offset
    // current with the clock's. With an offset it asks the build settings, so it raises their set-up
    // error without them.
    static Engine::DateTime Now();
    // Midnight at the start of Now's day.
    static Engine::DateTime Today();
    static Engine::DayOfWeek DayOfWeek();
    // Adds to the offset in every build (it only shows in Now where cheats are enabled).
    static void Add(Engine::TimeSpan span);
    static Engine::TimeSpan TimeAddition();

    // Back to no offset (tests).
    static void ResetForTests();
};

} // namespace Velmora::Data
