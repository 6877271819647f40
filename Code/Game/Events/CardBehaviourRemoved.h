/*
 * Carries a card and the behaviour leaving it to listeners and on to the undo history.
 */
#pragma once
#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Events/GameEvent.h"
#include "Code/Game/Events/IUndoableEvent.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game::Events {

// A behaviour was taken off a card (deactivated, kept for undo).
class CardBehaviourRemoved : public GameEvent, public IUndoableEvent {
public:
    CardBehaviourRemoved(CardEntity* target, Card::CardBehaviour* behaviour) : m_Target(target), m_Behaviour(behaviour) {}
    CardEntity* Target() const { return m_Target.Get(); }
    Card::CardBehaviour* Behaviour() const { return m_Behaviour.Get(); }

private:
    // Held by handle because the undo history keeps the event across frames; a getter returns null
    // once its object is destroyed.
    Engine::Handle<CardEntity> m_Target;
    Engine::Handle<Card::CardBehaviour> m_Behaviour;
};

} // namespace Velmora::Game::Events
