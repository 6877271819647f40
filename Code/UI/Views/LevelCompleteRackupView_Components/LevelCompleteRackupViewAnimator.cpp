/*
 * Plays the reward screen's two sequences as coroutines that start and await one another.
 * OnPrepareAnimation copies the totals, remembers the laid-out positions and moves the pieces off
 * screen, so it has to run before Entry slides them back and reveals the stars. Rackup starts the
 * token flight alongside the coin burst, hides the elements, lets a campaign widget play its
 * progress and finally calls OnRackupComplete. Missing sounds or particles are logged and skipped,
 * so the sequence still reaches its completion signal.
 */
#include "Code/UI/Views/LevelCompleteRackupView_Components/LevelCompleteRackupViewAnimator.h"

#include <algorithm>

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/SFXCue.h"
#include "Code/UI/Animation/UIParticleStack.h"
#include "Code/UI/Elements/BalanceLabel.h"
#include "Code/UI/Elements/UIHideableElement.h"
#include "Code/UI/Views/LevelCompleteRackupView_Components/RackupProgressWidget.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Code/UI/UIParticle.h"
#include "Code/UI/UIUtility.h"
#include "Code/UI/Views/LevelCompleteRackupView.h"
#include "Code/UI/Views/LevelCompleteView_Components/LevelCompleteViewStarRenderer.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI::Animation {

namespace {
// Sound is optional here. An exception escaping into Entry or Rackup would cut the coroutine short
// before it signals completion, leaving the screen waiting.
void PlayCue(const std::string& name) {
    if (name.empty()) return;
    try {
        Audio::AudioCueProvider::FetchCue<Audio::SFXCue>(name).Invoke();
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[LevelCompleteRackupViewAnimator] cue not played: ") + e.what());
    }
}
} // namespace

// Integer division leaves the remainder for the final drop: 100 coins in 15 steps go down by 6 to
// 94, 88 and so on to 10, then 0. Fewer coins than steps give a step of 0, so the figure holds
// until the end. The result has steps + 1 entries, or just the 0 when steps is not positive.
std::vector<int> LevelCompleteRackupViewAnimator::CountdownValues(int coins, int steps) {
    std::vector<int> values;
    const int step = steps > 0 ? coins / steps : 0;
    for (int i = 0; i < steps; ++i) values.push_back(coins -= step);
    values.push_back(0);
    return values;
}

// The view model must be set by now, as the totals are copied from it once and used for the rest
// of the screen's life.
void LevelCompleteRackupViewAnimator::OnPrepareAnimation(LevelCompleteRackupView* view) {
    CoinTotal = view->ViewModel().Coins;
    StarCount = view->ViewModel().Stars;
    for (int i = 2; i >= 0; --i)
        if (auto* star = m_Stars[static_cast<size_t>(i)].Get()) star->SetRevealed(false);
    if (m_CharacterTransform) {
        // The resting position has to be read before the element is moved, otherwise the slide
        // would end off screen.
        CharacterPositionTarget = m_CharacterTransform->AnchoredPosition();
        PlaceOffScreenLeft(*m_CharacterTransform);
    }
    if (m_BalancePanelTransform) {
        BalancePanelPositionTarget = m_BalancePanelTransform->AnchoredPosition();
        PlaceOffScreenLeft(*m_BalancePanelTransform);
    }
}

void LevelCompleteRackupViewAnimator::OnAnimateEntry() { StartCoroutine(Entry()); }

// Just beyond the screen's left edge, whatever the window's shape; the slide in returns to the target.
void LevelCompleteRackupViewAnimator::PlaceOffScreenLeft(Engine::UI::RectTransform& element) {
    const Engine::Vector2 left = UIUtility::ComputeOffScreenPosition(UIUtility::Direction::Left, element);
    element.GetTransform().SetPosition({left.x, left.y, 0});
    // The move above was made on the transform. Syncing carries it over to the anchored position,
    // which MoveAnchored reads as its starting point.
    element.SyncWithTransform();
}

