#pragma once
#include "Code/Campaigns/TreasureHunt/TreasureHuntCampaign.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// Presents the treasure hunt once, when it has just started: what it is and how long it lasts.
class TreasureHuntIntroductionView : public UIView {
public:
    static constexpr const char* NO_CAMPAIGN_ERROR =
        "a TreasureHuntCampaign instance is required to render TreasureHuntCampaign introduction .. ";

    static TreasureHuntIntroductionView* BuildTemplate(Engine::SceneObject& root);
    void UIEvent_OnClosePressed() { Close(); }
    Engine::UI::Label* DurationLabel() const { return m_CampaignDurationRemainingLabel.Get(); }

protected:
    void OnPrepareView() override;
    void OnViewLoaded() override;

private:
    Engine::Coroutine Countdown();

    Data::Campaign::TreasureHuntCampaign* m_Campaign = nullptr;
    Engine::Handle<Engine::UI::Label> m_CampaignDurationRemainingLabel;
};

} // namespace Velmora::UI
