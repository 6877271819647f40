#pragma once
#include <array>

#include "Code/Campaigns/LevelClimbCampaign/LevelClimbCampaign.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// The level climb at a glance, opened from its hub button and its widget: the three chests with what
// each holds, how far the climb has come of its 20 levels, and the time left ("Ended" once passed).
class LevelClimbInformationView : public UIView {
public:
    static constexpr const char* NO_CAMPAIGN_ERROR = "a LevelClimbCampaign instance is required to render LevelClimbInformationView duration ";
    static constexpr const char* ENDED_TEXT = "Ended";

    Engine::UI::Label* DurationLabel() const { return m_LabelDuration.Get(); }
    Engine::UI::Label* ProgressLabel() const { return m_LabelProgress.Get(); }
    // The fill of the climb's bar, 0..1.
    float ProgressFill() const { return m_Fill; }
    void UIEvent_OnClosePressed() { Close(); }

    static LevelClimbInformationView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded() override;

private:
    Engine::Coroutine Countdown();

    Data::Campaign::LevelClimbCampaign* m_Campaign = nullptr;
    Engine::Handle<Engine::UI::Label> m_LabelDuration, m_LabelProgress;
    std::array<Engine::Handle<Engine::UI::RectTransform>, 3> m_PayoutPreviews;
    std::array<Engine::Handle<Engine::UI::Label>, 3> m_PayoutLevels;
    Engine::Handle<Engine::UI::RectTransform> m_ProgressFill;
    float m_Fill = 0;
};

} // namespace Velmora::UI
