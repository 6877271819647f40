#pragma once
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/Events/GameEvent.h"
#include "Code/Game/Events/IUndoableEvent.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game::Events {

// A wild card was bought onto the cleared pile.
class WildCardPurchase : public GameEvent, public IUndoableEvent {
public:
    explicit WildCardPurchase(WildCard* purchased) : m_Purchased(purchased) {}
    WildCard* Purchased() const { return m_Purchased.Get(); }

private:
    Engine::Handle<WildCard> m_Purchased;
};

} // namespace Velmora::Game::Events