// Eases out, so half of the time covers 87.5% of the way. The handle is tested again after each
// frame because the element may be destroyed during the slide. A zero duration skips the loop, and
// with it the division, and jumps to the target.
Engine::Coroutine LevelCompleteRackupViewAnimator::MoveAnchored(Engine::Handle<Engine::UI::RectTransform> rt,
                                                               Engine::Vector2 to, float duration) {
    if (!rt) co_return;
    const Engine::Vector2 from = rt->AnchoredPosition();
    for (float elapsed = 0; elapsed < duration;) {
        if (!rt) co_return;
        rt->SetAnchoredPosition(from + (to - from) * Engine::Easing::Evaluate(Engine::Ease::OutCubic, elapsed / duration));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    // The loop ends without drawing the final fraction, so the exact target is set here.
    if (rt) rt->SetAnchoredPosition(to);
}

Engine::Coroutine LevelCompleteRackupViewAnimator::Entry() {
    // Not awaited: the panel takes 0.4 seconds and is still moving when the medallion lands after
    // 0.3 and the cue plays.
    StartCoroutine(MoveAnchored(m_BalancePanelTransform, BalancePanelPositionTarget, BALANCE_PANEL_IN_DURATION));
    co_await StartCoroutine(MoveAnchored(m_CharacterTransform, CharacterPositionTarget, CHARACTER_IN_DURATION));
    if (StarCount == 1) PlayCue(m_SFXCue1Stars);
    else if (StarCount == 2) PlayCue(m_SFXCue2Stars);
    else if (StarCount == 3) PlayCue(m_SFXCue3Stars);
    co_await Engine::WaitSeconds{m_StarDelay * 0.5f};
    // The bound of 3 protects m_Stars from a larger count. At the default delay, three stars take
    // about 0.3 + 0.25 + 3 × 0.5 = 2.05 seconds until taps are accepted; without stars it is about
    // 0.55.
    for (int i = 0; i < 3 && i < StarCount; ++i) {
        if (auto* star = m_Stars[static_cast<size_t>(i)].Get()) star->Reveal();
        co_await Engine::WaitSeconds{m_StarDelay};
    }
    // This is the signal that makes the view accept the collecting tap.
    InvokeEntryAnimationCompletion();
}

void LevelCompleteRackupViewAnimator::AnimateRackup() {
    auto* group = Owner().GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = Owner().AddComponent<Engine::UI::CanvasGroup>();
    // The group keeps catching taps so that they do not reach what lies behind, while its controls
    // stop responding.
    group->blocksRaycasts = true;
    group->interactable = false;
    m_RackingUp = true;
    StartCoroutine(Rackup());
}

Engine::Coroutine LevelCompleteRackupViewAnimator::Rackup() {
    PlayCue(m_SFXCueCoinClaimPayout);
    // Runs in parallel with the coins. The label is inactive when the view has switched off the
    // token row.
    if (m_RestorationTokensPayoutLabel && m_RestorationTokensPayoutLabel->Owner().ActiveInHierarchy()) StartCoroutine(TokenFlight());
    if (CoinTotal > 0) co_await StartCoroutine(CoinBurst());
    co_await Engine::WaitSeconds{STEP_DELAY};
    float longest = 0;
    // All elements start hiding in the same frame, so waiting for the longest duration covers the
    // others too.
    for (auto& hideable : m_Hideables)
        if (auto* h = hideable.Get()) {
            h->Hide();
            longest = std::max(longest, h->Duration());
        }
    co_await Engine::WaitSeconds{longest};
    co_await Engine::WaitSeconds{STEP_DELAY};
    // A progressed win plays one level on the campaign widget placed here, then waits for what it opened.
    LevelCompleteRackupView* view = View();
    Engine::Handle<RackupProgressWidget> widget(view ? view->ProgressWidget() : nullptr);
    if (view && view->ViewModel().Progressed && widget && widget->Owner().ActiveInHierarchy()) {
        widget->AnimateLevelProgression();
        // The widget may be destroyed while it plays. Testing the handle inside the condition ends
        // the wait in that case instead of reading a dead object.
        co_await Engine::WaitWhile([widget] { return widget && widget->LevelProgressionAnimating(); });
        // The pause comes before the next check because that check ends at once if nothing is open
        // at that moment.
        co_await Engine::WaitSeconds{STEP_DELAY};
        co_await Engine::WaitWhile([widget] { return widget && widget->ProgressPresentationOpen(); });
    }
    co_await Engine::WaitSeconds{0.1f};
    // Cleared before the callback, so code run from it already sees RackingUp as false.
    m_RackingUp = false;
    if (OnRackupComplete) OnRackupComplete();
}

Engine::Coroutine LevelCompleteRackupViewAnimator::CoinBurst() {
    Engine::SceneObject& parent = m_CoinParticleOrigin ? m_CoinParticleOrigin->Owner() : Owner();
    const Engine::Vector3 origin = m_CoinParticleOrigin ? RectTransformExtensions::WorldPosition(*m_CoinParticleOrigin)
                                                        : GetTransform().Position();
    UIParticleStack* stack = nullptr;
    try {
        stack = UIParticleStack::Create(UIParticle::ParticleType::Coin, parent, origin, COIN_PARTICLES);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[LevelCompleteRackupViewAnimator] no coin burst: ") + e.what());
    }
    // Without a stack the countdown is not started either, so the payout stays readable and Rackup
    // moves on.
    if (!stack) co_return;
    stack->SetDuration(COIN_FLIGHT)
        ->SetImpuseAngle(0)
        ->SetImpulseAngleRandomRange(-90, 90)
        ->SetImpuseForce(0.4f)
        ->SetImpulseForceRandomRange(0.15f, 0.55f)
        ->EnableTrail()
        ->DistributeTotalValueAmongstParticles(CoinTotal)
        ->Begin();
    co_await Engine::EndOfFrame{};
    StartCoroutine(PayoutCountdown(COIN_FLIGHT * 0.4f, COIN_PARTICLES));
    // Only the image is disabled. Its object has to stay active because the particle stack was
    // given the coin origin's object as parent, and in the template that is this icon.
    if (m_CoinIconRenderer) m_CoinIconRenderer->SetEnabled(false);
    co_await stack->WaitForCompletion();
}

// Runs beside the burst: 0.4 × 1.2 = 0.48 seconds over 15 steps gives 0.032 seconds each, so the
// figure reaches 0 well before the flight time is over.
Engine::Coroutine LevelCompleteRackupViewAnimator::PayoutCountdown(float duration, int steps) {
    if (!m_CoinsPayoutLabel) co_return;
    // Counted from the payout itself, not read back from the label.
    const std::vector<int> values = CountdownValues(CoinTotal, steps);
    for (int i = 0; i < steps; ++i) {
        if (m_CoinsPayoutLabel) m_CoinsPayoutLabel->SetText(std::to_string(values[static_cast<size_t>(i)]));
        co_await Engine::WaitSeconds{steps > 0 ? duration / static_cast<float>(steps) : 0};
    }
    if (m_CoinsPayoutLabel) m_CoinsPayoutLabel->SetText("0");
}

// Moves one token along a curve from its icon to the balance while resizing it to the size used
// there. Both ends are measured once, after the delay, so later layout changes do not bend the
// path.
Engine::Coroutine LevelCompleteRackupViewAnimator::TokenFlight() {
    co_await Engine::WaitSeconds{TOKEN_DELAY};
    Elements::BalanceLabel* target = m_RestorationTokenBalance.Get();
    Engine::UI::RectTransform* icon = m_RestorationTokenIconRenderer.Get();
    if (!target || !icon) co_return;
    const Engine::Vector2 fromSize = icon->Size();
    const Engine::Vector2 toSize = target->ParticleSize();
    const auto corners = icon->GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their average is the icon's centre wherever its
    // pivot lies.
    const Engine::Vector3 start{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0};
    const Engine::Vector3 destination = target->ParticleDestination();
    const Engine::Vector3 end{destination.x, destination.y, 0};
    const float unit = icon->GetCanvas() ? icon->GetCanvas()->ScaleFactor() * UIParticleStack::WORLD_UNIT : UIParticleStack::WORLD_UNIT;
    // The control point sits 2.5 units to the right of the midpoint. Halfway through, the
    // quadratic curve weighs it by 0.5, so the token bulges 1.25 units to the side.
    const Engine::Vector3 control = (start + end) * 0.5f + Engine::Vector3{2.5f * unit, 0, 0};
    UIParticle* particle = nullptr;
    try {
        particle = UIParticle::Create(UIParticle::ParticleType::RestorationToken, 1);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[LevelCompleteRackupViewAnimator] no token particle: ") + e.what());
        co_return;
    }
    auto* rt = particle->Owner().GetComponent<Engine::UI::RectTransform>();
    // The particle hangs under the screen's root, not under the icon, whose object is deactivated
    // a few lines below.
    rt->SetParent(Owner().GetComponent<Engine::UI::RectTransform>(), false);
    rt->GetTransform().SetLocalScale({1, 1, 1});
    rt->SetSizeDelta(fromSize);
    rt->GetTransform().SetPosition(icon->Position());
    if (m_RestorationTokensPayoutLabel) m_RestorationTokensPayoutLabel->SetText("0");
    icon->Owner().SetActive(false);
    Engine::Handle<UIParticle> handle(particle);
    for (float elapsed = 0; elapsed < TOKEN_FLIGHT;) {
        // rt is a raw pointer into the particle's object, so it may be used only after the handle
        // has shown that the particle still exists.
        if (!handle) co_return;
        const float e = Engine::Easing::Evaluate(Engine::Ease::InOutSine, elapsed / TOKEN_FLIGHT);
        const float k = std::clamp(e, 0.0f, 1.0f);
        rt->SetSizeDelta(fromSize + (toSize - fromSize) * k);
        const float u = 1 - e;
        rt->GetTransform().SetPosition(start * (u * u) + control * (2 * u * e) + end * (e * e));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    if (!handle) co_return;
    // The balance is told while the particle is still active, and is looked up again because it
    // may have gone during the flight.
    if (m_RestorationTokenBalance) m_RestorationTokenBalance->OnParticleRecieved(*particle);
    particle->Owner().SetActive(false);
}

} // namespace Velmora::UI::Animation
