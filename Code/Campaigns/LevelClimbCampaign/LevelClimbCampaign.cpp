/*
 * Counts the won levels of the climb, pays the chests they reach and shows each step afterwards. A
 * win is counted and saved in OnWinCounting, which leaves the old level and any chest in
 * m_UnshownStep; the rack-up's widget then starts from that old level, and
 * OnWidgetProgressionShown presents the chest once the step has played. Payment does not wait for
 * the presentation. The flow hangs on four event subscriptions made by Initialise and dropped on
 * deactivation, and the creation of a hub is what activates and introduces the campaign.
 */
#include "Code/Campaigns/LevelClimbCampaign/LevelClimbCampaign.h"

#include <algorithm>

#include "Code/Campaigns/CampaignPopups.h"
#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Config/ConfigAsset.h"
#include "Code/Game/GameMode/Transitions/WinTransaction.h"
#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Data/Rewards/LivesReward.h"
#include "Code/Data/Rewards/RewardableItemReader.h"
#include "Code/Settlement/SettlementQueue.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewLevelTransitionRoutine.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignButton.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignPayoutView.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbInformationView.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbIntroduction.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbCampaignPayoutAnimator.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbProgressWidget.h"
#include "Code/UI/Views/LevelCompleteRackupView.h"
#include "Code/UI/Views/LevelSetupView.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::Data::Campaign {

using Rewards::RewardableItem;
using Rewards::RewardableItemCollection;

namespace {
// Called from the hub, setup and rack-up handlers, so the popups do not depend on which of these
// views opens first.
void EnsurePopups() {
    EnsurePopupTemplate<UI::LevelClimbInformationView>(&UI::LevelClimbInformationView::BuildTemplate);
    EnsurePopupTemplate<UI::LevelClimbCampaignPayoutView>(&UI::LevelClimbCampaignPayoutView::BuildTemplate);
}
} // namespace

LevelClimbCampaign::LevelClimbCampaign() : WindowedCampaign("LevelClimbCampaign", DefaultConfiguration()) { ReloadPayouts(); }

// Starts from the built-in rewards on each call, so a reload keeps no chest from an earlier one.
// Packaged files replace just the rewards; the levels 2, 8 and 20 stay as set here.
void LevelClimbCampaign::ReloadPayouts() {
    m_Payouts = {Payout{2, RewardableItemCollection::Create({RewardableItem::Create<Rewards::CoinReward>(1000)})},
                 Payout{8, RewardableItemCollection::Create({RewardableItem::Create<Rewards::CoinReward>(2000)})},
                 Payout{20, RewardableItemCollection::Create({RewardableItem::Create<Rewards::CoinReward>(5000),
                                                              RewardableItem::Create<Rewards::LivesReward>(1)})}};
    // The packaged chests replace the built-in ones only all together.
    std::array<Chest, 3> packaged;
    for (size_t i = 0; i < packaged.size(); ++i) {
        packaged[i] = Config::ConfigAsset::LoadOrNone<RewardableItemCollection>(
            CHEST_PATHS[i], "RewardableItemCollection", "[LevelClimbCampaign] ",
            [](const nlohmann::json& object, std::string_view file) { return Rewards::RewardableItemReader::ReadCollection(object, file, ""); });
        // One missing chest leaves all three built-in: if the second fails to load, level 2 still
        // pays 1000 coins although its own file was read.
        if (!packaged[i]) return;
    }
    for (size_t i = 0; i < packaged.size(); ++i) m_Payouts[i].Reward = packaged[i];
}

void LevelClimbCampaign::Initialise() {
    // Dropping the old subscriptions first keeps a repeated Initialise from handling each event
    // twice, which would count one win as two levels.
    RemoveSubscriptions();
    m_HubSubscription = UI::UIViewController::ForViewType<UI::HubView>().OnViewCreated.Add(
        [this](UI::UIViewController::ViewEventHandler<UI::HubView>&, UI::HubView*) { OnHubViewCreated(); });
    m_RackupSubscription = UI::UIViewController::ForViewType<UI::LevelCompleteRackupView>().OnViewCreated.Add(
        [this](UI::UIViewController::ViewEventHandler<UI::LevelCompleteRackupView>&, UI::LevelCompleteRackupView* view) {
            if (view) OnRackupViewCreated(*view);
        });
    m_SetupSubscription = UI::UIViewController::ForViewType<UI::LevelSetupView>().OnViewCreated.Add(
        [this](UI::UIViewController::ViewEventHandler<UI::LevelSetupView>&, UI::LevelSetupView* view) {
            if (view) OnLevelSetupViewCreated(*view);
        });
    m_WinSubscription = Game::WinTransaction::OnCounting.Add([this](Game::GameMode& game) { OnWinCounting(game); });
}

