#pragma once
#include <functional>
#include <string>

#include "Code/Data/ReviewRequest/RatePopupData.h"
#include "Code/UI/UIView.h"
#include "Engine/UI/Toggle.h"

namespace Velmora::UI {

// Asks for a store rating: rate (opens the store page), a low rating (on to the feedback popup) or close,
// each reporting what the player chose; "don't ask again" decides whether a later request is made.
class RatePopup : public UIViewOf<Data::RatePopupModel> {
public:
    using RateResult = std::function<void(bool rated, bool askLater, bool askFeedback)>;
    Engine::Event<bool, bool, bool>& OnResult() { return m_OnResult; }

    std::string _rateAndroidURL;
    std::string _rateIosURL;
    Engine::UI::Toggle* _dontAskToggle = nullptr;

    void UIEvent_OnRateButtonPressed();
    void UIEvent_OnCloseButtonPressed();
    void UIEvent_LowRatePressed();

    static RatePopup* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const Data::RatePopupModel& model) override;

private:
    void Report(bool rated, bool askLater, bool askFeedback);
    bool DontAsk() const { return _dontAskToggle && _dontAskToggle->IsOn(); }
    Engine::Event<bool, bool, bool> m_OnResult;
};

} // namespace Velmora::UI
