/*
 * Numbers contexts from one process-wide atomic counter and builds filled rectangles on top of
 * DrawTriangles.
 */
#include "Engine/Render/RenderContext.h"

#include <atomic>

namespace Velmora::Engine {
namespace {
std::atomic<std::uint64_t> g_nextSerial{0};
}
// Increments before reading, so the first context gets 1, and contexts made on different threads
// still get different serials.
RenderContext::RenderContext() : m_serial(++g_nextSerial) {}
void RenderContext::Renew() { m_serial = ++g_nextSerial; }

void RenderContext::FillRect(const Rect& r, Color c) {
    RenderVertex v[4] = {{{r.x, r.y}, c, {0, 0}},
                         {{r.x + r.width, r.y}, c, {1, 0}},
                         {{r.x + r.width, r.y + r.height}, c, {1, 1}},
                         {{r.x, r.y + r.height}, c, {0, 1}}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(0, v, 4, idx, 6);
}
} // namespace Velmora::Engine
