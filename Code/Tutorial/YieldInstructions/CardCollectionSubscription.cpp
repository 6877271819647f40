/*
 * Records the first chosen event on a pile and takes its handlers off again, at that event or on
 * destruction, whichever comes first.
 */
#include "Code/Tutorial/YieldInstructions/CardCollectionSubscription.h"

namespace Velmora::Game::Tutorial {

void CardCollectionSubscription::State::Detach() {
    if (CardEntityCollection* c = collection.Get()) {
        if (deposit) c->OnCardDeposited.Remove(deposit);
        if (withdraw) c->OnCardWithdrawn.Remove(withdraw);
    }
    // Zeroed ids make a second Detach harmless, as when the destructor runs after an event was
    // seen.
    deposit = withdraw = 0;
}

CardCollectionSubscription::CardCollectionSubscription(CardEntityCollection& collection, int events)
    : m_State(std::make_shared<State>()) {
    m_State->collection = &collection;
    // A strong pointer here would let the pile's handlers keep the state alive after the wait is
    // gone.
    std::weak_ptr<State> weak = m_State;
    auto handler = [weak](CardEntityCollection&, CardEntity&) {
        if (auto state = weak.lock()) {
            state->raised = true;
            state->Detach();
        }
    };
    if (events & Deposit) m_State->deposit = collection.OnCardDeposited.Add(handler);
    if (events & Withdraw) m_State->withdraw = collection.OnCardWithdrawn.Add(handler);
}

CardCollectionSubscription::~CardCollectionSubscription() { m_State->Detach(); }

} // namespace Velmora::Game::Tutorial
