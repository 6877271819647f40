#pragma once
#include <memory>
#include <vector>

#include "Code/Data/Rewards/RewardableItem.h"
#include "Code/Routine/Routine.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"

namespace Velmora::UI {

class RestorationTaskLogView;
class RestorationAreaCompleteView;

// Finishes an area whose last task was just bought on the open task log: pays the area's rewards at once,
// then, once the log has updated, leads through the payout popup, the reward flight into the hub, the
// area-complete screen with the replay of the whole area, and the coming-soon popup after the last area.
// The area stays current until the player unlocks the next one from the hub.
class RestorationAreaCompletionPayoutRoutine : public Routine, public IViewSpaceOverrideSource {
public:
    static RestorationAreaCompletionPayoutRoutine* Create();
    // Throws when no task log is open; the rewards are then not paid.
    void Begin() override;

    Engine::Handle<RestorationTaskLogView> m_TaskLog;
    std::vector<std::shared_ptr<Data::Rewards::RewardableItem>> m_Rewarded;
    Engine::Handle<RestorationAreaCompleteView> m_CompleteView;

private:
    Engine::Coroutine Payout();
};

} // namespace Velmora::UI
