#pragma once
#include <string>

#include "Code/UI/UIViewAnimator.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Game {
class RackedCardCollectionRemainingHandler;
}

namespace Velmora::UI {
class LevelCompleteView;
namespace Elements {
class LevelCompleteViewCoinRevealer;
}
} // namespace Velmora::UI

namespace Velmora::UI::Animation {

// The level-complete screen's entry (banner in, medallion in, coin reveal, banner out, dim away) and exit
// (the medallion leaves). It keeps the counter: an integer it renders, raised to the k-th share of the
// payout as the k-th reveal coin lands (an integer ceiling, so the last coin shows exactly the payout)
// and by one for every rack coin that arrives.
class LevelCompleteViewAnimator : public UIViewAnimatorOf<LevelCompleteView> {
public:
    static constexpr float BANNER_IN_DURATION = 0.3f;
    static constexpr float CHARACTER_IN_DURATION = 1.0f;
    static constexpr float BANNER_OUT_DURATION = 0.3f;
    static constexpr float OVERLAY_FADE_DURATION = 0.1f;
    static constexpr float CHARACTER_OUT_DURATION = 0.2f;
    // Anchored offsets the banner and the medallion leave by (they enter from just beyond the screen edge).
    static constexpr float BANNER_OFFSCREEN_Y = 700.0f;
    static constexpr float CHARACTER_OFFSCREEN_X = -1400.0f;

    Engine::Handle<Engine::UI::Image> m_OverlayImage;
    Engine::Handle<Engine::UI::RectTransform> m_TransformBanner;
    Engine::Handle<Engine::UI::RectTransform> m_TransformCharacter;
    Engine::Handle<Elements::LevelCompleteViewCoinRevealer> m_CoinRevealer;
    Engine::Handle<Engine::UI::RectTransform> m_CoinIcon;
    Engine::Handle<Engine::UI::Label> m_CoinLabel;
    std::string m_SFXCueEntry = "SFX (Level Complete)";
    std::string m_SFXCueLayoutCharacter = "SFX (Reward)";

    Engine::Vector2 CharacterPositionTarget{};
    Engine::Vector2 BannerPositionTarget{};

    // The counter's value for `arrived` of `coinCount` reveal coins of a payout of `baseCoins`:
    // ceil(arrived × baseCoins / coinCount) in integers.
    static int RevealCount(int arrived, int coinCount, int baseCoins);
    int Counter() const { return m_Counter; }
    int RevealCoinsArrived() const { return m_CoinCount; }

protected:
    void OnPrepareAnimation(LevelCompleteView* view) override;
    void OnAnimateEntry() override;
    void OnAnimateExit() override;
    void OnDisable() override;

private:
    Engine::Coroutine Entry();
    Engine::Coroutine Exit();
    Engine::Coroutine MoveAnchored(Engine::Handle<Engine::UI::RectTransform> rt, Engine::Vector2 to, float duration,
                                   Engine::Ease ease);
    void OnRevealCoinArrived();
    void OnRackCoinArrived();
    void RenderCounter();
    void PulseCoin();

    int m_BaseCoinTarget = 0;
    int m_CoinCount = 0;
    int m_Counter = 0;
    Engine::Handle<Game::RackedCardCollectionRemainingHandler> m_RackedHandler;
    Engine::TweenKillHandle m_Pulse;
};

} // namespace Velmora::UI::Animation
