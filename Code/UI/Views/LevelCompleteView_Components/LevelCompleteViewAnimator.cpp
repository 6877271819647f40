/*
 * Plays the level-complete screen's entry and exit as coroutines and keeps the coin counter in
 * step with the coins that land. OnPrepareAnimation must come first: it records where the banner
 * and medallion rest, moves both off screen and subscribes to the two coin events. Entry then runs
 * its steps strictly one after another, while the counter changes on the side, driven by those
 * events and not by the timeline. Each sequence ends by reporting its completion to the base
 * class.
 */
#include "Code/UI/Views/LevelCompleteView_Components/LevelCompleteViewAnimator.h"

#include <algorithm>

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/SFXCue.h"
#include "Code/Game/Card/Collections/RackedCardCollectionRemainingHandler.h"
#include "Code/UI/Views/LevelCompleteView.h"
#include "Code/UI/UIUtility.h"
#include "Code/UI/Views/LevelCompleteView_Components/LevelCompleteViewCoinRevealer.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI::Animation {

namespace {
// An empty name means no sound. A cue that cannot be fetched or played is logged and swallowed
// here, since an exception passing through Entry would end it before its completion call.
void PlayCue(const std::string& name) {
    if (name.empty()) return;
    try {
        Audio::AudioCueProvider::FetchCue<Audio::SFXCue>(name).Invoke();
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[LevelCompleteViewAnimator] cue not played: ") + e.what());
    }
}
} // namespace

// Adding coinCount - 1 before dividing rounds up. With 25 coins and a payout of 40, the first coin
// gives (40 + 24) / 25 = 2 and the last (1000 + 24) / 25 = 40. The product is formed in long long
// because 25 times a large payout can exceed int, and surplus arrivals are capped at coinCount.
int LevelCompleteViewAnimator::RevealCount(int arrived, int coinCount, int baseCoins) {
    if (coinCount <= 0 || baseCoins <= 0 || arrived <= 0) return 0;
    const long long k = std::min(arrived, coinCount);
    return static_cast<int>((k * baseCoins + coinCount - 1) / coinCount);
}

void LevelCompleteViewAnimator::OnPrepareAnimation(LevelCompleteView* view) {
    m_BaseCoinTarget = view->ViewModel().BaseCoins;
    if (auto* handler = Engine::SceneManager::FindComponent<Game::RackedCardCollectionRemainingHandler>(true)) {
        m_RackedHandler.Reset(handler);
        handler->OnCoinParticleReachedTarget.AddKeyed(this, [this](Engine::SpriteRenderer*) { OnRackCoinArrived(); });
    }
    // Both start just beyond the screen's edge, whatever the window's shape: the banner above it, the
    // character left of it.
    if (m_TransformBanner) {
        // The resting place must be read before the banner is moved away, as Entry later uses it
        // as the destination. The character below follows the same order.
        BannerPositionTarget = m_TransformBanner->AnchoredPosition();
        const Engine::Vector2 above = UIUtility::ComputeOffScreenPosition(UIUtility::Direction::Up, *m_TransformBanner);
        m_TransformBanner->GetTransform().SetPosition({above.x, above.y, 0});
        // The move above was made on the transform, while MoveAnchored starts from the anchored
        // position, so the rect has to take up the new place first.
        m_TransformBanner->SyncWithTransform();
    }
    if (m_TransformCharacter) {
        CharacterPositionTarget = m_TransformCharacter->AnchoredPosition();
        const Engine::Vector2 left = UIUtility::ComputeOffScreenPosition(UIUtility::Direction::Left, *m_TransformCharacter);
        m_TransformCharacter->GetTransform().SetPosition({left.x - 1, left.y, 0});
        m_TransformCharacter->SyncWithTransform();
    }
    m_Counter = 0;
    RenderCounter();
    if (m_CoinRevealer)
        m_CoinRevealer->OnCoinReachedTarget.AddKeyed(this, [this](Elements::LevelCompleteViewCoinRevealer&, Engine::SceneObject& coin) {
            coin.SetActive(false);
            OnRevealCoinArrived();
        });
}

// Both events hold lambdas that capture this, so they are removed under the same key. They are
// added in OnPrepareAnimation, so enabling the component again does not bring them back.
void LevelCompleteViewAnimator::OnDisable() {
    if (m_RackedHandler) m_RackedHandler->OnCoinParticleReachedTarget.RemoveAll(this);
    if (m_CoinRevealer) m_CoinRevealer->OnCoinReachedTarget.RemoveAll(this);
}

void LevelCompleteViewAnimator::OnAnimateEntry() { StartCoroutine(Entry()); }
void LevelCompleteViewAnimator::OnAnimateExit() { StartCoroutine(Exit()); }

