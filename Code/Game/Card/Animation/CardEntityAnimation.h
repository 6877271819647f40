#pragma once
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game {

class CardEntity;

// A small object that moves one card over time (position, rotation, scale, pseudo distance, opacity).
// Runs as a routine on the card, marks itself Completed and raises OnComplete when it ends; Completed
// never turns back. Made for one play, handed to the card's animator (or played directly).
class CardEntityAnimation : public std::enable_shared_from_this<CardEntityAnimation> {
public:
    using CardEntityAnimationEvent = Engine::Event<>;

    explicit CardEntityAnimation(CardEntity& card);
    virtual ~CardEntityAnimation() = default;

    virtual void Play() = 0;
    virtual void Stop() = 0;

    CardEntityAnimationEvent OnComplete;
    bool Completed() const { return m_Completed; }
    CardEntity* CardTarget() const { return m_CardTarget.Get(); }

    void BroadcastCompletionEvent();
    class CompletionWait : public Engine::IWaitCondition {
    public:
        explicit CompletionWait(std::shared_ptr<const CardEntityAnimation> a) : m_Animation(std::move(a)) {}
        bool KeepWaiting() override { return !m_Animation->Completed(); }

    private:
        std::shared_ptr<const CardEntityAnimation> m_Animation;
    };
    std::shared_ptr<CompletionWait> AwaitCompletion() { return std::make_shared<CompletionWait>(shared_from_this()); }

protected:
    Engine::Handle<CardEntity> m_CardTarget;

private:
    bool m_Completed = false;
};

} // namespace Velmora::Game
