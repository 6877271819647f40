/*
 * Runs the gift button on the hub: it hides itself while the feature is locked, otherwise switches
 * between a claimable look and a once-a-second countdown. A press opens either the claim view or
 * the wait view, depending on the handler. The claim view reports back through its OnClaim event,
 * and the listener added here makes the deposit, arranges the coin flight and refreshes the look.
 * The payout, the claimable state and the time left are read from HourlyRewardHandler when needed
 * and not kept here.
 */
#include "Code/UI/Views/HourlyReward/HourlyRewardButton.h"

#include <exception>
#include <stdexcept>

#include "Code/Data/BalanceData.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/HourlyReward/HourlyRewardHandler.h"
#include "Code/UI/Animation/UIParticleStack.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Code/UI/UIParticle.h"
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HourlyReward/HourlyRewardViews.h"
#include "Code/Utility/TimeFormatter.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

using Data::HourlyRewardHandler;

namespace {
// Names both the animator's bool parameter and one of its states; ShowLook uses it for both.
constexpr const char* CLAIMABLE = "Claimable";
constexpr const char* NORMAL = "Normal";
constexpr const char* COLLECT_TEXT = "Collect!";

HourlyRewardHandler& Handler() {
    try {
        return Data::DataSource::OfType<HourlyRewardHandler>();
    } catch (const std::exception&) {
        throw std::runtime_error("failed to resolve HourlyRewardHandler reference");
    }
}
} // namespace

void HourlyRewardButton::OnStart() {
    if (!m_ButtonAnimator.Get()) m_ButtonAnimator = Owner().GetComponent<Engine::Animator>();
    if (!m_ButtonAnimator.Get())
        Engine::Log::Error(Owner().Name() + " expected to have a Animator component attached. But none was found, please resolve.");
    // Stays false if the availability check throws, so a failed check hides the button just as a
    // locked feature does.
    bool unlocked = false;
    try {
        unlocked = HourlyRewardHandler::FeatureAvailable();
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[HourlyReward] button hidden: ") + e.what());
    }
    Owner().SetActive(unlocked);
    if (!unlocked) return;
    // Taken once at start; the coins of later claims leave from this stored point.
    if (auto* rt = Owner().GetComponent<Engine::UI::RectTransform>()) m_ParticleOrigin = RectTransformExtensions::WorldPosition(*rt);
    if (auto* label = m_PayoutAmountLabel.Get()) label->SetText("+" + std::to_string(Handler().CoinPayout()));
    UpdateRenderState();
}

// The flag is set even without an animator, so ClaimableLook() stays correct. The label is written
// here only for the claimable look; otherwise CountdownRoutine fills it.
void HourlyRewardButton::ShowLook(bool claimable) {
    m_ClaimableLook = claimable;
    if (claimable)
        if (auto* label = m_ClaimRemainingLabel.Get()) label->SetText(COLLECT_TEXT);
    Engine::Animator* animator = m_ButtonAnimator.Get();
    if (!animator) return;
    animator->SetBool(CLAIMABLE, claimable);
    animator->Play(claimable ? CLAIMABLE : NORMAL, 0);
}

void HourlyRewardButton::UpdateRenderState() {
    HourlyRewardHandler& handler = Handler();
    // Stops the running countdown first, so repeated calls never leave two loops writing the same
    // label.
    m_AwaitRoutine.Stop();
    if (handler.Claimable()) {
        ShowLook(true);
        return;
    }
    ShowLook(false);
    if (Owner().ActiveInHierarchy()) m_AwaitRoutine = StartCoroutine(CountdownRoutine());
}

Engine::Coroutine HourlyRewardButton::CountdownRoutine() {
    while (true) {
        HourlyRewardHandler& handler = Handler();
        // Checked before the label is written and again after each one-second wait, so the look
        // flips about a second after the gift is ready at the latest, and the loop ends there.
        if (handler.Claimable()) {
            ShowLook(true);
            co_return;
        }
        if (auto* label = m_ClaimRemainingLabel.Get())
            label->SetText(TimeFormatter::HourlyRewardFriendlyTimeStringMinutes(handler.ClaimTimeRemaining()));
        co_await Engine::WaitSeconds(1);
    }
}

void HourlyRewardButton::UIEvent_OnButtonPress() {
    HourlyRewardHandler& handler = Handler();
    if (handler.Claimable()) {
        auto* view = UIViewController::CreateView<HourlyRewardClaimableView>();
        // Handles instead of raw pointers, because the button or the view may be gone by the time
        // a callback runs.
        Engine::Handle<HourlyRewardButton> self(this);
        Engine::Handle<HourlyRewardClaimableView> claimView(view);
        if (view)
            view->OnClaim.Add([self, claimView](bool doublePayout) {
                HourlyRewardButton* button = self.Get();
                if (!button) return;
                HourlyRewardHandler& h = Handler();
                // Worked out before Claim runs; a payout of 100 gives 200 when doubled. This
                // figure only feeds the coin flight, while the deposit itself is made by Claim.
                const int total = h.CoinPayout() * (doublePayout ? 2 : 1);
                {
                    // The coin balance label counts up as the coins land instead of jumping.
                    Data::BalanceData::SilentDepositScope silent;
                    h.Claim(doublePayout);
                }
                // The coins fly once the claim view has gone.
                UIViewAnimator* exit = claimView.Get() ? claimView->Owner().GetComponent<UIViewAnimator>() : nullptr;
                // The claim view raises OnClaim before it calls Close, so this listener is in
                // place before the exit animation starts. Without an animator the coins leave at
                // once.
                if (exit)
                    exit->OnExitAnimationComplete.Add([self, total] {
                        if (HourlyRewardButton* b = self.Get()) b->LaunchCoins(total);
                    });
                else
                    button->LaunchCoins(total);
                button->UpdateRenderState();
            });
    } else {
        UIViewController::CreateView<HourlyRewardUnavailableView>();
    }
    // Raised last, after the view has been created, because HourlyRewardIntroductionView closes on
    // this event and the introduction then looks for the claim or wait view.
    OnPressed.Raise();
}

void HourlyRewardButton::LaunchCoins(int total) {
    IUIParticleTarget* target = nullptr;
    if (!UIParticle::TryFindTarget(Data::UIParticleType::Coin, target)) return; // paid; nothing to fly into
    // The 25 particles share the total between them. HourlyRewardIntroduction waits for the same
    // duration constant with input disabled, so changing it also changes that wait.
    Animation::UIParticleStack::Create(Data::UIParticleType::Coin, Owner(), m_ParticleOrigin, PARTICLE_COUNT)
        ->SetDuration(PARTICLE_PAYOUT_DURATION)
        ->SetParticleSize(60)
        ->SetImpuseAngle(-90)
        ->SetImpulseAngleRandomRange(-30, 30)
        ->SetImpulseForceRandomRange(0.35f, 0.55f)
        ->DistributeTotalValueAmongstParticles(total)
        ->Begin();
}

} // namespace Velmora::UI
