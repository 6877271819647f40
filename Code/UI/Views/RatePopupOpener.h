#pragma once
#include "Code/Data/ReviewRequest/IRatePopups.h"

namespace Velmora::UI {

// The review request's popups: the rating, feedback and thank-you popups, each answering through the
// callback it was opened with (once, when the player presses a button).
class RatePopupOpener : public Data::IRatePopups {
public:
    void OpenRatePopup(const Data::RatePopupModel& model, RateResult onResult) override;
    void OpenRateFeedbackPopup(const Data::RatePopupModel& model, std::function<void(bool hadFeedback)> onResult) override;
    void OpenRateThanksPopup() override;
};

} // namespace Velmora::UI
