#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Events/GameEvent.h"
#include "Code/Game/Events/IUndoableEvent.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game::Events {

// A card was taken out of a pile. The card is held by handle: an undo step outlives frames.
class CardWitdrawnEvent : public GameEvent, public IUndoableEvent {
public:
    explicit CardWitdrawnEvent(CardEntity* withdrawn) : m_Withdrawn(withdrawn) {}
    CardEntity* Withdrawn() const { return m_Withdrawn.Get(); }

private:
    Engine::Handle<CardEntity> m_Withdrawn;
};

} // namespace Velmora::Game::Events
