#pragma once
#include <chrono>

namespace Velmora::Engine {

// Gives the heap's free pages back to the system once the window has stood still for a while. Start-up and
// every change of screen free far more than they keep (parsed data, pictures let go once uploaded, scratch
// of the frames in between), and glibc hands back by itself only the free space at the very top of its heap:
// the rest stays resident for the whole run. One trim per still spell costs about a millisecond, never
// while anything moves.
class HeapTrim {
public:
    using Clock = std::chrono::steady_clock;
    // How long the window must have drawn nothing before the trim.
    static constexpr std::chrono::milliseconds STILL_FOR{500};

    // After each window frame: whether it drew, and when it ended.
    void AfterFrame(bool drew, Clock::time_point now);
    // Before the window sleeps on a still screen (it may sleep for seconds): the spell's trim, now.
    void BeforeStillSleep();
    int Trims() const { return m_trims; }

    // Hands the free pages of every heap arena back to the system (nothing where the C library has no such call).
    static void ReleaseFreePages();

private:
    bool m_spellTrimmed = true; // nothing has been drawn yet, so there is nothing to give back
    Clock::time_point m_lastDrawn{};
    int m_trims = 0;
};

} // namespace Velmora::Engine
