#include "Code/Restoration/Runtime/RestorationPlaybackRoutine.h"

#include <stdexcept>

#include "Code/Restoration/IRestorationTaskLog.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/Restoration/Runtime/RestorationScene.h"

namespace Velmora::Restoration::Playback {

RestorationPlaybackRoutine* RestorationPlaybackRoutine::Create(Data::RestorationTaskPtr task, RestorationScene* scene) {
    auto* routine = Routine::Create<RestorationPlaybackRoutine>();
    routine->m_Task = std::move(task);
    routine->m_Scene = Engine::Handle<RestorationScene>(scene);
    return routine;
}

void RestorationPlaybackRoutine::Begin() {
    if (!m_Task || !m_Scene.Get()) throw std::runtime_error("can't invoke playback as scene or task reference isn't assigned");
    StartCoroutine(Playback());
}

Engine::Coroutine RestorationPlaybackRoutine::Playback() {
    RestorationProgression::MarkTaskComplete(m_Task);
    co_await Engine::EndOfFrame{};
    if (IRestorationTaskLog::Current().IsOpen()) {
        IRestorationTaskLog::Current().OverrideViewSpace(*this);
        co_await Engine::WaitSeconds(TASK_LOG_STEP_ASIDE);
    }
    auto graph = m_Task->ActionGraph();
    if (auto* scene = m_Scene.Get(); scene && graph) {
        graph->InvokePlayback(*scene);
        // A hub unloaded mid-playback takes the scene and the graph's routines with it: the task is already
        // complete and saved, so the routine ends rather than waiting for a graph that cannot finish.
        Engine::Handle<RestorationScene> playing = m_Scene;
        co_await Engine::WaitUntil([graph, playing] { return graph->Complete() || !playing.Get(); });
    }
    SetCompleted(true);
}

} // namespace Velmora::Restoration::Playback
