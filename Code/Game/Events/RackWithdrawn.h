#pragma once
#include "Code/Game/Events/CardWitdrawnEvent.h"

namespace Velmora::Game::Events {

// A card was taken out of the rack.
class RackWithdrawn : public CardWitdrawnEvent {
public:
    using CardWitdrawnEvent::CardWitdrawnEvent;
};

} // namespace Velmora::Game::Events
