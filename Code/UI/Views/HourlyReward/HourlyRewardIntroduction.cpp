#include "Code/UI/Views/HourlyReward/HourlyRewardIntroduction.h"

#include "Code/Input/ExtendedInputModule.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HourlyReward/HourlyRewardButton.h"
#include "Code/UI/Views/HourlyReward/HourlyRewardViews.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"

namespace Velmora::UI {

void HourlyRewardIntroduction::Begin() { StartCoroutine(Run()); }

Engine::Coroutine HourlyRewardIntroduction::Run() {
    // The gift's button is borrowed where it stands: not while the hub's elements are away (the Bonus
    // Levels notice slides them off) or on their way back.
    if (auto* hub = GetHubView())
        co_await StartCoroutine(HubViewAnimator::AwaitElementsInPlace(Engine::Handle<HubViewAnimator>(hub->HubObject().GetComponent<HubViewAnimator>())));
    co_await UIView::WaitForViewClosed(UIViewController::CreateView<HourlyRewardIntroductionView>());
    // The press opens the claim; a gift already claimed in an introduction that did not get to its end
    // shows its time left instead, and the introduction goes on once that is closed.
    HourlyRewardClaimableView* claim = nullptr;
    HourlyRewardUnavailableView* unavailable = nullptr;
    auto opened = [&] {
        if (UIViewController::HasViewInStack<HourlyRewardClaimableView>(claim) && claim) return true;
        claim = nullptr;
        return UIViewController::HasViewInStack<HourlyRewardUnavailableView>(unavailable) && unavailable;
    };
    while (!opened()) co_await Engine::EndOfFrame{};
    if (!claim) {
        co_await UIView::WaitForViewClosed(unavailable);
        co_await UIView::WaitForViewClosed(UIViewController::CreateView<HourlyRewardPostIntroductionView>());
        if (m_OnCompleted) m_OnCompleted();
        SetCompleted(true);
        co_return;
    }
    claim->ForceClaim = true;
    co_await UIView::WaitForViewClosed(claim);
    {
        // The coins' flight, untouched.
        Input::ExtendedInputModule::InputDisabledScope noInput;
        co_await Engine::WaitSeconds(0.4f);
        co_await Engine::WaitSeconds(HourlyRewardButton::PARTICLE_PAYOUT_DURATION);
    }
    co_await UIView::WaitForViewClosed(UIViewController::CreateView<HourlyRewardPostIntroductionView>());
    if (m_OnCompleted) m_OnCompleted();
    SetCompleted(true);
}

} // namespace Velmora::UI
