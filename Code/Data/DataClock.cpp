/*
 * Passes each call on to DateTimeProvider and stores no time.
 */
#include "Code/Data/DataClock.h"

#include "Code/Data/DateTimeProvider.h"

namespace Velmora::Data {

Engine::DateTime DataClock::Now() { return DateTimeProvider::Now(); }

} // namespace Velmora::Data
