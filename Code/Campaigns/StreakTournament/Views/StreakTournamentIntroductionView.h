#pragma once
#include <functional>

#include "Code/Campaigns/StreakTournament/StreakTournamentCampaign.h"
#include "Code/Campaigns/StreakTournament/Views/TournamentDialog.h"
#include "Code/UI/UIView.h"
#include "Code/UI/UIViewAnimator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

struct IntroductionViewModel {
    bool Qualified = false;
    // The points of the level just won; 0 when opened otherwise.
    int ScoreEarned = 0;
};

class StreakTournamentIntroductionView;

// The introduction's entry: after a level that earned points the bar counts them up (a full bar takes
// 1.5 s); when they qualify the player, the unlimited-lives heart pulses and flies to its badge, and
// OnPayoutAnimationComplete pays it. The buttons wait for the count.
class StreakTournamentIntroductionViewAnimator : public UIViewAnimatorOf<StreakTournamentIntroductionView> {
public:
    static constexpr float ICON_SCALING_DURATION = 0.25f;
    static constexpr float ICON_POSITIONING_DURATION = 0.65f;
    static constexpr float FULL_BAR_DURATION = 1.5f;
    static constexpr const char* NO_PAYOUT_CALLBACK_ERROR = "failed to provide expected action to invoke upon payout animation complete ... ";

    std::function<void()> OnPayoutAnimationComplete;
    bool PayoutPlayed() const { return m_PayoutPlayed; }

protected:
    void OnPrepareAnimation(StreakTournamentIntroductionView* view) override;
    void OnAnimateEntry() override;

private:
    friend class StreakTournamentIntroductionView;
    Engine::Coroutine EntryRoutine();
    void SetButtonsInteractable(bool value);

    Engine::Handle<Engine::UI::Button> m_ContinueButton, m_CloseButton;
    Engine::Handle<Engine::UI::RectTransform> m_LivesElement, m_LivesPayoutIcon, m_LivesPayoutTarget;
    Engine::Handle<TournamentProgressBar> m_Bar;
    bool m_PayoutPlayed = false;
};

// Introduces the tournament and shows the player's way to qualifying: the time left, the bar with the
// points before the level's, and a qualified or unqualified caption.
class StreakTournamentIntroductionView : public UIViewOf<IntroductionViewModel> {
public:
    static constexpr const char* NO_CAMPAIGN_ERROR =
        "a StreakTournamentCampaign instance is required to render StreakTournamentCampaign introduction .. ";

    static StreakTournamentIntroductionView* BuildTemplate(Engine::SceneObject& root);

    StreakTournamentIntroductionViewAnimator* Animator() const { return m_ViewAnimator.Get(); }
    TournamentProgressBar* Bar() const { return m_Bar.Get(); }
    Engine::UI::Label* RemainingLabel() const { return m_CampaignDurationRemainingLabel.Get(); }
    bool ShowsQualified() const;
    void UIEvent_OnContinuePressed() { Close(); }
    void UIEvent_OnClosePressed() { Close(); }
    void UIEvent_OnInfoButtonPress();

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const IntroductionViewModel& model) override;

private:
    friend class StreakTournamentIntroductionViewAnimator;
    Engine::Coroutine Countdown();

    Engine::Handle<StreakTournamentIntroductionViewAnimator> m_ViewAnimator;
    Data::Campaign::StreakTournamentCampaign* m_Campaign = nullptr;
    Engine::Handle<Engine::UI::Label> m_CampaignDurationRemainingLabel, m_RequirementLabel, m_LivesLabel;
    Engine::Handle<TournamentProgressBar> m_Bar;
    Engine::Handle<Engine::SceneObject> m_LabelQualified, m_LabelUnqualified, m_Prizes;
    Engine::Handle<Engine::UI::Button> m_ContinueButton, m_CloseButton;
    Engine::Handle<Engine::UI::RectTransform> m_LivesElement, m_LivesPayoutIcon, m_LivesPayoutTarget;
};

} // namespace Velmora::UI
