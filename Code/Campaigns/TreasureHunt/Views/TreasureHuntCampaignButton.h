#pragma once
#include "Code/Campaigns/HubViewCampaignButton.h"
#include "Code/Campaigns/TreasureHunt/TreasureHuntCampaign.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// The treasure hunt's hub button, the way to its map: a little treasure map with the time left in the hunt
// counting down every second ("Ended" once the window has passed or the chest is claimed).
class TreasureHuntCampaignButton : public HubViewCampaignButton<Data::Campaign::TreasureHuntCampaign> {
public:
    static constexpr const char* ENDED_TEXT = "Ended";

    // The button, inactive, under the hub's campaign shelf.
    static TreasureHuntCampaignButton* Build(Engine::UI::RectTransform& shelf);

    void UIEvent_OnClick();
    Engine::UI::Label* StatusLabel() const { return m_StatusLabel.Get(); }

protected:
    void OnCampaignStarted(Data::Campaign::TreasureHuntCampaign* campaign) override;

private:
    Engine::Coroutine AwaitCampaignCompletion();

    Engine::Handle<Engine::UI::Label> m_StatusLabel;
};

} // namespace Velmora::UI
