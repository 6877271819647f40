#pragma once
#include <functional>

#include "Engine/Time/DateTime.h"

namespace Velmora::Data {

// The local date and time the data sources read. Defaults to the engine clock; the game clock is
// plugged in here so that every source follows it (and tests may replace it).
class DataClock {
public:
    using Source = std::function<Engine::DateTime()>;
    static Engine::DateTime Now();
    // An empty source restores the engine clock.
    static void SetSource(Source source);
};

} // namespace Velmora::Data
