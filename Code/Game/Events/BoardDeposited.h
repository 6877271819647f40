#pragma once
#include "Code/Game/Events/CardDepositedEvent.h"

namespace Velmora::Game::Events {

// A card was put into the board.
class BoardDeposited : public CardDepositedEvent {
public:
    using CardDepositedEvent::CardDepositedEvent;
};

} // namespace Velmora::Game::Events
