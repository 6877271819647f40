/*
 * Forwards each popup call to its static hook, or logs when the hook is empty. In the logging case
 * onResult is not called, so callers must not count on an answer.
 */
#include "Code/Data/ReviewRequest/ReviewRequestSeams.h"

#include "Engine/Log/Log.h"

namespace Velmora::Seams {

void ReviewRequestSeams::RatePopup(const Data::RatePopupModel& model, RateResult onResult) {
    if (OpenRatePopup) return OpenRatePopup(model, std::move(onResult));
    Engine::Log::Info("[ReviewRequest] no rating popup yet");
}

void ReviewRequestSeams::RateFeedbackPopup(const Data::RatePopupModel& model, std::function<void(bool)> onResult) {
    if (OpenRateFeedbackPopup) return OpenRateFeedbackPopup(model, std::move(onResult));
    Engine::Log::Info("[ReviewRequest] no feedback popup yet");
}

void ReviewRequestSeams::RateThanksPopup() {
    if (OpenRateThanksPopup) return OpenRateThanksPopup();
    Engine::Log::Info("[ReviewRequest] no thank-you popup yet");
}

// The hooks are shared by the whole process, so one that is set stays in place until it is
// replaced or cleared here.
void ReviewRequestSeams::ResetToDefaults() {
    OpenRatePopup = nullptr;
    OpenRateFeedbackPopup = nullptr;
    OpenRateThanksPopup = nullptr;
}

} // namespace Velmora::Seams
