#pragma once
#include <functional>

#include "Code/Campaigns/HubViewCampaignButton.h"
#include "Code/Campaigns/StreakTournament/StreakTournamentCampaign.h"
#include "Code/Campaigns/StreakTournament/Views/TournamentDialog.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonIncrementWidget.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

class StreakTournamentCampaignButton;

// Flies the points widget from the play button to the tournament's button along a curve, telling the button
// the new rank just before it lands.
class StreakTournamentProgressionAnimator : public Engine::Component {
public:
    static constexpr float FLIGHT_DURATION = 0.9f;
    static constexpr float RANK_EVENT_AT = 0.8f;

    bool Complete() const { return m_Complete; }
    Engine::Coroutine AnimateProgression(HubViewPlayButtonIncrementWidget& widget, StreakTournamentCampaignButton& button, int rank);
    void AnimationEvent_OnUpdateRank();

private:
    bool m_Complete = false;
    Engine::Handle<StreakTournamentCampaignButton> m_RankButton;
    int m_RankTarget = 0;
};

// The tournament's hub button: unqualified it shows the qualification progress and the time left; qualified
// the rank ("#{0}") and the countdown; after the window, "Ended" with the claim offered to a qualified
// player. A tap opens the introduction or the standings, or starts the claim.
class StreakTournamentCampaignButton : public HubViewCampaignButton<Data::Campaign::StreakTournamentCampaign> {
public:
    static constexpr const char* ENDED_TEXT = "Ended";
    enum class RenderState { None, Unqualified, Qualified, Claimable, Ended };

    static StreakTournamentCampaignButton* Build(Engine::UI::RectTransform& shelf);

    void SetRenderedQualificationProgress(int value);
    void SetRenderedRank(int rank);
    void RenderQualified();
    void RenderClaimable();
    void RenderEnded();
    void RenderUnqualified();
    void UIEvent_OnClick();

    RenderState State() const { return m_State; }
    Engine::UI::Label* RankLabel() const { return m_RankLabel.Get(); }
    Engine::UI::Label* StatusLabel() const { return m_StatusLabel.Get(); }
    Engine::UI::Label* QualificationProgressLabel() const { return m_QualificationProgressLabel.Get(); }
    StreakTournamentProgressionAnimator* Animator() const { return Owner().GetComponent<StreakTournamentProgressionAnimator>(); }

protected:
    void OnCampaignStarted(Data::Campaign::StreakTournamentCampaign* campaign) override;

private:
    Engine::Coroutine CountdownRoutine(Engine::DateTime target, std::function<void()> onComplete);
    Engine::Coroutine AwaitQualification();
    void StopCountdown();
    void ShowOnly(Engine::SceneObject* state);

    Engine::Handle<Engine::UI::Label> m_RankLabel, m_StatusLabel, m_QualificationProgressLabel;
    Engine::Handle<Engine::SceneObject> m_RenderStateUnqualified, m_RenderStateQualified, m_RenderStateClaimable;
    Engine::Handle<Engine::UI::RectTransform> m_QualificationFill;
    Engine::CoroutineHandle m_CountDownRoutine, m_QualificationRoutine;
    RenderState m_State = RenderState::None;
    float m_FillWidth = 150;
};

} // namespace Velmora::UI
