#pragma once
#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/IGameEventListener.h"

namespace Velmora::Game::Card {

// A behaviour that reacts to game events: it subscribes itself when it is prepared on a card.
class EventReactionBehaviour : public CardBehaviour {
public:
    virtual void Subscribe() = 0;

protected:
    void OnPrepareBehaviour(CardEntity& /*target*/) override { Subscribe(); }
};

// Subscribes the behaviour to the level's bus as listener of T; each event of T reaches
// OnEventRaised. The listener is held weakly by the bus, so a destroyed behaviour is never told.
template <class T>
class EventReactionBehaviourOf : public EventReactionBehaviour, public Events::IGameEventListener<T> {
public:
    void Subscribe() override { Events::GameEventHandler::Subscribe<T>(this); }
};

} // namespace Velmora::Game::Card
