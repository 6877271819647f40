#pragma once
#include "Code/UI/Views/HubView.h"

namespace Velmora::UI {

// On the first hub in bonus mode: shows the bonus-level notice and completes once that popup has been
// unloaded (after its exit animation), not when its button is pressed.
class HubViewBonusPopupRoutine : public HubView::SettlementRoutine {
public:
    void Begin() override;
};

} // namespace Velmora::UI
