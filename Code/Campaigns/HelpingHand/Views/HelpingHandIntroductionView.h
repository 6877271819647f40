#pragma once
#include <functional>

#include "Code/Campaigns/HelpingHand/HelpingHandCampaign.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// Introduces the helping hand once, when it has just started: what a streak of wins brings, the time left
// in it, and a Play button that goes straight to the next level (OnWantsContinue, then the view closes).
class HelpingHandIntroductionView : public UIView {
public:
    static constexpr const char* NO_CAMPAIGN_ERROR = "a HelpingHandCampaign instance is required to render HelpingHandCampaign introduction .. ";

    std::function<void()> OnWantsExit;
    std::function<void()> OnWantsContinue;

    void UIEvent_OnCloseButtonPress();
    void UIEvent_OnContinueButtonPress();
    Engine::UI::Label* RemainingLabel() const { return m_LabelRemaining.Get(); }

    static HelpingHandIntroductionView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded() override;

private:
    Engine::Coroutine Countdown();

    Data::Campaign::HelpingHandCampaign* m_Campaign = nullptr;
    Engine::Handle<Engine::UI::Label> m_LabelRemaining;
};

} // namespace Velmora::UI
