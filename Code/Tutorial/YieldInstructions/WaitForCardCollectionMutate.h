#pragma once
#include <memory>

#include "Code/Tutorial/YieldInstructions/CardCollectionSubscription.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game::Tutorial {

// Waits for the next change of a pile: a deposit or a withdrawal (a silenced withdrawal does not count).
class WaitForCardCollectionMutate : public Engine::IWaitCondition {
public:
    explicit WaitForCardCollectionMutate(CardEntityCollection& collection)
        : m_Subscription(std::make_shared<CardCollectionSubscription>(
              collection, CardCollectionSubscription::Deposit | CardCollectionSubscription::Withdraw)) {}
    bool Mutated() const { return m_Subscription->Raised(); }
    bool KeepWaiting() override { return !Mutated() && m_Subscription->Collection(); }

private:
    std::shared_ptr<CardCollectionSubscription> m_Subscription;
};

} // namespace Velmora::Game::Tutorial
