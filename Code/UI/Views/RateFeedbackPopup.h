#pragma once
#include <string>
#include <string_view>

#include "Code/Data/ReviewRequest/RatePopupData.h"
#include "Code/UI/UIView.h"

namespace Velmora::UI {

// After a low rating: offers to write the team a feedback mail, reporting whether the player did.
class RateFeedbackPopup : public UIViewOf<Data::RatePopupModel> {
public:
    Engine::Event<bool>& OnResult() { return m_OnResult; }

    std::string _feedbackEmailAddress;
    std::string _feedbackEmailSubject;
    std::string _feedbackEmailBody;

    void UIEvent_TellUsPressed();
    void UIEvent_OnNotNowButtonPressed();
    void UIEvent_OnCloseButtonPressed();
    // Form encoding (UTF-8 percent-encoding, a space as "+"), then every "+" as "%20".
    static std::string MyEscapeURL(std::string_view text);
    // The feedback mail link: "mailto:" + address + "?subject=" + escaped subject + "&body=" + escaped body.
    std::string FeedbackLink() const;

    static RateFeedbackPopup* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const Data::RatePopupModel& model) override;

private:
    void Report(bool hadFeedback);
    Engine::Event<bool> m_OnResult;
};

} // namespace Velmora::UI
