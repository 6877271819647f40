#pragma once
#include "Engine/Time/DateTime.h"

namespace Velmora::Data {

// The local date and time the data sources read: the game clock (DateTimeProvider), so that every source
// follows its developer offset. Tests move it through the engine clock it reads.
class DataClock {
public:
    static Engine::DateTime Now();
};

} // namespace Velmora::Data
