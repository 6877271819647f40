/*
 * Builds the debug menu in code and carries out its commands. Create checks the cheat setting,
 * registers the template and asks the view controller for the view; BuildTemplate lays out the
 * level row and two empty columns, OnPrepareView fills the columns with command groups, and
 * OnViewLoaded records the open instance and fills the label. Command buttons run closures that
 * act on the data sources, the restoration progress or other views. The level buttons change the
 * progression indices and then go through one shared refresh, which also saves. Closures that need
 * the menu hold a handle and test it, as the menu may be gone by then.
 */
#include "Code/DebugUtility/DebugUtilityView.h"

#include <stdexcept>

#include "Code/Build/BuildSettings.h"
#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/HubViewCampaignButton.h"
#include "Code/Campaigns/LevelClimbCampaign/LevelClimbCampaign.h"
#include "Code/Data/BalanceData.h"
#include "Code/Data/Consumables/ConsumableBank.h"
#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/DailyLoginBonus/DailyLoginBonusHandler.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/DateTimeProvider.h"
#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Data/LivesData.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Data/StarsData.h"
#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Data/Rewards/LivesReward.h"
#include "Code/Data/Rewards/RewardableItemCollection.h"
#include "Code/Data/Rewards/WindmillBoosterReward.h"
#include "Code/DebugUtility/DebugUtilityViewButton.h"
#include "Code/DebugUtility/PerformanceMonitor.h"
#include "Code/DebugUtility/DebugUtilityViewButtonGroup.h"
#include "Code/Tutorial/TutorialRoutine.h"
#include "Code/Tutorial/TutorialRoutineCollection.h"
#include "Code/Graphics/Palette.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Code/Restoration/Runtime/RestorationSceneActionGraph.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogueView.h"
#include "Code/UI/Views/FadeableTextPopupView.h"
#include "Code/Dialogue/DialogueScript.h"
#include "Code/UI/Views/Chest/ChestOpenView.h"
#include "Code/UI/Views/DailyLoginBonusView.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/HubViewCampaignButtonShelf.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButton.h"
#include "Code/UI/Views/HubView_Components/HubViewRewardsPayoutAnimator.h"
#include "Code/UI/Views/HubView_Components/StarChestProgressRenderer.h"
#include "Code/UI/Views/QuickRewardView.h"
#include "Code/Restoration/Views/HubViewRestorationTaskLogButton.h"
#include "Code/Core/VLVariables.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/Time.h"
#include "Engine/Time/TimeSpan.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::DebugUtility {

namespace ViewKit = UI::ViewKit;
namespace Palette = Graphics::Palette;
using Engine::TimeSpan;
using Engine::UI::TextAnchor;

namespace {
// Passed as the source text with the coin, token and booster changes made from this menu.
constexpr const char* SOURCE = "debug_utility";
// The chest row's source, spelled as the analytics have always received it.
constexpr const char* CHEST_SOURCE = "debug_utlity";

// A flat rounded key with a bold caption, as the command buttons are.
Engine::UI::Button* FlatButton(Engine::UI::RectTransform* rt, const std::string& caption, Engine::Color color, float size) {
    // The background comes first because the button needs it as its target graphic.
    Engine::UI::Image* background = ViewKit::Panel(rt, color, 16, false);
    auto* button = rt->Owner().AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(background);
    // The box stretches with the key and is 12 units narrower, so on the 150 wide level keys the
    // caption has 138 units, 6 free on each side.
    auto* box = ViewKit::Box("Caption", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 1}, {-12, 0});
    ViewKit::Text(box, caption, size, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);
    return button;
}
constexpr const char* GAME_SCENE_NAME = "Velmora (game)";

Data::ProgressionData& Progression() { return Data::DataSource::OfType<Data::ProgressionData>(); }

Data::DailyLoginBonusHandler& DailyLogin() { return Data::DataSource::OfType<Data::DailyLoginBonusHandler>(); }

// The hub's restoration scene, or none when no hub is open (the menu can be opened over a level).
Restoration::Playback::RestorationScene* HubScene() {
    UI::HubView* hub = nullptr;
    // The hub has to be in the view stack before the current scene is handed out, so callers that
    // get a scene can take it that a hub is there to show it.
    if (!UI::UIViewController::HasViewInStack<UI::HubView>(hub) || !hub) return nullptr;
    return Restoration::Playback::RestorationScene::Current();
}

