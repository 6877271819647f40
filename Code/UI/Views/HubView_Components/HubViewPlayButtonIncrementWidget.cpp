/*
 * Puts a fixed plus sign before the amount, so 5 reads "+5" and 0 reads "+0".
 */
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonIncrementWidget.h"

#include <string>

namespace Velmora::UI {

void HubViewPlayButtonIncrementWidget::SetIncrementAmount(int value) {
    if (auto* label = m_IncrementAmountLabel.Get()) label->SetText("+" + std::to_string(value));
}

} // namespace Velmora::UI
