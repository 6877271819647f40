/*
 * Gives the hourly gift's four screens their behaviour while open. The claim and wait views ask an
 * open hub for its view space and read their figures from HourlyRewardHandler. The two
 * introduction screens instead move the hub's real gift button onto themselves in OnPrepareView
 * and put it back in OnViewUnloaded, so those two steps must stay paired.
 */
#include "Code/UI/Views/HourlyReward/HourlyRewardViews.h"

#include "Code/Data/DataSource.h"
#include "Code/Data/HourlyReward/HourlyRewardHandler.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HourlyReward/HourlyRewardButton.h"
#include "Code/UI/Views/HubView.h"
#include "Code/Utility/TimeFormatter.h"

namespace Velmora::UI {

using Data::HourlyRewardHandler;

namespace {
HubView* OpenHub() {
    HubView* hub = nullptr;
    return UIViewController::HasViewInStack<HubView>(hub) ? hub : nullptr;
}
// Moves `object` under `parent` where it stands on screen.
void Reparent(Engine::SceneObject& object, Engine::SceneObject& parent) {
    auto* rt = object.GetComponent<Engine::UI::RectTransform>();
    auto* parentRt = parent.GetComponent<Engine::UI::RectTransform>();
    // Goes through the rect transforms when both objects have one, and falls back to the plain
    // scene parent otherwise.
    if (rt && parentRt)
        rt->SetParent(parentRt, true);
    else
        object.SetParent(&parent, true);
}
} // namespace

// ---- claim -------------------------------------------------------------------------------------------------

void HourlyRewardClaimableView::OnPrepareView() {
    if (HubView* hub = OpenHub()) hub->AttemptViewSpaceOverride<HourlyRewardClaimableView>(this);
}

void HourlyRewardClaimableView::OnViewLoaded() {
    if (auto* label = m_CoinAmountLabel.Get())
        label->SetText(std::to_string(Data::DataSource::OfType<HourlyRewardHandler>().CoinPayout()));
}

void HourlyRewardClaimableView::UIEvent_OnClaimButtonPress() {
    if (Claimed || Closing()) return;
    // Set before Close, which refuses to run under ForceClaim until a claim is made, and before
    // the event, so a second press cannot pay twice. The event comes before Close so that the hub
    // button can still hook the exit animation.
    Claimed = true;
    OnClaim.Raise(false);
    Close();
}

void HourlyRewardClaimableView::OnRewardedAdWatched() {
    // Shares the guard with the plain claim: a video that finishes after the gift was collected
    // pays nothing more.
    if (Claimed || Closing()) return;
    Claimed = true;
    OnClaim.Raise(true);
    Close();
}

void HourlyRewardClaimableView::Close() {
    if (ForceClaim && !Claimed) return;
    UIView::Close();
}

// ---- unavailable ---------------------------------------------------------------------------------------------

void HourlyRewardUnavailableView::OnPrepareView() {
    if (HubView* hub = OpenHub()) hub->AttemptViewSpaceOverride<HourlyRewardUnavailableView>(this);
}

void HourlyRewardUnavailableView::OnViewLoaded() { StartCoroutine(CountdownRoutine()); }

Engine::Coroutine HourlyRewardUnavailableView::CountdownRoutine() {
    while (true) {
        auto& handler = Data::DataSource::OfType<HourlyRewardHandler>();
        // Tested before the first wait, so a gift that is already ready closes the view straight
        // away.
        if (handler.Claimable()) {
            Close();
            co_return;
        }
        if (auto* label = m_TimeRemainingText.Get()) label->SetText(TimeFormatter::LabelFriendlyTimeString(handler.ClaimTimeRemaining()));
        co_await Engine::WaitSeconds(1);
    }
}

// ---- the introduction's screens ---------------------------------------------------------------------------------

bool HourlyRewardBorrowingView::BorrowButton() {
    HubView* hub = OpenHub();
    HourlyRewardButton* button = hub ? hub->Owner().GetComponentInChildren<HourlyRewardButton>(true) : nullptr;
    if (!button) return false;
    m_Button = button;
    // Must be read before Reparent, which makes this view the parent.
    m_ButtonParent = button->Owner().Parent();
    Reparent(button->Owner(), Owner());
    return true;
}

void HourlyRewardBorrowingView::OnViewUnloaded() {
    HourlyRewardButton* button = m_Button.Get();
    Engine::SceneObject* parent = m_ButtonParent.Get();
    // Until this runs the button is a child of this view. If either the button or its old parent
    // is gone, nothing is moved.
    if (button && parent) Reparent(button->Owner(), *parent);
}

void HourlyRewardIntroductionView::OnPrepareView() {
    // Without the button there would be nothing to press and the screen could not be finished, so
    // it closes at once.
    if (!BorrowButton()) {
        Close();
        return;
    }
    Engine::Handle<HourlyRewardIntroductionView> self(this);
    m_Pressed = m_Button->OnPressed.Add([self] {
        HourlyRewardIntroductionView* view = self.Get();
        if (!view) return;
        if (HourlyRewardButton* button = view->m_Button.Get()) button->OnPressed.Remove(view->m_Pressed);
        view->Close();
    });
}

void HourlyRewardIntroductionView::OnViewUnloaded() {
    // Covers a close that came without a press, when the listener is still attached to the hub's
    // button.
    if (HourlyRewardButton* button = m_Button.Get()) button->OnPressed.Remove(m_Pressed);
    HourlyRewardBorrowingView::OnViewUnloaded();
}

void HourlyRewardPostIntroductionView::OnPrepareView() {
    if (!OpenHub()) {
        Close();
        return;
    }
    // The result is ignored on purpose of the flow: this screen has its own OK button and works
    // without the gift on it.
    BorrowButton();
}

} // namespace Velmora::UI