// Marks the first available task complete and shows its final state on the hub's scene at once.
void CompleteNextAvailableTask() {
    using Restoration::RestorationProgression;
    // Does nothing when the area is already complete or no task is available, so repeated presses
    // at the end of an area have no effect.
    if (RestorationProgression::CurrentAreaComplete()) return;
    RestorationProgression::TaskList available;
    if (!RestorationProgression::TryGetAvailableTasks(available) || available.empty()) return;
    const auto task = available.front();
    RestorationProgression::MarkTaskComplete(task);
    // The progress is marked first and does not depend on a scene. With the menu open over a level
    // there is no hub scene, and only the progress changes.
    if (auto* scene = HubScene())
        if (task && task->ActionGraph()) task->ActionGraph()->Apply(*scene);
}

// Only declared here. The body stands in the second unnamed namespace below, which is the same
// namespace within this source file.
template <class Bank>
void DepositBooster();

// Shows the hub button of a campaign named by its type ("TreasureHuntCampaign"), known only through the
// campaign registry, as the shelf shows a running campaign's.
void ForceEnableCampaignButton(const std::string& name) {
    // The first registered campaign whose type name matches exactly is used, and its own active
    // state is passed to the shelf. A name without a match ends in the log line below and changes
    // nothing.
    for (Data::Campaign::GameplayCampaign* campaign : Data::Campaign::GameplayCampaignHandler::Campaigns())
        if (campaign && campaign->PrettyTypeName() == name) {
            UI::HubViewCampaignButtonShelf::EnableButton(*campaign, campaign->Active());
            return;
        }
    Engine::Log::Info("<color=yellow>[DebugUtility] no campaign " + name + " is registered</color>");
}

void StepLevelClimb(int step) {
    Data::Campaign::LevelClimbCampaign* climb = nullptr;
    // Without a registered climb campaign the step is dropped silently. Otherwise it is relative
    // to the present value: progression 3 with a step of -1 sets 2.
    if (Data::Campaign::GameplayCampaignHandler::TryFetchCampaignOfType(climb) && climb)
        climb->SetLevelProgression(climb->LevelProgression() + step);
}
} // namespace

void DebugUtilityView::RevertLastCompletedTask() {
    using Restoration::RestorationProgression;
    // Nothing to take back when there is no list or it is empty; back() and pop_back() below rely
    // on this check, as both are undefined on an empty vector.
    auto completed = RestorationProgression::Completed();
    if (!completed || completed->empty()) return;
    // Works on a copy and hands the whole shortened list back through ReplaceCompleted. With tasks
    // A, B, C completed, A and B are handed back and C is the one named in the log.
    RestorationProgression::TaskList shortened = *completed;
    // Copied out before pop_back(), which would leave a reference to the last element dangling;
    // the title is still needed for the log at the end.
    const auto task = shortened.back();
    shortened.pop_back();
    RestorationProgression::ReplaceCompleted(shortened);
    // The hub's scene back to the area's start, then every task still complete in its final state. Preparing
    // the live scene cannot take back a changed sprite (that action keeps no state from before), so the scene
    // is made afresh from the area's template, as an area change makes it, and the old one goes.
    if (auto* scene = HubScene()) {
        // Taken before the progression makes the new scene, because afterwards HubScene() may
        // return the new one and the old object could no longer be found through it.
        Engine::Handle<Engine::SceneObject> old(&scene->Owner());
        RestorationProgression::Instance().OnHubViewCreated(nullptr);
        auto* fresh = HubScene();
        // The old object goes only when the current scene is a different one or there is none. If
        // no new scene was made, the current scene is still the old one and must stay.
        if (old && (!fresh || &fresh->Owner() != old.Get())) Engine::SceneObject::Destroy(old.Get());
    }
    // Stands outside the scene check, so the task log button is brought up to date whenever one is
    // found, even if no hub scene was rebuilt.
    if (auto* button = Engine::SceneManager::FindComponent<UI::HubViewRestorationTaskLogButton>(true)) button->UpdateProgressAndBadge();
    Engine::Log::Info("[Restoration] reverted '" + (task ? task->Title() : std::string()) + "'");
}

