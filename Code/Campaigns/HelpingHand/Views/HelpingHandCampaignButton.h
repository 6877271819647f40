#pragma once
#include "Code/Campaigns/HelpingHand/HelpingHandCampaign.h"
#include "Code/Campaigns/HubViewCampaignButton.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// The helping hand's hub button: its badge and the time left counting down every second, "Ended" once
// the window has passed, "Completed" once the campaign has stopped. Opens the helping hand's information.
class HelpingHandCampaignButton : public HubViewCampaignButton<Data::Campaign::HelpingHandCampaign> {
public:
    static constexpr const char* ENDED_TEXT = "Ended";
    static constexpr const char* COMPLETED_TEXT = "Completed";

    // The button, inactive, under the hub's campaign shelf.
    static HelpingHandCampaignButton* Build(Engine::UI::RectTransform& shelf);

    void UIEvent_OnClick();
    Engine::UI::Label* TimeRemainingLabel() const { return m_TimeRemainingLabel.Get(); }

protected:
    void OnCampaignStarted(Data::Campaign::HelpingHandCampaign* campaign) override;

private:
    Engine::Coroutine Countdown();

    Engine::Handle<Engine::UI::Label> m_TimeRemainingLabel;
};

} // namespace Velmora::UI
