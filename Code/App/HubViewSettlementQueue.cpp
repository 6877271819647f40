/*
 * Forwards settlement requests to HubView's static queue, so that callers can add or disable hub
 * routines through an interface without naming the view.
 */
#include "Code/App/HubViewSettlementQueue.h"

#include "Code/UI/Views/HourlyReward/HourlyRewardIntroduction.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelTransitionRoutine.h"

namespace Velmora {

void HubViewSettlementQueue::Schedule(Routine* routine) { UI::HubView::ScheduleSettlementRoutine(routine); }

void HubViewSettlementQueue::DisableLevelTransition() {
    UI::HubView::DisableSettlementRoutine<UI::HubViewLevelTransitionRoutine>();
}

void HubViewSettlementQueue::ScheduleHourlyRewardIntroduction(std::function<void()> onCompleted) {
    auto* introduction = UI::HubView::SettlementRoutine::Create<UI::HourlyRewardIntroduction>();
    // The callback is set before scheduling, so the routine does not enter the queue without it.
    introduction->m_OnCompleted = std::move(onCompleted);
    UI::HubView::ScheduleSettlementRoutine(introduction);
}

} // namespace Velmora
