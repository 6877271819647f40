#include "Code/App/HubViewSettlementQueue.h"

#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelTransitionRoutine.h"

namespace Velmora {

void HubViewSettlementQueue::Schedule(Routine* routine) { UI::HubView::ScheduleSettlementRoutine(routine); }

void HubViewSettlementQueue::DisableLevelTransition() {
    UI::HubView::DisableSettlementRoutine<UI::HubViewLevelTransitionRoutine>();
}

} // namespace Velmora
