/*
 * Creates the review request's popups through the view controller and attaches the caller's
 * callback to the result event of those that give an answer.
 */
#include "Code/UI/Views/RatePopupOpener.h"

#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/RateFeedbackPopup.h"
#include "Code/UI/Views/RatePopup.h"
#include "Code/UI/Views/RateThanksPopup.h"

namespace Velmora::UI {

void RatePopupOpener::OpenRatePopup(const Data::RatePopupModel& model, RateResult onResult) {
    auto* popup = UIViewController::CreateView<RatePopup, Data::RatePopupModel>(model);
    // The listener is added after creation, in time for a button press. If no popup was created,
    // the callback is dropped without being called.
    if (popup && onResult) popup->OnResult().Add(std::move(onResult));
}

void RatePopupOpener::OpenRateFeedbackPopup(const Data::RatePopupModel& model, std::function<void(bool)> onResult) {
    auto* popup = UIViewController::CreateView<RateFeedbackPopup, Data::RatePopupModel>(model);
    if (popup && onResult) popup->OnResult().Add(std::move(onResult));
}

void RatePopupOpener::OpenRateThanksPopup() { UIViewController::CreateView<RateThanksPopup>(); }

} // namespace Velmora::UI
