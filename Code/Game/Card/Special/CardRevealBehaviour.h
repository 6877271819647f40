#pragma once
#include <memory>
#include <stdexcept>

#include "Code/Extensions/TypeExtensions.h"
#include "Code/Game/Card/CardEntity.h"
#include "Engine/Core/Component.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game {

class BoardCardCollection;

// A kind-specific reveal of a board card, in place of the ordinary face-up turn. The board waits
// while the behaviour is not Available, then waits on what Reveal returns.
class CardRevealBehaviour : public Engine::Component {
public:
    bool Available() const { return m_Available; }
    virtual std::shared_ptr<Engine::IWaitCondition> Reveal(BoardCardCollection& board, CardEntity& card) = 0;

protected:
    void SetAvailable(bool available) { m_Available = available; }

private:
    bool m_Available = true;
};

// The typed base: hands a T to Reveal(board, T&) and waits until RevealComplete.
template <class T>
class CardRevealBehaviourOf : public CardRevealBehaviour {
public:
    bool RevealComplete() const { return m_RevealComplete; }

    class WaitForBehaviourComplete : public Engine::IWaitCondition {
    public:
        explicit WaitForBehaviourComplete(CardRevealBehaviourOf& behaviour) : Behaviour(&behaviour) {}
        bool KeepWaiting() override { return Behaviour && !Behaviour->RevealComplete(); }
        CardRevealBehaviourOf* Behaviour;
    };

    std::shared_ptr<Engine::IWaitCondition> Reveal(BoardCardCollection& board, CardEntity& card) override {
        T* typed = dynamic_cast<T*>(&card);
        if (!typed)
            throw std::runtime_error("could not cast " + card.Owner().Name() + " as type " + TypeExtensions::ToPrettyType<T>());
        Reveal(board, *typed);
        return std::make_shared<WaitForBehaviourComplete>(*this);
    }

protected:
    void OnCreate() override { OnBehaviourAwake(); }
    void OnStart() override { OnBehaviourStart(); }
    virtual void OnBehaviourAwake() {}
    virtual void OnBehaviourStart() {}
    virtual void Reveal(BoardCardCollection& board, T& card) = 0;
    void SetRevealComplete(bool complete) { m_RevealComplete = complete; }

private:
    bool m_RevealComplete = false;
};

} // namespace Velmora::Game
