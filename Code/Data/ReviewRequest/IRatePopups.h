#pragma once
#include <functional>
#include <memory>

#include "Code/Data/ReviewRequest/RatePopupData.h"

namespace Velmora::Data {

// The rating popups the review request opens. The hub's popups implement it and register it; with nothing
// registered each call logs at information level and opens nothing.
class IRatePopups {
public:
    using RateResult = std::function<void(bool rated, bool askLater, bool askFeedback)>;
    virtual ~IRatePopups() = default;

    // The rating popup; onResult when the player answers.
    virtual void OpenRatePopup(const RatePopupModel& model, RateResult onResult) = 0;
    // The feedback popup; onResult(hadFeedback) when it closes.
    virtual void OpenRateFeedbackPopup(const RatePopupModel& model, std::function<void(bool hadFeedback)> onResult) = 0;
    virtual void OpenRateThanksPopup() = 0;

    static IRatePopups& Current();
    static void SetCurrent(std::unique_ptr<IRatePopups> popups);
};

} // namespace Velmora::Data