void LevelClimbCampaign::OnWinCounting(Game::GameMode& game) {
    // Cleared ahead of the early returns, so a win that does not count cannot leave an older step
    // for its rack-up to play.
    m_UnshownStep.reset();
    const auto* contents = game.GameContents.get();
    if (!contents) return;
    const auto context = contents->LevelContext;
    const bool counted = context == Services::GameSessionContext::main || context == Services::GameSessionContext::end_of_content;
    // A win after a quick retry does not climb (its rack-up plays no step).
    if (!Active() || !counted || Completed() || contents->Retry.Attempts > 0) return;
    // Read before CountWonLevel raises the progression: a win at level 7 leaves 7 in Before, 8 in
    // m_LevelProgression and the level 8 chest in Reached.
    const int before = m_LevelProgression;
    std::vector<RewardableItemCollection::Item> paid;
    Chest chest = CountWonLevel(paid);
    m_UnshownStep = UnshownStep{before, std::move(chest)};
}

void LevelClimbCampaign::OnLevelSetupViewCreated(UI::LevelSetupView& view) {
    const auto context = view.ViewModel().LevelContext;
    const bool counted = context == Services::GameSessionContext::main || context == Services::GameSessionContext::end_of_content;
    m_UnshownStep.reset(); // a new level: a step no rack-up showed is only in the count
    if (!Active() || !counted || Completed()) return;
    EnsurePopups();
    UI::UIViewController::CreateWidget<UI::LevelClimbProgressWidget>(view, WidgetModel(m_LevelProgression));
}

UI::LevelClimbProgressWidgetModel LevelClimbCampaign::WidgetModel(int level) const {
    UI::LevelClimbProgressWidgetModel model;
    model.Level = level;
    model.Payouts = m_Payouts;
    return model;
}

void LevelClimbCampaign::OnRackupViewCreated(UI::LevelCompleteRackupView& view) {
    const auto& model = view.ViewModel();
    const bool counted = model.Context == Services::GameSessionContext::main || model.Context == Services::GameSessionContext::end_of_content;
    // A rack-up without progress has no level to play, so a pending step is dropped and a widget
    // shown here stands at the current count.
    if (!model.Progressed) m_UnshownStep.reset();
    // Completion alone is no reason to stop: the win from 19 to 20 has completed the climb
    // already, yet its step is still waiting to be shown.
    if (!Active() || !counted || (Completed() && !m_UnshownStep)) return;
    EnsurePopups();
    // The win has counted its step already; the widget starts where the climb stood before it.
    const int shown = m_UnshownStep ? m_UnshownStep->Before : m_LevelProgression;
    // The rack-up keeps it, stops it taking taps when the collect starts and plays one level on it after a
    // progressed win; the chest that step reached is presented when that has played.
    auto* widget = UI::UIViewController::CreateWidget<UI::LevelClimbProgressWidget>(view, WidgetModel(shown));
    if (!widget) return;
    Engine::Handle<UI::LevelClimbProgressWidget> handle(widget);
    // The widget is held by handle and the campaign is looked up again when the animation ends, so
    // the callback does nothing if either is gone by then.
    widget->OnProgressionAnimationComplete.Add([handle] {
        auto* climb = GameplayCampaignHandler::FetchCampaignOfType<LevelClimbCampaign>();
        if (auto* shown = handle.Get(); shown && climb) climb->OnWidgetProgressionShown(*shown);
    });
}

void LevelClimbCampaign::OnWidgetProgressionShown(UI::LevelClimbProgressWidget& widget) {
    if (!m_UnshownStep) return;
    const Chest chest = m_UnshownStep->Reached;
    // Cleared before the presentation starts, with the chest copied out first: a second completion
    // event finds no step, and the chest is presented once.
    m_UnshownStep.reset();
    if (!chest) return;
    // Paid already; the popup only presents it.
    UI::LevelClimbCampaignPayoutAnimator::Create(widget.RewardIcon(), chest)->Begin();
    widget.AnimatePayoutChange();
}