namespace {
template <class Bank>
void DepositBooster() {
    // The template argument alone selects which bank is fetched, so a further booster needs just
    // another button with its bank type.
    Data::ConsumableHandler::Fetch<Bank>().Deposit(SOURCE, 1);
}
} // namespace

DebugUtilityView* DebugUtilityView::Create() {
    // Starts as false so that settings which cannot be read end in the same refusal as settings
    // that say no. Callers must be ready for a null result.
    bool cheats = false;
    try {
        cheats = Build::BuildSettings::IsCheatEnabled();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[DebugUtility] build settings unreadable: ") + e.what());
    }
    if (!cheats) {
        Engine::Log::Warning("[DebugUtility] the debug menu is not part of this build");
        return nullptr;
    }
    // The template is registered before CreateView asks for a view of the same type.
    UI::UIViewController::ViewController().AddViewTemplate(UI::UIViewController::ViewTemplate::Of<DebugUtilityView>());
    return UI::UIViewController::CreateView<DebugUtilityView>();
}

DebugUtilityView* DebugUtilityView::BuildTemplate(Engine::SceneObject& root) {
    Engine::UI::RectTransform* rt = ViewKit::FullScreenRoot(root);
    // Kept in a variable because the dialog animation at the end needs this group.
    auto* group = root.AddComponent<Engine::UI::CanvasGroup>();
    ViewKit::Dim(rt);
    // Stretched over the whole root and 40 by 60 units smaller around its centre, which leaves a
    // margin of 20 units at the sides and 30 at top and bottom.
    auto* panel = ViewKit::Box("Panel", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60});
    ViewKit::Panel(panel, Palette::PANEL_DARK, 40, true);
    // Added before the controls are made, since the handles below are stored in it and the button
    // callbacks refer to it.
    auto* view = root.AddComponent<DebugUtilityView>();

    auto* title = ViewKit::Box("LabelLevelName", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {-200, 110});
    // Created empty; the text is first set when the loaded view calls
    // UpdateLevelLabelAndHubViewPlayButton.
    view->m_LabelLevelName.Reset(ViewKit::Text(title, "", 38, Palette::TEXT_LIGHT, TextAnchor::MiddleLeft, true));
    auto* close = ViewKit::Box("CloseButton", panel, {1, 1}, {1, 1}, {1, 1}, {-24, -34}, {150, 90});
    ViewKit::OnClick(FlatButton(close, "Close", Palette::BUTTON_GREEN, 32), view, &DebugUtilityView::UIEvent_DEBUG_CLOSE);

    // The level buttons and their amounts.
    struct LevelButton {
        const char* caption;
        std::function<void(DebugUtilityView&)> press;
    };
    // The order here is the order on screen from left to right. The number of entries is repeated
    // as 6 in the width sum and in the loop below, so a new entry means changing those too.
    const LevelButton levels[] = {
        {"First", [](DebugUtilityView& v) { v.UIEvent_DEBUG_LEVEL_FIRST(); }},
        {"-10", [](DebugUtilityView& v) { v.UIEvent_DEBUG_LEVEL_PREVIOUS(10); }},
        {"-1", [](DebugUtilityView& v) { v.UIEvent_DEBUG_LEVEL_PREVIOUS(1); }},
        {"+1", [](DebugUtilityView& v) { v.UIEvent_DEBUG_LEVEL_NEXT(1); }},
        {"+10", [](DebugUtilityView& v) { v.UIEvent_DEBUG_LEVEL_NEXT(10); }},
        {"Last", [](DebugUtilityView& v) { v.UIEvent_DEBUG_LEVEL_LAST(); }},
    };
    // Centres the row on the panel: 6 keys of 150 and 5 gaps of 12 make 960, so the first centre
    // is at -480 + 75 = -405 and the last at -405 + 5 * 162 = 405.
    const float width = 150, gap = 12, start = -(6 * width + 5 * gap) / 2 + width / 2;
    for (int i = 0; i < 6; ++i) {
        auto* b = ViewKit::Box("LevelButton", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {start + i * (width + gap), -150}, {width, 70});
        Engine::UI::Button* button = FlatButton(b, levels[i].caption, Palette::BUTTON_GREEN, 30);
        // The callback holds a handle instead of the raw pointer, so a press that arrives after
        // the view has gone does nothing.
        Engine::Handle<DebugUtilityView> self(view);
        // Copied out of the local array, which ends with this function while the button's callback
        // lives on.
        auto press = levels[i].press;
        button->onClick.Add([self, press] {
            if (auto* v = self.Get()) press(*v);
        });
    }
    // The columns hang from the panel's top centre, the left one by its right corner at -8 and the
    // right one by its left corner at 8. That gives a 16 unit gap and 2 * 470 + 16 = 956 units in
    // all. Their top at -245 is 25 units below the level keys, which end at -150 - 70 = -220.
    view->m_ButtonGroupLayoutLeft.Reset(
        ViewKit::Box("ButtonGroupLayoutLeft", panel, {0.5f, 1}, {0.5f, 1}, {1, 1}, {-8, -245}, {COLUMN_WIDTH, 1500}));
    view->m_ButtonGroupLayoutRight.Reset(
        ViewKit::Box("ButtonGroupLayoutRight", panel, {0.5f, 1}, {0.5f, 1}, {0, 1}, {8, -245}, {COLUMN_WIDTH, 1500}));
    // The name passed here is that of the box created above; rename both together.
    ViewKit::AddDialogAnimation(root, *group, "Panel", 0.18f, 0.14f);
    root.AddComponent<UI::UIViewAnimator>();
    return view;
}

