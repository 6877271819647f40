#pragma once
#include <memory>

#include "Code/Game/Card/CardClearOptions.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game {

class BoardCardCollection;
class CardEntity;

// Carries out the clear of one board card: decides whether it may be cleared now and, when asked,
// moves it off the board, raises the clear's game events and reports its end through Complete().
// A plain object, not a scene component; the board picks it from the card's clear options.
class CardClearBehaviour {
public:
    virtual ~CardClearBehaviour() = default;

    virtual bool Complete() const = 0;
    virtual void SetComplete(bool complete) = 0;
    virtual void Clear(BoardCardCollection& board, CardEntity& target, const CardClearOptions& options) = 0;
    virtual bool Clearable(BoardCardCollection& board, CardEntity& target) = 0;

    // Keeps waiting until Complete() (read at every poll) is true.
    class CompletionWait : public Engine::IWaitCondition {
    public:
        explicit CompletionWait(CardClearBehaviour& behaviour) : m_behaviour(&behaviour) {}
        bool KeepWaiting() override { return !m_behaviour->Complete(); }

    private:
        CardClearBehaviour* m_behaviour;
    };
    CompletionWait AwaitCompletion() { return CompletionWait(*this); }
};

} // namespace Velmora::Game
