#pragma once
#include "Engine/Core/Component.h"

namespace Velmora::Game {

// Stands for a card's collider at a place where the card is not (yet): covers the cards beneath it
// exactly as the card would. Dispose destroys its object.
class ObstructionDummy : public Engine::Component {
public:
    void Dispose();
};

} // namespace Velmora::Game
