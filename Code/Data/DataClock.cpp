#include "Code/Data/DataClock.h"

#include "Engine/Platform/Clock.h"

namespace Velmora::Data {
namespace {
DataClock::Source& Slot() {
    static DataClock::Source source;
    return source;
}
} // namespace

Engine::DateTime DataClock::Now() {
    if (auto& s = Slot()) return s();
    const auto reading = Engine::Clock::Now();
    return Engine::DateTime::FromUnixSeconds(reading.unixSeconds, reading.localOffsetSeconds);
}

void DataClock::SetSource(Source source) { Slot() = std::move(source); }

} // namespace Velmora::Data
