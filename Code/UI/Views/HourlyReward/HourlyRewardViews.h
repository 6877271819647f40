#pragma once
#include "Code/UI/UIView.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

class HourlyRewardButton;

// The hourly gift to claim: plainly, or doubled by watching a video. While ForceClaim is set (during the
// introduction) it cannot be closed before a claim.
class HourlyRewardClaimableView : public UIView {
public:
    static constexpr const char* AD_PLACEMENT = "Rewarded_HourlyReward";
    Engine::Handle<Engine::UI::Label> m_CoinAmountLabel;
    bool ForceClaim = false;
    bool Claimed = false;
    // true when the claim is doubled by a video.
    Engine::Event<bool> OnClaim;

    void UIEvent_OnClaimButtonPress();
    void OnRewardedAdWatched();
    void Close() override;
    static HourlyRewardClaimableView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded() override;
};

// The time left until the next hourly gift; closes itself once the gift can be claimed.
class HourlyRewardUnavailableView : public UIView {
public:
    Engine::Handle<Engine::UI::Label> m_TimeRemainingText;
    static HourlyRewardUnavailableView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded() override;

private:
    Engine::Coroutine CountdownRoutine();
};

// The introduction's screens borrow the hub's hourly button (it sits on them, lit, where it stands on the
// hub) and give it back when they go.
class HourlyRewardBorrowingView : public UIView {
public:
    HourlyRewardButton* Button() const { return m_Button.Get(); }

protected:
    // Takes the hub's button; false without a hub or button.
    bool BorrowButton();
    void OnViewUnloaded() override;

    Engine::Handle<Engine::SceneObject> m_ButtonParent;
    Engine::Handle<HourlyRewardButton> m_Button;
};

// "Here is a gift every hour: tap it!" Closes on the first press of the borrowed button.
class HourlyRewardIntroductionView : public HourlyRewardBorrowingView {
public:
    static HourlyRewardIntroductionView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewUnloaded() override;

private:
    Engine::Event<>::Id m_Pressed = 0;
};

// "Come back in an hour for the next one." The player closes it.
class HourlyRewardPostIntroductionView : public HourlyRewardBorrowingView {
public:
    void UIEvent_OnClosePress() { Close(); }
    static HourlyRewardPostIntroductionView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
};

} // namespace Velmora::UI