DebugUtilityViewButtonGroup* DebugUtilityView::CreateButtonGroup(Engine::UI::RectTransform* column, const std::vector<Command>& buttons) {
    // Without a column no group is made, and the caller gets null.
    if (!column) return nullptr;
    // Finds the place under the groups already in this column; groups of the other column have
    // another parent and are left out. With earlier heights of 100 and 60 the new group starts at
    // -(100 + 14) - (60 + 14) = -188. The position is worked out once, so a button added later to
    // an upper group does not move the groups below it.
    float y = 0;
    for (auto& h : m_Groups)
        if (auto* g = h.Get())
            if (g->Owner().Parent() == &column->Owner()) y -= g->Height() + GROUP_SPACING;
    auto* rt = ViewKit::Box("DebugUtilityViewButtonGroup", column, {0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {0, 0});
    // The faint backing takes no raycasts, so it does not catch presses itself.
    ViewKit::Panel(rt, Engine::Color{1, 1, 1, 0.08f}, 20, false)->SetRaycastTarget(false);
    auto* group = rt->Owner().AddComponent<DebugUtilityViewButtonGroup>();
    for (const auto& [title, action] : buttons) group->CreateButton(title, action);
    // Later calls stack below the groups in this list and FetchButton searches it, so a group left
    // out would be overlapped and its buttons not found.
    m_Groups.emplace_back(group);
    return group;
}

DebugUtilityViewButton* DebugUtilityView::FetchButton(const std::string& title) const {
    // Titles are compared exactly and the first match in creation order is returned, so two
    // commands with the same title would leave the second out of reach here. Groups and buttons
    // whose handles are empty are passed over.
    for (auto& h : m_Groups)
        if (auto* g = h.Get())
            for (auto& b : g->Buttons())
                if (b.Get() && b->Title() == title) return b.Get();
    return nullptr;
}

std::string DebugUtilityView::LevelLabel() const {
    // A missing label gives an empty text, the same as a label that has not been filled yet.
    auto* label = m_LabelLevelName.Get();
    return label ? label->Text() : std::string();
}

// Fills both columns. Each call adds one group under the previous one in its column, so the order
// of the calls is the order on screen; moving a block moves its group.
void DebugUtilityView::OnPrepareView() {
    auto* left = m_ButtonGroupLayoutLeft.Get();
    auto* right = m_ButtonGroupLayoutRight.Get();
    CreateButtonGroup(left, {
                                {"Balance Deposit 1000", [] { Data::BalanceData::DepositCoins(SOURCE, 1000); }},
                                {"Balance Deposit 10000", [] { Data::BalanceData::DepositCoins(SOURCE, 10000); }},
                                {"Balance Withdraw 1000", [] { Data::BalanceData::WithdrawCoins(SOURCE, 1000); }},
                                {"Balance Withdraw 10000", [] { Data::BalanceData::WithdrawCoins(SOURCE, 10000); }},
                            });
    CreateButtonGroup(left, {
                                {"Life Deposit", [] { Data::DataSource::OfType<Data::LivesData>().DepositLife(1); }},
                                {"Life Consume", [] { Data::DataSource::OfType<Data::LivesData>().ConsumeLife(); }},
                            });
    // The chapter commands go straight to the progression, while the two task commands use the
    // helpers above, which also bring an open hub scene up to date.
    CreateButtonGroup(left, {
                                {"Next Restoration Chapter", [] { Restoration::RestorationProgression::CompleteCurrentArea(); }},
                                {"Previous Restoration Chapter", [] { Restoration::RestorationProgression::RevertCurrentArea(); }},
                                {"Complete Next Available Task", [] { CompleteNextAvailableTask(); }},
                                {"Revert Last Completed Task", [] { RevertLastCompletedTask(); }},
                                {"Restoration Token Deposit (1)", [] { Data::BalanceData::DepositRestorationTokens(SOURCE, 1); }},
                                {"Restoration Token Deposit (10)", [] { Data::BalanceData::DepositRestorationTokens(SOURCE, 10); }},
                                {"Restoration Token Consume (1)", [] { Data::BalanceData::WithdrawRestorationTokens(SOURCE, 1); }},
                                {"Restoration Token Consume (10)", [] { Data::BalanceData::WithdrawRestorationTokens(SOURCE, 10); }},
                            });
    // Looks the lives up at each press, not while the menu is built. It returns a pointer because
    // a lambda without a stated return type would return a copy of the object, and changes would
    // go to that copy.
    auto lives = [] { return &Data::DataSource::OfType<Data::LivesData>(); };
    CreateButtonGroup(left, {
                                {"Lives Infinity +1m", [lives] { lives()->EnableInfinityLives(TimeSpan::FromMinutes(1)); }},
                                {"Lives Infinity +10m", [lives] { lives()->EnableInfinityLives(TimeSpan::FromMinutes(10)); }},
                                {"Lives Infinity +1hr", [lives] { lives()->EnableInfinityLives(TimeSpan::FromHours(1)); }},
                                {"Lives Infinity -1m", [lives] { lives()->ReduceInfinityTime(TimeSpan::FromMinutes(1)); }},
                                {"Lives Infinity -10m", [lives] { lives()->ReduceInfinityTime(TimeSpan::FromMinutes(10)); }},
                                {"Lives Infinity -1hr", [lives] { lives()->ReduceInfinityTime(TimeSpan::FromHours(1)); }},
                            });
    // Uses AwardStar, so the press goes the way of an earned star; SetStars would only store the
    // number.
    CreateButtonGroup(left, {{"Star Deposit", [] { Data::DataSource::OfType<Data::StarsData>().AwardStar(); }}});
    CreateButtonGroup(left, {
                                {"Deposit Clear Face Ups Booster (1)", [] { DepositBooster<Data::ClearFaceupsBoosterConsumable>(); }},
                                {"Deposit Three Wild Cards Booster (1)", [] { DepositBooster<Data::ThreeWildCardsBoosterConsumable>(); }},
                                {"Deposit Windmill Booster (1)", [] { DepositBooster<Data::WindmillBoosterConsumable>(); }},
                            });
    // Clearing neither reloads the scene nor closes the menu, so the running game goes on until it
    // is relaunched with the third button. The last command throws straight out of its callback
    // and is not caught in this view.
    CreateButtonGroup(right, {
                                 {"Clear Data", [] { ClearData(false); }},
                                 {"Clear Data (skip tutorials)", [] { ClearData(true); }},
                                 {"Relaunch Application", [] { RelaunchApplication(); }},
                                 {"Force Exception", [] { throw std::runtime_error("test exception, please ignore."); }},
                             });
    // These buttons only move the game clock forward; none of them takes it back.
    CreateButtonGroup(right, {
                                 {"DateTime +1min", [] { Data::DateTimeProvider::Add(TimeSpan::FromMinutes(1)); }},
                                 {"DateTime +1hr", [] { Data::DateTimeProvider::Add(TimeSpan::FromHours(1)); }},
                                 {"DateTime +12hr", [] { Data::DateTimeProvider::Add(TimeSpan::FromHours(12)); }},
                                 {"DateTime +24hr", [] { Data::DateTimeProvider::Add(TimeSpan::FromHours(24)); }},
                             });
    // Shared by the commands that close the menu. Capturing this directly would leave them with a
    // dangling pointer once the view is destroyed.
    Engine::Handle<DebugUtilityView> self(this);
    CreateButtonGroup(right, {{"Create HubViewRewardsPayoutAnimator instance", [self] {
                                   // Only animates: nothing is paid.
                                   UI::HubViewRewardsPayoutAnimator::Contents rewards{
                                       Data::Rewards::RewardableItem::Create<Data::Rewards::CoinReward>(150),
                                       Data::Rewards::RewardableItem::Create<Data::Rewards::LivesReward>(4),
                                       Data::Rewards::RewardableItem::Create<Data::Rewards::WindmillBoosterReward>(1)};
                                   // Creation may yield no animator; the menu is closed in either
                                   // case.
                                   if (auto* animator = UI::HubViewRewardsPayoutAnimator::Create(rewards, {Engine::Vector3{0, 0, 0}}))
                                       animator->Begin();
                                   if (auto* v = self.Get()) v->Close();
                               }}});
    // The monitor's button takes its title from PerformanceMonitor::TITLE, so FetchButton can find
    // it by the same constant.
    CreateButtonGroup(right, {
                                 {"Set target FrameRate to 30", [] { Engine::Time::SetTargetFrameRate(30); }},
                                 {"Set target FrameRate to 60", [] { Engine::Time::SetTargetFrameRate(60); }},
                                 {PerformanceMonitor::TITLE, [] { PerformanceMonitor::Enable(); }},
                             });
    // The daily login and campaign keys stand in the right column, where there is room for them.
    CreateButtonGroup(right, {
                                {"Daily Login Reset",
                                 [] {
                                     // Each of the daily login commands changes the handler first
                                     // and then asks for a save of that same handler, so the saved
                                     // value is the new one.
                                     DailyLogin().SetTotalStreak(0);
                                     Data::DataSourceHandler::Save(DailyLogin());
                                 }},
                                {"Daily Login +1",
                                 [] {
                                     DailyLogin().SetTotalStreak(DailyLogin().TotalStreak() + 1);
                                     Data::DataSourceHandler::Save(DailyLogin());
                                 }},
                                {"Daily Login -1",
                                 [] {
                                     DailyLogin().SetTotalStreak(DailyLogin().TotalStreak() - 1);
                                     Data::DataSourceHandler::Save(DailyLogin());
                                 }},
                                {"Daily Login (set origin to today)",
                                 [] {
                                     // The device's own date, not the game clock with its offset.
                                     const double now = Engine::Clock::NowUnixSeconds();
                                     // The offset is taken for the very moment being converted, so
                                     // it fits the daylight saving time then in force. At 23:30
                                     // UTC with an offset of 3600 seconds the local time is 00:30,
                                     // and the next day's date is used.
                                     const int offset = Engine::Clock::LocalOffsetSecondsAt(now);
                                     // Date() drops the time of day, so the origin is the start of
                                     // the day whatever the hour of the press.
                                     DailyLogin().SetSessionOrigin(Engine::DateTime::FromUnixSeconds(now, offset).Date());
                                     Data::DataSourceHandler::Save(DailyLogin());
                                     Engine::Log::Info("[Daily Login] set origin to today");
                                 }},
                            });
    // The text must equal the campaign's type name. A misspelling still compiles and shows up only
    // as a log line at the press, unlike the climb button below, which names its campaign by type.
    CreateButtonGroup(right, {{"Force Enable TreasureHunt Button", [] { ForceEnableCampaignButton("TreasureHuntCampaign"); }}});
    CreateButtonGroup(right, {
                                 {"Force Enable LevelClimb Button",
                                  [] { UI::HubViewCampaignButtonShelf::EnableButton<Data::Campaign::LevelClimbCampaign>(); }},
                                 {"Increment Progression", [] { StepLevelClimb(1); }},
                                 {"Decrement Progression", [] { StepLevelClimb(-1); }},
                             });
    // The launch commands each keep a copy of this. It does nothing when the view is gone or
    // already closing, so Close is not called a second time.
    const auto closeMenu = [self] {
        if (auto* v = self.Get(); v && !v->Closing()) v->Close();
    };
    CreateButtonGroup(right, {
                                 {"Launch UIView (FadeableTextPopupView)",
                                  [closeMenu] {
                                      UI::FadeableTextPopupView::Create(
                                          "dummy text, dummy text, dummy text, dummy text, dummy text, dummy text", 1);
                                      closeMenu();
                                  }},
                                 {"Launch UIView (DialogueView)",
                                  [closeMenu] {
                                      // If the script cannot be loaded no dialogue opens, but the
                                      // menu still closes.
                                      if (auto script = Dialogue::DialogueScript::Load("Dialogue/Dialogues/DialogueScript (demo)"))
                                          UI::DialogueView::Create(script);
                                      closeMenu();
                                  }},
                                 {"Launch UIView (ChestView)",
                                  [closeMenu] {
                                      // The rewards are really paid, under the chest row's own source text.
                                      std::vector<Data::Rewards::RewardableItemCollection::Item> paid;
                                      // The payout fills the list that the view then shows.
                                      // Without a chest the list stays empty and the view is still
                                      // opened, with no contents.
                                      if (auto chest = UI::StarChestProgressRenderer::LoadChest()) chest->PayoutAll(CHEST_SOURCE, paid);
                                      UI::ChestOpenView::ChestOpenViewModel model;
                                      // Moved because the list is not used again after this.
                                      model.Contents = std::move(paid);
                                      UI::UIViewController::CreateView<UI::ChestOpenView, UI::ChestOpenView::ChestOpenViewModel>(model);
                                      closeMenu();
                                  }},
                                 {"Launch UIView (QuickReward)",
                                  [closeMenu] {
                                      // Here the view depends on the chest: when none loads, the
                                      // press only closes the menu.
                                      if (auto chest = UI::StarChestProgressRenderer::LoadChest())
                                          UI::QuickRewardView::Create(chest, "Quick Reward!", "Some Dummy Reward Description Text");
                                      closeMenu();
                                  }},
                                 {"Launch UIView (DailyLogin)",
                                  [closeMenu] {
                                      // Both streaks are read at the press, so changes made with
                                      // the daily login commands while the menu was open are taken
                                      // into account.
                                      UI::DailyLoginBonusView::Create(DailyLogin().GlobalStreak(), DailyLogin().LocalStreak());
                                      closeMenu();
                                  }},
                             });
}

void DebugUtilityView::OnViewLoaded() {
    // From here on Open() returns this view, which is how the menu key knows to close it instead
    // of creating a second one.
    s_Open.Reset(this);
    Engine::Log::Info("[DebugUtility] debug menu opened");
    // Fills the label for the first time. As the refresh also saves, merely opening the menu saves
    // the progression.
    UpdateLevelLabelAndHubViewPlayButton();
}

// The common last step of the level commands: they set an index, and this carries it to the label,
// the hub's play button and the save.
void DebugUtilityView::UpdateLevelLabelAndHubViewPlayButton() {
    Data::ProgressionData& progression = Progression();
    auto level = Data::LevelProvider::FetchLevelByIndex(progression.LevelIndex());
    // An index without a level still gives a readable label instead of a null access.
    const std::string name = level ? level->Name() : std::string("(no level)");
    std::string text;
    // Bonus levels are counted from their own index, which starts at 0, so bonus index 4 is shown
    // as level 5. Main levels use LevelNumber as it is.
    if (Data::LevelProvider::IsBonus())
        text = "[bonus] " + name + " \n Level " + std::to_string(progression.BonusLevelIndex() + 1);
    else
        text = name + " \n Level " + std::to_string(Data::ProgressionData::LevelNumber());
    if (auto* label = m_LabelLevelName.Get()) label->SetText(text);
    // The play button exists only with a hub, so over a level this is skipped. It receives
    // LevelNumber in the bonus case as well, so it can show another number than the label.
    if (auto* button = UI::HubViewPlayButton::Instance()) button->SetLevel(Data::ProgressionData::LevelNumber());
    // Saved on each refresh, so every level step is kept without a separate save command.
    Data::DataSourceHandler::Save(progression);
}

// Steps the main index while it is below its maximum and the bonus index from then on. The whole
// amount goes to one of the two and is not split between them.
void DebugUtilityView::UIEvent_DEBUG_LEVEL_NEXT(int amount) {
    Data::ProgressionData& p = Progression();
    if (p.MainLevelIndex() < Data::LevelProvider::MaxLevelIndex()) p.SetMainLevelIndex(p.MainLevelIndex() + amount);
    else p.SetBonusLevelIndex(p.BonusLevelIndex() + amount);
    UpdateLevelLabelAndHubViewPlayButton();
}

void DebugUtilityView::UIEvent_DEBUG_LEVEL_PREVIOUS(int amount) {
    Data::ProgressionData& p = Progression();
    // A bonus index above 0 is stepped back first, and only then the main one. With a maximum of
    // 50, main 50 and bonus 1, one step gives bonus 0 and the next gives main 49.
    if (p.MainLevelIndex() > Data::LevelProvider::MaxLevelIndex() || p.BonusLevelIndex() > 0)
        p.SetBonusLevelIndex(p.BonusLevelIndex() - amount);
    else p.SetMainLevelIndex(p.MainLevelIndex() - amount);
    UpdateLevelLabelAndHubViewPlayButton();
}

void DebugUtilityView::UIEvent_DEBUG_LEVEL_FIRST() {
    Data::ProgressionData& p = Progression();
    // Goes to the start of the list being played: in the bonus levels only the bonus index is
    // reset and the main index stays.
    if (Data::LevelProvider::IsBonus()) p.SetBonusLevelIndex(0);
    else p.SetMainLevelIndex(0);
    UpdateLevelLabelAndHubViewPlayButton();
}

void DebugUtilityView::UIEvent_DEBUG_LEVEL_LAST() {
    Data::ProgressionData& p = Progression();
    // The first press goes to the last main level. A second press finds the main index at its
    // maximum and goes on to the last bonus level.
    if (p.MainLevelIndex() < Data::LevelProvider::MaxLevelIndex()) p.SetMainLevelIndex(Data::LevelProvider::MaxLevelIndex());
    else p.SetBonusLevelIndex(Data::LevelProvider::MaxBonusLevelIndex());
    UpdateLevelLabelAndHubViewPlayButton();
}

void DebugUtilityView::UIEvent_DEBUG_CLOSE() {
    // The menu key can call this again while the menu is still closing; the check makes that
    // second call harmless.
    if (!Closing()) Close();
}

void DebugUtilityView::ClearData(bool skipTutorials) {
    // The wipe has to come before the writes further down, or it would remove the completed
    // tutorials and tags again.
    Engine::Prefs::DeleteAll();
    // Only sources that implement IDeletable are cleared; for the others the cast gives null and
    // they are passed over.
    for (Data::DataSource* source : Data::DataSourceHandler::GetAll())
        if (auto* deletable = dynamic_cast<Data::IDeletable*>(source)) deletable->DeleteAll();
    // A plain wipe ends here and leaves the tutorials and first-run steps to be played again.
    if (!skipTutorials) return;
    // Without a tutorial collection this part is skipped, but the level and the two tags below are
    // still set.
    if (auto collection = Game::Tutorial::TutorialRoutineCollection::Load())
        for (const auto& routine : collection->Routines()) routine->SetCompleted(true);
    Data::ProgressionData& progression = Progression();
    progression.SetLevelIndex(0);
    Data::ProgressionData::SetProgressionTagStatus<Data::Progression::PrivacyPolicyAccepted>(Data::Progression::ProgressionTagStatus::Reached);
    Data::ProgressionData::SetProgressionTagStatus<Data::Progression::FirstLaunch>(Data::Progression::ProgressionTagStatus::Reached);
    // One save after the level index and both tags, so that all three are written together.
    Data::DataSourceHandler::Save(progression);
}

// Single mode replaces the running scene instead of adding to it. The process goes on, so static
// variables are not initialised again by this.
void DebugUtilityView::RelaunchApplication() { Engine::SceneManager::Load(GAME_SCENE_NAME, Engine::LoadSceneMode::Single); }

} // namespace Velmora::DebugUtility
