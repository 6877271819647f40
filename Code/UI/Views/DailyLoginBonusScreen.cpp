/*
 * Opens the daily bonus view for code that knows only the interface, and finds the reward
 * animation it should wait for.
 */
#include "Code/UI/Views/DailyLoginBonusScreen.h"

#include "Code/UI/Views/DailyLoginBonusView.h"
#include "Code/UI/Views/HubView_Components/HubViewRewardsPayoutAnimator.h"
#include "Engine/Core/Scene.h"

namespace Velmora::UI {

DailyLoginBonusScreen::ViewHandle DailyLoginBonusScreen::Open(int globalStreak, int localStreak) {
    DailyLoginBonusView* view = DailyLoginBonusView::Create(globalStreak, localStreak);
    // No view gives an empty handle.
    return view ? ViewHandle(&view->Owner()) : ViewHandle();
}

std::shared_ptr<Engine::IWaitCondition> DailyLoginBonusScreen::PayoutAnimatorCompletion() {
    // Finished animators are passed over; the first one still running supplies the wait.
    for (HubViewRewardsPayoutAnimator* animator : Engine::SceneManager::FindComponents<HubViewRewardsPayoutAnimator>(false))
        if (!animator->Complete()) return animator->WaitForCompletion();
    return nullptr;
}

} // namespace Velmora::UI