// The handle is checked again after each wait because the rect may be destroyed between frames. An
// empty handle ends the move at once and the caller carries on with its next step. The last line
// sets the exact target, since the loop stops before the ratio reaches 1; a zero duration skips
// the loop and its division.
Engine::Coroutine LevelCompleteViewAnimator::MoveAnchored(Engine::Handle<Engine::UI::RectTransform> rt, Engine::Vector2 to,
                                                         float duration, Engine::Ease ease) {
    if (!rt) co_return;
    const Engine::Vector2 from = rt->AnchoredPosition();
    for (float elapsed = 0; elapsed < duration;) {
        if (!rt) co_return;
        const float t = Engine::Easing::Evaluate(ease, elapsed / duration);
        rt->SetAnchoredPosition(from + (to - from) * t);
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    if (rt) rt->SetAnchoredPosition(to);
}

Engine::Coroutine LevelCompleteViewAnimator::Entry() {
    PlayCue(m_SFXCueEntry);
    co_await StartCoroutine(MoveAnchored(m_TransformBanner, BannerPositionTarget, BANNER_IN_DURATION, Engine::Ease::InOutBack));
    PlayCue(m_SFXCueLayoutCharacter);
    co_await StartCoroutine(MoveAnchored(m_TransformCharacter, CharacterPositionTarget, CHARACTER_IN_DURATION, Engine::Ease::InOutBack));
    if (m_CoinRevealer) co_await m_CoinRevealer->StartCoroutine(m_CoinRevealer->Reveal());
    // The row's line has done its part; it leaves with the banner.
    if (m_CoinRevealer && m_CoinRevealer->m_TitleFade) m_CoinRevealer->m_TitleFade->Owner().SetActive(false);
    // From its rest at -170 the banner climbs to 530 above the top edge; being 210 tall and hung
    // from its top, it clears the screen by 320.
    co_await StartCoroutine(MoveAnchored(m_TransformBanner, BannerPositionTarget + Engine::Vector2{0, BANNER_OFFSCREEN_Y},
                                         BANNER_OUT_DURATION, Engine::Ease::Default));
    if (auto* overlay = m_OverlayImage.Get()) {
        // The starting alpha is kept so that each frame scales the same value; scaling the current
        // alpha would compound the fade.
        const float from = overlay->GetColor().a;
        for (float elapsed = 0; elapsed < OVERLAY_FADE_DURATION;) {
            if (!m_OverlayImage) break;
            Engine::Color c = m_OverlayImage->GetColor();
            c.a = from * (1 - std::clamp(elapsed / OVERLAY_FADE_DURATION, 0.0f, 1.0f));
            m_OverlayImage->SetColor(c);
            co_await Engine::NextFrame{};
            elapsed += Engine::Time::DeltaTime();
        }
        if (m_OverlayImage) {
            Engine::Color c = m_OverlayImage->GetColor();
            c.a = 0;
            m_OverlayImage->SetColor(c);
        }
    }
    InvokeEntryAnimationCompletion();
}

Engine::Coroutine LevelCompleteViewAnimator::Exit() {
    co_await StartCoroutine(MoveAnchored(m_TransformCharacter, CharacterPositionTarget + Engine::Vector2{CHARACTER_OFFSCREEN_X, 0},
                                         CHARACTER_OUT_DURATION, Engine::Ease::Default));
    InvokeExitAnimationCompletion();
}

void LevelCompleteViewAnimator::OnRevealCoinArrived() {
    ++m_CoinCount;
    // If the revealer is gone the count falls back to 1, so a single arrival already yields the
    // whole payout.
    const int n = m_CoinRevealer ? m_CoinRevealer->CountCountTarget() : 1;
    m_Counter = RevealCount(m_CoinCount, n, m_BaseCoinTarget);
    RenderCounter();
    PulseCoin();
}

// Adds to whatever the counter shows, so after a payout of 40 the first rack coin makes it 41.
void LevelCompleteViewAnimator::OnRackCoinArrived() {
    ++m_Counter;
    RenderCounter();
    PulseCoin();
}

void LevelCompleteViewAnimator::RenderCounter() {
    if (m_CoinLabel) m_CoinLabel->SetText(std::to_string(m_Counter));
}

void LevelCompleteViewAnimator::PulseCoin() {
    if (!m_CoinIcon) return;
    // Reveal coins can land about 0.04 s apart, so the scale is put back to 1 first; otherwise a
    // punch could start from the swollen size of the one before.
    m_CoinIcon->GetTransform().SetLocalScale({1, 1, 1});
    m_Pulse = Engine::Tweens::PunchScale(m_CoinIcon->GetTransform(), {0.25f, 0.25f, 0}, 0.2f, 4, 0.5f);
}

} // namespace Velmora::UI::Animation
