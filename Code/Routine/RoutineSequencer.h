#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Code/Routine/Routine.h"

namespace Velmora {

// Runs queued routines one after another, waiting RoutineDelay after each routine's end (the last one
// included), then calls OnComplete and destroys itself. Cancel stops it before the next routine and also
// calls OnComplete. It runs once.
class RoutineSequencer : public Engine::Component {
public:
    class AwaitCompletionYieldInstruction : public Engine::IWaitCondition {
    public:
        explicit AwaitCompletionYieldInstruction(std::shared_ptr<const bool> sequencing) : Sequencer(std::move(sequencing)) {}
        bool KeepWaiting() override { return *Sequencer; }
        std::shared_ptr<const bool> Sequencer;
    };

    static RoutineSequencer* Create();
    static RoutineSequencer* Create(const std::vector<Routine*>& routines);

    void Add(Routine* routine);
    template <class T>
    void Add() {
        Add(Routine::Create<T>());
    }
    std::shared_ptr<AwaitCompletionYieldInstruction> Begin();
    void Cancel();

    bool Sequencing() const { return *m_Sequencing; }
    float RoutineDelay = 0;
    std::function<void()> OnComplete;
    const std::vector<Engine::Handle<Routine>>& Queue() const { return m_Queue; }

private:
    Engine::Coroutine Sequence();
    void EndSequence();
    std::vector<Engine::Handle<Routine>> m_Queue;
    std::shared_ptr<bool> m_Sequencing = std::make_shared<bool>(false);
    Engine::CoroutineHandle m_Run;
    bool m_Ended = false;
};

} // namespace Velmora
