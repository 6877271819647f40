/*
 * Keeps one process-wide popup implementation and falls back to one that only logs. The fallback
 * never calls onResult, so a request made through it stays unanswered.
 */
#include "Code/Data/ReviewRequest/IRatePopups.h"

#include "Engine/Log/Log.h"

namespace Velmora::Data {
namespace {

class NoRatePopups : public IRatePopups {
public:
    void OpenRatePopup(const RatePopupModel&, RateResult) override { Engine::Log::Info("[ReviewRequest] no rating popup yet"); }
    void OpenRateFeedbackPopup(const RatePopupModel&, std::function<void(bool)>) override {
        Engine::Log::Info("[ReviewRequest] no feedback popup yet");
    }
    void OpenRateThanksPopup() override { Engine::Log::Info("[ReviewRequest] no thank-you popup yet"); }
};

std::unique_ptr<IRatePopups>& Registered() {
    static std::unique_ptr<IRatePopups> popups;
    return popups;
}

} // namespace

IRatePopups& IRatePopups::Current() {
    static NoRatePopups none;
    return Registered() ? *Registered() : none;
}

// Takes ownership and destroys the previous implementation, so references from Current() must not
// be kept across this call; null brings the logging fallback back.
void IRatePopups::SetCurrent(std::unique_ptr<IRatePopups> popups) { Registered() = std::move(popups); }

} // namespace Velmora::Data
