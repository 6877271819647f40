#pragma once
#include <functional>

namespace Velmora::Engine {

// Work handed to the main thread (results of asynchronous operations). Post may be called from any
// thread; the frame runs the queue at its start, on the main thread, inside the exception boundary.
class MainThread {
public:
    static void Post(std::function<void()> work);
    static void Drain();
    static size_t Pending();
};

} // namespace Velmora::Engine
