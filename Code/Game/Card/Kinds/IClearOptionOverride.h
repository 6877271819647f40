#pragma once
#include "Code/Game/Card/CardClearOptions.h"

namespace Velmora::Game {

// A card that clears with options of its own instead of the shared defaults.
class IClearOptionOverride {
public:
    virtual ~IClearOptionOverride() = default;
    virtual CardClearOptions& Options() = 0;
};

} // namespace Velmora::Game
