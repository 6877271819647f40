#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Events/GameEvent.h"
#include "Code/Game/Events/IUndoableEvent.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game::Events {

// A card was put into a pile. The card is held by handle: an undo step outlives frames.
class CardDepositedEvent : public GameEvent, public IUndoableEvent {
public:
    explicit CardDepositedEvent(CardEntity* deposited) : m_Deposited(deposited) {}
    CardEntity* Deposited() const { return m_Deposited.Get(); }

private:
    Engine::Handle<CardEntity> m_Deposited;
};

} // namespace Velmora::Game::Events
