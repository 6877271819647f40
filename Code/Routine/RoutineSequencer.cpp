/*
 * Plays queued routines in one coroutine, beginning the next after the current one completes. Add
 * fills the queue before Begin, and both the normal end and Cancel go through EndSequence. Waits
 * share the m_Sequencing flag, so they can still be read after the sequencer is destroyed.
 */
#include "Code/Routine/RoutineSequencer.h"

#include "Engine/Log/Log.h"

namespace Velmora {

RoutineSequencer* RoutineSequencer::Create() {
    return Engine::SceneObject::Create("RoutineSequencer")->AddComponent<RoutineSequencer>();
}

RoutineSequencer* RoutineSequencer::Create(const std::vector<Routine*>& routines) {
    auto* s = Create();
    for (auto* r : routines) s->Add(r);
    return s;
}

void RoutineSequencer::Add(Routine* routine) {
    if (*m_Sequencing) {
        std::string name = routine ? Engine::PrettyTypeName(typeid(*routine)) : "null";
        Engine::Log::Error("can't add " + name + " to sequence as sequence is already in progress");
        return;
    }
    m_Queue.emplace_back(routine);
}

std::shared_ptr<RoutineSequencer::AwaitCompletionYieldInstruction> RoutineSequencer::Begin() {
    auto wait = std::make_shared<AwaitCompletionYieldInstruction>(m_Sequencing);
    m_Run = StartCoroutine(Sequence());
    return wait;
}

Engine::Coroutine RoutineSequencer::Sequence() {
    // The flag is still false here, so a wait on an empty sequence ends at once.
    if (m_Queue.empty()) {
        EndSequence();
        co_return;
    }
    *m_Sequencing = true;
    for (size_t i = 0; i < m_Queue.size(); ++i) {
        Routine* r = m_Queue[i].Get();
        // A null or destroyed routine is skipped, though its delay still runs.
        if (r) {
            r->Begin();
            co_await r->AwaitCompletion();
        }
        if (RoutineDelay > 0) co_await Engine::WaitSeconds{RoutineDelay};
    }
    EndSequence();
}

void RoutineSequencer::EndSequence() {
    // Keeps OnComplete to one call, even if that callback calls Cancel.
    if (m_Ended) return;
    m_Ended = true;
    *m_Sequencing = false;
    if (OnComplete) OnComplete();
    Engine::SceneObject::Destroy(&Owner());
}

void RoutineSequencer::Cancel() {
    m_Run.Stop();
    EndSequence();
}

} // namespace Velmora
