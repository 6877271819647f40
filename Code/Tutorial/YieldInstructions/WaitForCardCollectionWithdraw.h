#pragma once
#include <functional>
#include <memory>

#include "Code/Tutorial/YieldInstructions/CardCollectionSubscription.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game::Tutorial {

// Waits for the next card withdrawn from a pile, or until the exit test (asked at every check) answers
// true. A withdrawal inside the pile's silent-withdrawal scope does not count.
class WaitForCardCollectionWithdraw : public Engine::IWaitCondition {
public:
    explicit WaitForCardCollectionWithdraw(CardEntityCollection& collection, std::function<bool()> exitPredicate = {})
        : ExitPredicate(std::move(exitPredicate)),
          m_Subscription(std::make_shared<CardCollectionSubscription>(collection, CardCollectionSubscription::Withdraw)) {}
    CardEntityCollection* TargetCollection() const { return m_Subscription->Collection(); }
    bool Withdrawn() const { return m_Subscription->Raised(); }
    bool KeepWaiting() override {
        if (ExitPredicate && ExitPredicate()) return false;
        return !Withdrawn() && TargetCollection();
    }

    std::function<bool()> ExitPredicate;

private:
    std::shared_ptr<CardCollectionSubscription> m_Subscription;
};

} // namespace Velmora::Game::Tutorial
