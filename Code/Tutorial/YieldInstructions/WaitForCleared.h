#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game::Tutorial {

// Waits until a card is part of the cleared pile (at once when it already is). A card or pile that goes
// away ends the wait.
class WaitForCleared : public Engine::IWaitCondition {
public:
    WaitForCleared(CardEntity& card, ClearedCardCollection& collection) : Card(&card), Collection(&collection) {}
    bool KeepWaiting() override {
        CardEntity* card = Card.Get();
        ClearedCardCollection* collection = Collection.Get();
        return card && collection && !collection->Contains(*card);
    }

    Engine::Handle<CardEntity> Card;
    Engine::Handle<ClearedCardCollection> Collection;
};

} // namespace Velmora::Game::Tutorial
