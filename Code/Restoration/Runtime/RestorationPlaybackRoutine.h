#pragma once
#include <memory>

#include "Code/Restoration/Data/RestorationTask.h"
#include "Code/Routine/Routine.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"

namespace Velmora::Restoration::Playback {

class RestorationScene;

// Plays a bought task: marks it complete (before Begin returns), lets an open task log step aside, plays
// the task's graph on the scene and finishes when the graph has.
class RestorationPlaybackRoutine : public Routine, public UI::IViewSpaceOverrideSource {
public:
    static constexpr float TASK_LOG_STEP_ASIDE = 0.4f;

    static RestorationPlaybackRoutine* Create(Data::RestorationTaskPtr task, RestorationScene* scene);
    void Begin() override;
    const std::shared_ptr<RestorationSceneActionGraph>& Graph() const { return m_Task->ActionGraph(); }

    Data::RestorationTaskPtr m_Task;
    Engine::Handle<RestorationScene> m_Scene;

private:
    Engine::Coroutine Playback();
};

} // namespace Velmora::Restoration::Playback
