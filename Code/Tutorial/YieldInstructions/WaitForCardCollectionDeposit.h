#pragma once
#include <memory>

#include "Code/Tutorial/YieldInstructions/CardCollectionSubscription.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game::Tutorial {

// Waits for the next card deposited on a pile (any card; only deposits after the wait was made count).
// A pile that goes away ends the wait; the routine then finds its pile gone.
class WaitForCardCollectionDeposit : public Engine::IWaitCondition {
public:
    explicit WaitForCardCollectionDeposit(CardEntityCollection& collection)
        : m_Subscription(std::make_shared<CardCollectionSubscription>(collection, CardCollectionSubscription::Deposit)) {}
    bool Deposited() const { return m_Subscription->Raised(); }
    bool KeepWaiting() override { return !Deposited() && m_Subscription->Collection(); }

private:
    std::shared_ptr<CardCollectionSubscription> m_Subscription;
};

} // namespace Velmora::Game::Tutorial
