#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/EventHandlers.h"

namespace Velmora::Game {

class CardEntity;

// The tap handler of a card while it may be tapped. The board subscribes its clear and the rack its
// draw to OnSelected; both unsubscribe and disable the input when the card leaves them. In the game a press
// arrives through the UI's input module (cards are hit in draw order with the UI, and the module's gates
// apply); scenes without an event system (the table fixture) get it from the physics pointer input.
class CardEntityInput : public Engine::Component,
                        public Engine::IPhysicsPointerDownHandler,
                        public Engine::UI::IPointerDownHandler {
public:
    // The card on the same object (found once and kept).
    CardEntity* Card();
    // Called when a pointer goes down on the card's collider: raises OnSelected(card, this).
    void Select();
    // A press on the card's collider (delivered by the physics pointer input).
    void OnPhysicsPointerDown(const Engine::PhysicsPointerEvent&) override { Select(); }
    // A press through the event system.
    void OnPointerDown(Engine::UI::PointerEventData&) override { Select(); }

    Engine::Event<CardEntity&, CardEntityInput&> OnSelected;

private:
    Engine::Handle<CardEntity> m_Card;
};

} // namespace Velmora::Game
