/*
 * Collects work under a lock and runs it later in the order it was posted.
 */
#include "Engine/Core/MainThread.h"

#include <mutex>
#include <vector>

#include "Engine/Core/World.h"

namespace Velmora::Engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
} // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(work));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(g_mutex);
        // Taking the whole queue lets the work run unlocked: an item may call Post, and its work
        // waits for the next Drain.
        work.swap(g_queue);
    }
    for (auto& w : work) World::Guard("main-thread work", w);
}

size_t MainThread::Pending() {
    std::lock_guard lock(g_mutex);
    return g_queue.size();
}

} // namespace Velmora::Engine
