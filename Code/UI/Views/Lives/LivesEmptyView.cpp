/*
 * Sells or awards lives in a popup and holds it open while hearts fly to their target. Both the
 * purchase and the video deposit the lives first, then set m_PayingOut and launch the hearts, so
 * the animation is only for show. From then on the overridden Close refuses, and the popup ends
 * through the base class's Close, called when the hearts have landed or when they have no target.
 */
#include "Code/UI/Views/Lives/LivesEmptyView.h"

#include "Code/Data/BalanceData.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/LivesData.h"
#include "Code/UI/Animation/UIParticleStack.h"
#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Code/UI/UIParticle.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/LevelRetrySetupView.h"
#include "Code/UI/Views/LevelSetupView.h"
#include "Code/Utility/TimeFormatter.h"
#include "Code/Core/VLVariables.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::UI {

using Data::LivesData;

namespace {
// Falls back to the view's own position when the handle has nothing to give.
Engine::Vector3 WorldOf(Engine::UI::RectTransform* rt, const Engine::Transform& fallback) {
    return rt ? RectTransformExtensions::WorldPosition(*rt) : fallback.Position();
}
} // namespace

void LivesEmptyView::OnPrepareView() {
    AttemptViewSpaceOverride<HubView>();
    // The set-ups step aside while the popup is up (a retry set-up is a LevelSetupView too: asked once).
    LevelSetupView* setup = nullptr;
    // The query for LevelSetupView can also return a retry set-up; the cast leaves that one to the
    // call below.
    if (UIViewController::HasViewInStack<LevelSetupView>(setup) && setup && !dynamic_cast<LevelRetrySetupView*>(setup))
        setup->AttemptViewSpaceOverride<LivesEmptyView>(this);
    AttemptViewSpaceOverride<LevelRetrySetupView>();
    WriteCount();
    if (auto* cost = m_LabelCost.Get()) cost->SetText(std::to_string(VLVariables::LIVES_REPLENISH_COST));
}

void LivesEmptyView::OnViewLoaded() {
    LivesData::OnLifeAwarded.AddKeyed(this, [this](LivesData&) { WriteCount(); });
}

// The event is static and outlives the view, so a handler left on it would call into a destroyed
// popup.
void LivesEmptyView::OnViewUnloaded() { LivesData::OnLifeAwarded.RemoveAll(this); }

void LivesEmptyView::WriteCount() {
    if (auto* count = m_LabelCount.Get()) count->SetText(std::to_string(Data::DataSource::OfType<LivesData>().Lives()));
}

void LivesEmptyView::OnUpdate() {
    auto& lives = Data::DataSource::OfType<LivesData>();
    if (auto* time = m_LabelTime.Get()) {
        // What remains is the full regeneration time less the part already passed. The label is
        // written only when the text differs, as this runs on every update.
        const std::string text = TimeFormatter::TextFriendlyTimeString(lives.RegenDuration() - lives.RegenDelta());
        if (time->Text() != text) time->SetText(text);
    }
}

void LivesEmptyView::OnFocus(bool focused) {
    if (!focused) return;
    auto& lives = Data::DataSource::OfType<LivesData>();
    // Goes through the overridden Close, so regaining focus during a payout does not cut the
    // hearts short.
    if (lives.RegenDuration() - lives.RegenDelta() <= Engine::TimeSpan::Zero()) Close();
}

void LivesEmptyView::Close() {
    if (m_PayingOut || Closing()) return;
    UIView::Close();
}

void LivesEmptyView::UIEvent_OnPurchaseLivesButtonPress() {
    // Stops a second press from charging again while the hearts fly or the popup closes.
    if (m_PayingOut || Closing()) return;
    const int cost = VLVariables::LIVES_REPLENISH_COST;
    if (!Data::BalanceData::CanWithdraw(Data::BalanceType::Coins, cost)) {
        CommonViewBuilder::CreateShop();
        Close();
        return;
    }
    {
        // The price and the lives reach the store together: a kill never keeps the coins without the lives.
        Engine::Prefs::Transaction together;
        Data::BalanceData::WithdrawCoins(PAYOUT_CONTEXT, cost);
        auto& lives = Data::DataSource::OfType<LivesData>();
        // One life per call, as many as the maximum, whatever the count was before.
        for (int i = 0; i < LivesData::LIVES_MAX; ++i) lives.DepositLife(1);
    }
    // Set before the launch, which may close the view straight away. It is not reset, as the popup
    // does not return to use after a payout.
    m_PayingOut = true;
    LaunchHearts(WorldOf(m_ParticlesOrigin.Get(), GetTransform()), LivesData::LIVES_MAX, 1.2f);
}

void LivesEmptyView::OnAdvertisementWatched() {
    if (m_PayingOut || Closing()) return;
    Data::DataSource::OfType<LivesData>().DepositLife(1);
    m_PayingOut = true;
    LaunchHearts(WorldOf(m_RewardedAdsButton.Get(), GetTransform()), 1, 0.65f);
}

void LivesEmptyView::LaunchHearts(Engine::Vector3 origin, int count, float duration) {
    // The lives are paid already; without a label to fly them into, the popup must not wait for hearts
    // that can never land.
    IUIParticleTarget* target = nullptr;
    if (!UIParticle::TryFindTarget(Data::UIParticleType::Heart, target)) {
        UIView::Close();
        return;
    }
    // The hearts may finish after the view is gone, so the callback holds a handle instead of a
    // bare pointer.
    Engine::Handle<LivesEmptyView> self(this);
    auto* stack = Animation::UIParticleStack::Create(Data::UIParticleType::Heart, Owner(), origin, count);
    stack->OnParticleStackComplete.Add([self](Animation::UIParticleStack&) {
        // The qualified call skips this class's Close, which would refuse because m_PayingOut is
        // still set.
        if (LivesEmptyView* view = self.Get()) view->UIView::Close();
    });
    stack->SetDuration(duration)
        ->SetStartingScale(0)
        ->SetImpuseForce(0.2f)
        ->SetImpulseForceRandomRange(-0.1f, 0.25f)
        ->SetImpulseAngleRandomRange(-180, 180)
        ->DistributeTotalValueAmongstParticles(count)
        ->Begin();
}

} // namespace Velmora::UI
