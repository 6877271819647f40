/*
 * Keeps the day number in the label's text alone: SetDay writes it and Day parses it back, so
 * there is no second copy to keep in step.
 */
#include "Code/UI/Views/DailyLoginBonusView_Components/DailyLoginBonusViewPayoutRenderer.h"

#include <charconv>
#include <string>

namespace Velmora::UI {

void DailyLoginBonusViewPayoutRenderer::SetDay(int day) {
    if (m_DayLabel) m_DayLabel->SetText(std::to_string(day));
}

int DailyLoginBonusViewPayoutRenderer::Day() const {
    if (!m_DayLabel) return 0;
    const std::string& text = m_DayLabel->Text();
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "7th" parses as 7 but stops early, giving 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace Velmora::UI
