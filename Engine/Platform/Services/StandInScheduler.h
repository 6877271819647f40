#pragma once
#include <functional>

namespace Velmora::Engine {

// Delivers the answers of the platform stand-ins on the main thread a whole number of frames later, the way
// an SDK's callbacks arrive. Work is carried by the main-thread queue (drained at the start of each frame),
// so an answer asked for in frame N with a delay of 1 runs at the start of frame N + 1.
class StandInScheduler {
public:
    // `frames` below 1 is taken as 1: a stand-in never answers inside the call that asked.
    static void After(int frames, std::function<void()> work);
    // Drops every answer not yet delivered (tests reset the stand-ins between cases).
    static void ResetForTests();
};

} // namespace Velmora::Engine
