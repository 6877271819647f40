#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Code/UI/UIViewAnimator.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {
class LevelCompleteRackupView;
namespace Elements {
class BalanceLabel;
class LevelCompleteViewStarRenderer;
class UIHideableElement;
} // namespace Elements
} // namespace Velmora::UI

namespace Velmora::UI::Animation {

// The rack-up screen's entry (the medallion and the balances slide in, the stars appear one by one) and the
// rack-up after the tap (coin burst into the balance with the payout counting down, the token's flight,
// everything slid away). Its exit completes at once.
class LevelCompleteRackupViewAnimator : public UIViewAnimatorOf<LevelCompleteRackupView> {
public:
    static constexpr float STEP_DELAY = 0.5f;
    static constexpr float CHARACTER_IN_DURATION = 0.3f;
    static constexpr float BALANCE_PANEL_IN_DURATION = 0.4f;
    static constexpr int COIN_PARTICLES = 15;
    static constexpr float COIN_FLIGHT = 1.2f;
    static constexpr float TOKEN_DELAY = 0.15f;
    static constexpr float TOKEN_FLIGHT = 0.65f;

    Engine::Handle<Engine::UI::RectTransform> m_CharacterTransform;
    Engine::Handle<Engine::UI::RectTransform> m_BalancePanelTransform;
    std::array<Engine::Handle<Elements::LevelCompleteViewStarRenderer>, 3> m_Stars;
    float m_StarDelay = 0.5f;
    std::string m_SFXCue1Stars = "SFX (Star)", m_SFXCue2Stars = "SFX (Star)", m_SFXCue3Stars = "SFX (Reward)";
    Engine::Handle<Engine::UI::Image> m_CoinIconRenderer;
    Engine::Handle<Engine::UI::RectTransform> m_CoinParticleOrigin;
    Engine::Handle<Elements::BalanceLabel> m_CoinsBalanceLabel;
    Engine::Handle<Engine::UI::Label> m_CoinsPayoutLabel;
    Engine::Handle<Engine::UI::RectTransform> m_RestorationTokenIconRenderer;
    Engine::Handle<Elements::BalanceLabel> m_RestorationTokenBalance;
    Engine::Handle<Engine::UI::Label> m_RestorationTokensPayoutLabel;
    std::string m_SFXCueCoinClaimPayout = "SFX (Coin)";
    // In the order they slide away: title, stars, coins (and token) won, continue caption, coin balance,
    // token balance, medallion.
    std::vector<Engine::Handle<Elements::UIHideableElement>> m_Hideables;

    Engine::Vector2 CharacterPositionTarget{};
    Engine::Vector2 BalancePanelPositionTarget{};
    int CoinTotal = 0;
    int StarCount = 0;
    std::function<void()> OnRackupComplete;

    void AnimateRackup();
    bool RackingUp() const { return m_RackingUp; }
    // The payout label's values while it counts down from `coins` in `steps` steps (the last is 0).
    static std::vector<int> CountdownValues(int coins, int steps);

protected:
    void OnPrepareAnimation(LevelCompleteRackupView* view) override;
    void OnAnimateEntry() override;
    void OnAnimateExit() override { InvokeExitAnimationCompletion(); }

private:
    Engine::Coroutine Entry();
    Engine::Coroutine Rackup();
    Engine::Coroutine CoinBurst();
    Engine::Coroutine PayoutCountdown(float duration, int steps);
    Engine::Coroutine TokenFlight();
    Engine::Coroutine MoveAnchored(Engine::Handle<Engine::UI::RectTransform> rt, Engine::Vector2 to, float duration);
    static void PlaceOffScreenLeft(Engine::UI::RectTransform& element);

    bool m_RackingUp = false;
};

} // namespace Velmora::UI::Animation
