#pragma once

namespace Velmora::Engine {

// Moments, in unscaled frame time, at which something changes that no wait of the frame shows (a life that
// refills by the clock, read by a periodic check). A window whose screen stands still sleeps no longer than
// to the earliest of them.
class DueTimes {
public:
    // Something is due `seconds` of unscaled time from now (nothing is kept for a moment already past).
    static void In(double seconds);
    // Unscaled seconds from now to the earliest moment still ahead; moments passed are forgotten. NONE when
    // nothing is due.
    static double SecondsToNext();
    static void Clear();

    static constexpr double NONE = 1e30;
};

} // namespace Velmora::Engine
