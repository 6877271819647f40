#pragma once
#include "Code/Campaigns/LevelClimbCampaign/LevelClimbCampaign.h"
#include "Code/Campaigns/HubViewCampaignButton.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// The level climb's hub button: its chest, and the time left in the climb counting down every second
// ("Ended" once the window has passed). Hidden once the climb is completed. Opens the climb's popup.
class LevelClimbCampaignButton : public HubViewCampaignButton<Data::Campaign::LevelClimbCampaign> {
public:
    static constexpr const char* ENDED_TEXT = "Ended";

    // The button, inactive, under the hub's campaign shelf.
    static LevelClimbCampaignButton* Build(Engine::UI::RectTransform& shelf);

    bool Renderable() const override;
    void UIEvent_OnClick();
    Engine::UI::Label* StatusLabel() const { return m_StatusLabel.Get(); }

protected:
    void OnCampaignStarted(Data::Campaign::LevelClimbCampaign* campaign) override;

private:
    Engine::Coroutine Countdown();

    Engine::Handle<Engine::UI::Label> m_StatusLabel;
};

} // namespace Velmora::UI
