/*
 * Connects the hub and its popups to the code that opens them. Small classes here put the settings
 * screen, the out-of-lives popup and the hourly reward's introduction behind interfaces, so
 * callers need not know the views. RegisterHub installs these, registers the view templates and
 * lists with HubViewAnimator the popups that act as override sources. It finishes by setting the
 * onboarding and the maker of the hourly reward's introduction.
 */
#include "Code/App/HubSetup.h"

#include "Code/Onboarding/UserOnboarding.h"
#include "Code/App/ViewsSetup.h"
#include "Code/Data/HourlyReward/IHourlyRewardIntroduction.h"
#include "Code/Settlement/SettlementRoutine.h"
#include "Code/UI/Helpers/RewardedVideoButtonBuilder.h"
#include "Code/UI/Views/BonusIntroPopup.h"
#include "Code/UI/Views/Chest/ChestOpenView.h"
#include "Code/UI/Views/Chest/ChestRewardView.h"
#include "Code/UI/Views/Chest/ChestSummaryView.h"
#include "Code/UI/Views/HourlyReward/HourlyRewardIntroduction.h"
#include "Code/UI/Views/HourlyReward/HourlyRewardViews.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/ISettingsScreen.h"
#include "Code/UI/Views/SettingsView.h"
#include "Code/UI/Views/HubView_Components/HubViewRewardsPayoutFlight.h"
#include "Code/UI/Views/StarChest/StarChestProgressView.h"
#include "Code/UI/Helpers/ILivesEmptyViewOpener.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/Lives/LivesEmptyView.h"
#include "Code/UI/Views/Lives/LivesFullView.h"
#include "Code/UI/Views/Lives/LivesStatusView.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"

namespace Velmora {

namespace {
// The hub's settings button opens the settings screen.
class SettingsScreen : public UI::ISettingsScreen {
public:
    void Open() override { UI::SettingsView::Create(); }
};
// The out-of-lives popup the set-up screens open through the common view builder: one at a time.
class LivesEmptyViewOpener : public UI::ILivesEmptyViewOpener {
public:
    // Gives null when the popup is already in the view stack, so callers must be ready for no
    // view.
    UI::UIView* CreateOutOfLivesView() override {
        if (UI::UIViewController::HasViewInStack<UI::LivesEmptyView>()) return nullptr;
        return UI::UIViewController::CreateView<UI::LivesEmptyView>();
    }
};

// The hourly reward's introduction: a settlement routine of its screens.
class HourlyRewardIntroductionMaker : public Data::IHourlyRewardIntroduction {
public:
    // Creates the routine without scheduling it; that is left to the caller, who gets it back.
    Routine* Create(std::function<void()> onCompleted) override {
        auto* introduction = Settlement::SettlementRoutine::Create<UI::HourlyRewardIntroduction>();
        // The callback is set before the routine is handed out, so it is in place before the
        // caller can schedule it.
        introduction->m_OnCompleted = std::move(onCompleted);
        return introduction;
    }
};

} // namespace

void RegisterHub() {
    // Register takes a bare address, so the object is static and stays valid after this function
    // returns; a plain local would leave a dangling pointer. The rewarded video builder and the
    // payout flight below follow the same rule.
    static LivesEmptyViewOpener livesEmpty;
    UI::ILivesEmptyViewOpener::Register(&livesEmpty);
    // Here ownership moves into the interface through a unique_ptr, so no static is needed.
    UI::ISettingsScreen::SetCurrent(std::make_unique<SettingsScreen>());
    static UI::RewardedVideoButtonBuilder rewardedVideos;
    UI::IRewardedVideoButtonBuilder::Register(&rewardedVideos);
    static UI::HubViewRewardsPayoutFlight payoutFlight;
    UI::IRewardsPayoutFlight::Register(&payoutFlight);
    RegisterViewTemplate<UI::HubView>(&UI::HubView::BuildTemplate);
    UI::HubView::ListSettlementTypes();
    RegisterViewTemplate<UI::BonusIntroPopup>(&UI::BonusIntroPopup::BuildTemplate);
    UI::HubViewAnimator::ListOverrideSource<UI::BonusIntroPopup>();
    RegisterViewTemplate<UI::LivesEmptyView>(&UI::LivesEmptyView::BuildTemplate);
    RegisterViewTemplate<UI::LivesFullView>(&UI::LivesFullView::BuildTemplate);
    RegisterViewTemplate<UI::LivesStatusView>(&UI::LivesStatusView::BuildTemplate);
    UI::HubViewAnimator::ListOverrideSource<UI::LivesEmptyView>();
    UI::HubViewAnimator::ListOverrideSource<UI::LivesFullView>();
    UI::HubViewAnimator::ListOverrideSource<UI::LivesStatusView>();
    RegisterViewTemplate<UI::StarChestProgressView>(&UI::StarChestProgressView::BuildTemplate);
    UI::HubViewAnimator::ListOverrideSource<UI::StarChestProgressView>();
    RegisterViewTemplate<UI::HourlyRewardClaimableView>(&UI::HourlyRewardClaimableView::BuildTemplate);
    RegisterViewTemplate<UI::HourlyRewardUnavailableView>(&UI::HourlyRewardUnavailableView::BuildTemplate);
    RegisterViewTemplate<UI::HourlyRewardIntroductionView>(&UI::HourlyRewardIntroductionView::BuildTemplate);
    RegisterViewTemplate<UI::HourlyRewardPostIntroductionView>(&UI::HourlyRewardPostIntroductionView::BuildTemplate);
    // Of the four hourly reward views only the claimable and unavailable ones are listed as
    // override sources here; the two introduction views just get their templates.
    UI::HubViewAnimator::ListOverrideSource<UI::HourlyRewardClaimableView>();
    UI::HubViewAnimator::ListOverrideSource<UI::HourlyRewardUnavailableView>();
    RegisterViewTemplate<UI::ChestOpenView>(&UI::ChestOpenView::BuildTemplate);
    RegisterViewTemplate<UI::ChestRewardView>(&UI::ChestRewardView::BuildTemplate);
    RegisterViewTemplate<UI::ChestSummaryView>(&UI::ChestSummaryView::BuildTemplate);

    // UserOnboarding fills the onboarding slot here, not HubOnboardingStandIn, which would open
    // the hub at once.
    IOnboarding::SetCurrent(std::make_unique<UserOnboarding>());
    Data::IHourlyRewardIntroduction::SetCurrent(std::make_unique<HourlyRewardIntroductionMaker>());
}

} // namespace Velmora
