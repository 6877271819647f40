#pragma once
#include <memory>
#include <stdexcept>

#include "Code/Extensions/TypeExtensions.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Routine/Routine.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game {

class RackedCardCollection;

// A kind-specific rack draw (the tornado's). Made fresh for each draw by the rack, started only
// through Withdraw; the rack's undo step stays open until the behaviour completes.
class CardWithdrawBehaviour : public Routine {
public:
    void Begin() override {
        throw std::logic_error(
            "Routine.Begin is not applicable for CardWithdrawBehaviour implementations; please use CardWithdrawBehaviour.Withdraw "
            "method instead");
    }
    virtual std::shared_ptr<Engine::IWaitCondition> Withdraw(RackedCardCollection& rack, CardEntity& target) = 0;
};

// The typed base: hands the T to OnWithdrawn and waits until the routine has completed.
template <class T>
class CardWithdrawBehaviourOf : public CardWithdrawBehaviour {
public:
    std::shared_ptr<Engine::IWaitCondition> Withdraw(RackedCardCollection& rack, CardEntity& card) override {
        T* typed = card.Owner().GetComponent<T>();
        if (!typed)
            throw std::runtime_error("could not cast " + card.Owner().Name() + " as type " + TypeExtensions::ToPrettyType<T>());
        OnWithdrawn(rack, *typed);
        return AwaitCompletion();
    }

protected:
    void OnCreate() override { OnBehaviourAwake(); }
    void OnStart() override { OnBehaviourStart(); }
    virtual void OnBehaviourAwake() {}
    virtual void OnBehaviourStart() {}
    virtual void OnWithdrawn(RackedCardCollection& rack, T& card) = 0;
};

} // namespace Velmora::Game
