#pragma once
#include <functional>

#include "Code/Data/ReviewRequest/RatePopupData.h"

namespace Velmora::Seams {

// The rating popups the review request opens, until the hub's popups exist. The request calls them through
// the static calls, which log at information level and open nothing while a hook is empty.
struct ReviewRequestSeams {
    // UIViewController.CreateView<RatePopup, RatePopupModel>(model) with its OnResult(rated, askLater,
    // askFeedback) subscribed.
    using RateResult = std::function<void(bool rated, bool askLater, bool askFeedback)>;
    static inline std::function<void(const Data::RatePopupModel&, RateResult)> OpenRatePopup;
    // UIViewController.CreateView<RateFeedbackPopup, RatePopupModel>(model) with its OnResult(hadFeedback).
    static inline std::function<void(const Data::RatePopupModel&, std::function<void(bool hadFeedback)>)> OpenRateFeedbackPopup;
    // UIViewController.CreateView<RateThanksPopup>().
    static inline std::function<void()> OpenRateThanksPopup;

    static void RatePopup(const Data::RatePopupModel& model, RateResult onResult);
    static void RateFeedbackPopup(const Data::RatePopupModel& model, std::function<void(bool)> onResult);
    static void RateThanksPopup();
    static void ResetToDefaults();
};

} // namespace Velmora::Seams
