#pragma once
#include <memory>

#include "Code/Game/Card/Collections/CardEntityCollection.h"

namespace Velmora::Game::Tutorial {

// The shared part of the pile waits: a flag that a pile event sets, and the handlers that set it. A handler
// holds the flag weakly and its pile by handle, so a wait dropped by a cancelled routine sets nothing and
// calls into nothing; the wait takes its handlers off the pile when it goes, and each handler takes itself
// off at the first event it sees.
class CardCollectionSubscription {
public:
    enum Events { Deposit = 1, Withdraw = 2 };

    CardCollectionSubscription(CardEntityCollection& collection, int events);
    ~CardCollectionSubscription();
    CardCollectionSubscription(const CardCollectionSubscription&) = delete;
    CardCollectionSubscription& operator=(const CardCollectionSubscription&) = delete;

    bool Raised() const { return m_State->raised; }
    CardEntityCollection* Collection() const { return m_State->collection.Get(); }

private:
    struct State {
        bool raised = false;
        Engine::Handle<CardEntityCollection> collection;
        Engine::Event<CardEntityCollection&, CardEntity&>::Id deposit = 0;
        Engine::Event<CardEntityCollection&, CardEntity&>::Id withdraw = 0;
        void Detach();
    };
    std::shared_ptr<State> m_State;
};

} // namespace Velmora::Game::Tutorial
