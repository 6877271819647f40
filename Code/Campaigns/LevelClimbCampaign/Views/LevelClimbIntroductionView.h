#pragma once
#include "Code/Campaigns/LevelClimbCampaign/LevelClimbCampaign.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// Introduces the level climb once, when it has just started: what it is, the chests on the way, the time
// left, and a Play button that goes straight to the next level (OnWantsContinue, then the view closes);
// the close button raises OnWantsExit, then closes.
class LevelClimbIntroductionView : public UIView {
public:
    static constexpr const char* NO_CAMPAIGN_ERROR =
        "a LevelClimbCampaign instance is required to render LevelClimbCampaign introduction .. ";

    Engine::Event<> OnWantsExit;
    Engine::Event<> OnWantsContinue;

    static LevelClimbIntroductionView* BuildTemplate(Engine::SceneObject& root);
    void UIEvent_OnWantsExit();
    void UIEvent_OnWantsContinue();
    Engine::UI::Label* DurationLabel() const { return m_CampaignDurationRemainingLabel.Get(); }

protected:
    void OnPrepareView() override;
    void OnViewLoaded() override;

private:
    // Every second until the window ends; the label then keeps its last text.
    Engine::Coroutine Countdown();

    Data::Campaign::LevelClimbCampaign* m_Campaign = nullptr;
    Engine::Handle<Engine::UI::Label> m_CampaignDurationRemainingLabel;
};

} // namespace Velmora::UI
