#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/Physics.h"

namespace Velmora::Game {

class CardEntity;

// The tap handler of a card while it may be tapped. The board subscribes its clear and the rack its
// draw to OnSelected; both unsubscribe and disable the input when the card leaves them.
class CardEntityInput : public Engine::Component, public Engine::IPhysicsPointerDownHandler {
public:
    // The card on the same object (found once and kept).
    CardEntity* Card();
    // Called when a pointer goes down on the card's collider: raises OnSelected(card, this).
    void Select();
    // A press on the card's collider (delivered by the physics pointer input).
    void OnPhysicsPointerDown(const Engine::PhysicsPointerEvent&) override { Select(); }

    Engine::Event<CardEntity&, CardEntityInput&> OnSelected;

private:
    Engine::Handle<CardEntity> m_Card;
};

} // namespace Velmora::Game
