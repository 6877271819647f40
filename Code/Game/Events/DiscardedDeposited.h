#pragma once
#include "Code/Game/Events/CardDepositedEvent.h"

namespace Velmora::Game::Events {

// A card was put into the discard pile.
class DiscardedDeposited : public CardDepositedEvent {
public:
    using CardDepositedEvent::CardDepositedEvent;
};

} // namespace Velmora::Game::Events
