#pragma once
#include "Code/UI/Views/HubView.h"

namespace Velmora::UI {

// After a win with a rating request due: asks for the rating and completes at once (the settlement does
// not wait for the popup).
class HubViewReviewRequestRoutine : public HubView::SettlementRoutine {
public:
    void Begin() override;
};

} // namespace Velmora::UI
