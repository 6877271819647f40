/*
 * Passes the rating request on and ends its settlement step in the same call.
 */
#include "Code/UI/Views/HubView_Components/Routines/HubViewReviewRequestRoutine.h"

#include "Code/Data/ReviewRequest/ReviewRequestAvailability.h"

namespace Velmora::UI {

void HubViewReviewRequestRoutine::Begin() {
    Data::Progression::ReviewRequestAvailability::Request();
    SetCompleted(true);
}

} // namespace Velmora::UI
