#pragma once
#include <memory>

#include "Code/Restoration/Data/RestorationTaskCollection.h"
#include "Code/Routine/Routine.h"

namespace Velmora::Restoration {

// Replays a whole area on the hub's scene: the scene goes back to its bare state, then every task's
// reveal, conceal and disable actions play again, one task every PER_REVEAL_DELAY seconds (the tasks'
// animations may overlap). Other actions are skipped; their targets keep their pre-playback state.
class RestorationCompletionPlaybackRoutine : public Routine {
public:
    static constexpr float PER_REVEAL_DELAY = 0.5f;
    static constexpr float FINAL_DELAY = 0.65f;

    static RestorationCompletionPlaybackRoutine* Create(std::shared_ptr<const Data::RestorationTaskCollection> target);
    void Begin() override;

    std::shared_ptr<const Data::RestorationTaskCollection> m_TargetTasks;

private:
    Engine::Coroutine Replay();
};

} // namespace Velmora::Restoration
