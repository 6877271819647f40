#pragma once
#include "Code/Game/Card/CardEntity.h"

namespace Velmora::Game {

// A card that a drawn tornado may clear.
class ITornadoClearTarget : public virtual CardEntity::IClearableCard {
public:
    virtual ~ITornadoClearTarget() = default;

};

} // namespace Velmora::Game