// An id of 0 stands for not subscribed. Zeroing all four at the end lets the method run again
// without removing anything twice.
void LevelClimbCampaign::RemoveSubscriptions() {
    if (m_HubSubscription) UI::UIViewController::ForViewType<UI::HubView>().OnViewCreated.Remove(m_HubSubscription);
    if (m_RackupSubscription)
        UI::UIViewController::ForViewType<UI::LevelCompleteRackupView>().OnViewCreated.Remove(m_RackupSubscription);
    if (m_SetupSubscription) UI::UIViewController::ForViewType<UI::LevelSetupView>().OnViewCreated.Remove(m_SetupSubscription);
    if (m_WinSubscription) Game::WinTransaction::OnCounting.Remove(m_WinSubscription);
    m_HubSubscription = m_RackupSubscription = m_SetupSubscription = m_WinSubscription = 0;
}

// From here on the climb ignores new hubs, wins, setups and rack-ups until Initialise runs again.
void LevelClimbCampaign::OnBecameInactive() { RemoveSubscriptions(); }

void LevelClimbCampaign::OnHubViewCreated() {
    EnsurePopups();
    // Every hub gets the climb's button on its shelf; the button shows itself while the climb runs.
    if (auto* shelf = UI::HubViewCampaignButtonShelf::Instance()) {
        UI::HubViewCampaignButton<LevelClimbCampaign>* button = nullptr;
        if (!UI::HubViewCampaignButtonShelf::TryFetchButton(button, true))
            if (auto* rt = shelf->Owner().GetComponent<Engine::UI::RectTransform>()) UI::LevelClimbCampaignButton::Build(*rt);
    }
    if (Active() && Introduced()) return;
    // Active is read again below because Activate may just have changed it: a climb that begins
    // here is introduced on the same hub.
    if (GameplayCampaignHandler::CampaignActivationAvailable<LevelClimbCampaign>()) Activate();
    if (Active() && !Introduced()) {
        auto* introduction = Settlement::SettlementQueue::Schedule<UI::LevelClimbIntroduction>();
        // A window that ended while the introduction was open has erased the campaign's keys: an inactive
        // campaign records nothing, so its next window starts with the introduction again.
        introduction->OnIntroduced = [this] {
            if (Active()) SetIntroduced(true);
        };
        Settlement::SettlementQueue::Disable<UI::HubViewLevelTransitionRoutine>();
    }
}

// Values out of range are pulled in, so 25 becomes 20 and -3 becomes 0. No chest is paid here,
// even when the new level holds one; that is left to CountWonLevel.
void LevelClimbCampaign::SetLevelProgression(int value) {
    m_LevelProgression = std::clamp(value, 0, LEVEL_MAX);
    Save();
}

// True means that a payout sits at the level, even if its chest is null, so a caller that needs
// the chest tests it as well. The reward is reset first and holds nothing from an earlier lookup
// when none is found.
bool LevelClimbCampaign::FindPayout(int level, Chest& reward) const {
    reward.reset();
    for (const Payout& payout : m_Payouts)
        if (payout.Level == level) {
            reward = payout.Reward;
            return true;
        }
    return false;
}

LevelClimbCampaign::Chest LevelClimbCampaign::CountWonLevel(std::vector<RewardableItemCollection::Item>& paid) {
    paid.clear();
    // The top of the climb pays once; nothing counts beyond it.
    if (Completed()) return nullptr;
    // The count and the chest it reaches are saved as one change.
    Engine::Prefs::Transaction together;
    // Raised before the lookup, as a chest belongs to the level reached: with the built-in
    // rewards, going from 1 to 2 pays 1000 coins, while going from 2 to 3 pays nothing and returns
    // null.
    m_LevelProgression = std::min(m_LevelProgression + 1, LEVEL_MAX);
    Chest chest;
    if (FindPayout(m_LevelProgression, chest) && chest) chest->PayoutAll(PAYOUT_SOURCE, paid);
    Save();
    return chest;
}

void LevelClimbCampaign::OnSaveCampaign() { Engine::Prefs::SetInt(SAVE_ID_LEVEL_PROGRESSION, m_LevelProgression); }

// A climb with no stored value starts at 0. The level is in place before the coroutine yields its
// one frame.
Engine::Coroutine LevelClimbCampaign::OnLoadCampaign() {
    m_LevelProgression = Engine::Prefs::GetInt(SAVE_ID_LEVEL_PROGRESSION, 0);
    co_await Engine::NextFrame{};
}

// The pending step goes together with the saved level; otherwise the next rack-up could start its
// widget from a level of the erased climb.
void LevelClimbCampaign::OnClearSaveData() {
    Engine::Prefs::DeleteKey(SAVE_ID_LEVEL_PROGRESSION);
    m_LevelProgression = 0;
    m_UnshownStep.reset();
}

} // namespace Velmora::Data::Campaign
