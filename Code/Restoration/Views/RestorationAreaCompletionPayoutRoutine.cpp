/*
 * Runs the end of an area as one long coroutine: it pays first and shows afterwards. Begin finds
 * the task log and starts Payout, which fills m_Rewarded and hands that list to the popup and to
 * the reward flight. Each screen is awaited before the next one opens, and SetCompleted comes
 * last. Views that must outlive a wait are kept as handles and looked up again afterwards, since
 * they can close in the meantime.
 */
#include "Code/Restoration/Views/RestorationAreaCompletionPayoutRoutine.h"

#include <stdexcept>

#include "Code/Data/BalanceData.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/Restoration/Runtime/RestorationCompletionPlaybackRoutine.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/HubViewRewardsPayoutAnimator.h"
#include "Code/Restoration/Views/RestorationAreaCompletePayoutView.h"
#include "Engine/UI/Image.h"
#include "Engine/Core/Transform.h"
#include "Code/Restoration/Views/RestorationAreaProgressRenderer.h"
#include "Code/Restoration/Views/RestorationAreaCompleteView.h"
#include "Code/Restoration/Views/RestorationAreaUnlockView.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

using Restoration::RestorationProgression;

RestorationAreaCompletionPayoutRoutine* RestorationAreaCompletionPayoutRoutine::Create() {
    return Routine::Create<RestorationAreaCompletionPayoutRoutine>();
}

void RestorationAreaCompletionPayoutRoutine::Begin() {
    HubView* hub = nullptr;
    // The hub is optional here, but the task log is required. It is checked before the coroutine
    // starts, so a failure leaves nothing half done.
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride(this);
    RestorationTaskLogView* log = nullptr;
    if (!UIViewController::HasViewInStack<RestorationTaskLogView>(log) || !log) throw std::runtime_error("");
    m_TaskLog = Engine::Handle<RestorationTaskLogView>(log);
    StartCoroutine(Payout());
}

Engine::Coroutine RestorationAreaCompletionPayoutRoutine::Payout() {
    // The area is read once, and both the payout and the later replay use this copy, even if the
    // current area changes during the waits.
    const auto area = RestorationProgression::CurrentArea();
    {
        // The scope ends with this block, before the first co_await, so it is not left in force
        // while the routine is suspended.
        Data::BalanceData::SilentDepositScope silent;
        if (area && area->Rewards()) area->Rewards()->PayoutAll("restoration", m_Rewarded);
    }
    Engine::Log::Info("[Restoration] " + (area ? area->AreaName() : std::string("area")) + " complete: " +
                      std::to_string(m_Rewarded.size()) + " rewards paid");

    if (auto* log = m_TaskLog.Get()) co_await log->AwaitTaskUpdate();

    // Each screen below only shows what was paid. A screen that cannot open is logged and passed over, so
    // the task log still closes and the hub comes back.
    // The rewards fly on from the gift: where the popup opened it, else the task log's gift on its bar.
    HubViewRewardsPayoutAnimator::AnimationSettings flightFrom;
    if (auto* log = m_TaskLog.Get()) {
        if (auto* bar = log->ProgressRenderer())
            if (auto* gift = bar->RewardIcon()) flightFrom.Origin = gift->Owner().GetTransform().Position();
        RestorationAreaCompletePayoutView* popup = nullptr;
        try {
            popup = RestorationAreaCompletePayoutView::Create(log->ProgressRenderer(), m_Rewarded);
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("[Restoration] can't show the area payout: ") + e.what());
        }
        if (popup) {
            Engine::Handle<RestorationAreaCompletePayoutView> shown(popup);
            // This position is the fallback for the time after the wait: if the popup has gone by
            // then, it stays, otherwise it is read anew from the popup.
            flightFrom.Origin = popup->GiftPosition();
            co_await popup->AwaitPayoutAnimationCompletion();
            if (auto* open = shown.Get()) flightFrom.Origin = open->GiftPosition();
        }
    }
    if (auto* log = m_TaskLog.Get()) log->Close();

    auto* flight = HubViewRewardsPayoutAnimator::Create(m_Rewarded, flightFrom);
    if (flight) {
        flight->Begin();
        co_await flight->WaitForCompletion();
    }

    auto* complete = RestorationAreaCompleteView::Create();
    m_CompleteView = Engine::Handle<RestorationAreaCompleteView>(complete);
    if (complete) {
        // The order matters: the tap has to hide the screen before the replay starts, and the
        // screen returns only when the replay has ended. An area without tasks skips the replay,
        // and the screen comes straight back.
        co_await complete->AwaitViewHidden();
        if (area && area->RestorationTasks()) {
            auto* replay = Restoration::RestorationCompletionPlaybackRoutine::Create(area->RestorationTasks());
            replay->Begin();
            co_await replay->AwaitCompletion();
        }
        if (auto* view = m_CompleteView.Get()) {
            view->Restore();
            co_await UIView::WaitForViewClosed(view);
        }
    }

    // The popup is awaited too, so after the last area the routine does not count as completed
    // until the player has closed it.
    if (RestorationProgression::LastAreaCompleted()) {
        if (auto* soon = RestorationComingSoonView::Create()) co_await UIView::WaitForViewClosed(soon);
    }
    SetCompleted(true);
}

} // namespace Velmora::UI
