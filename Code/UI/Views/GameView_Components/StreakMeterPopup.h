#pragma once
#include "Code/UI/UIView.h"

namespace Velmora::UI::Elements {

// The streak meter's explanation: clearing cards in a row fills the meter and pays the reward shown; one
// colour throughout pays double. Its one button closes it.
class StreakMeterPopup : public UIView {
public:
    static constexpr const char* TITLE = "Streaks";
    static constexpr const char* MESSAGE =
        "Clear board cards in a row to fill the meter and win the reward shown beside it.\n\n"
        "Fill it with cards of one colour and the reward is doubled. Drawing from the deck ends the streak.";

    void UIEvent_OnButtonPressed() { Close(); }
    static StreakMeterPopup* BuildTemplate(Engine::SceneObject& root);
};

} // namespace Velmora::UI::Elements
