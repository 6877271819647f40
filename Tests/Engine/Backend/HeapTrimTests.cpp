#include <gtest/gtest.h>

#include "Engine/Backend/HeapTrim.h"

using namespace Velmora::Engine;
using namespace std::chrono_literals;

// The window's frames, 1/60 s apart: the heap is trimmed once per spell of half a second with nothing drawn,
// never while frames are drawn, and never before the first drawn frame.
TEST(HeapTrim, OncePerStillSpellAfterHalfASecond) {
    HeapTrim trim;
    auto t = HeapTrim::Clock::time_point{} + 100s;
    auto frames = [&](int n, bool drew) {
        for (int i = 0; i < n; ++i) {
            t += 16ms;
            trim.AfterFrame(drew, t);
        }
    };
    frames(60, false); // loading frames before anything was drawn
    EXPECT_EQ(trim.Trims(), 0);
    frames(120, true); // a moving screen
    EXPECT_EQ(trim.Trims(), 0);
    frames(31, false); // 496 ms still
    EXPECT_EQ(trim.Trims(), 0);
    frames(1, false); // 512 ms
    EXPECT_EQ(trim.Trims(), 1);
    frames(600, false); // a still screen stays trimmed
    EXPECT_EQ(trim.Trims(), 1);
    for (int pulse = 0; pulse < 10; ++pulse) { // something moving every 0.4 s: never still long enough
        frames(1, true);
        frames(24, false);
    }
    EXPECT_EQ(trim.Trims(), 1);
    frames(40, false);
    EXPECT_EQ(trim.Trims(), 2);
}
