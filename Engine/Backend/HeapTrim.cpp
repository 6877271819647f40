/*
 * Trims the heap at most once per spell without drawing: a drawn frame opens a new spell, and
 * either STILL_FOR of quiet or a coming sleep, whichever is first, uses up its trim.
 */
#include "Engine/Backend/HeapTrim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Velmora::Engine {

void HeapTrim::AfterFrame(bool drew, Clock::time_point now) {
    if (drew) {
        m_lastDrawn = now;
        m_spellTrimmed = false;
        return;
    }
    if (m_spellTrimmed || now - m_lastDrawn < STILL_FOR) return;
    ReleaseFreePages();
    m_spellTrimmed = true;
    ++m_trims;
}

void HeapTrim::BeforeStillSleep() {
    if (m_spellTrimmed) return;
    ReleaseFreePages();
    m_spellTrimmed = true;
    ++m_trims;
}

void HeapTrim::ReleaseFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace Velmora::Engine
