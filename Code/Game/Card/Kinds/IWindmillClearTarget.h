#pragma once
#include "Code/Game/Card/CardEntity.h"

namespace Velmora::Game {

// A card that the windmill booster may clear.
class IWindmillClearTarget : public virtual CardEntity::IClearableCard {
public:
    virtual ~IWindmillClearTarget() = default;

};

} // namespace Velmora::Game
