/*
 * Presses the buttons of the debug menu in a small scene and checks what they do to the game data,
 * to other views and to the menu itself. SetUp builds that scene from a temporary data folder, the
 * packaged assets, a development build and a view controller that knows the menu and the views
 * launched from it. A test opens the menu, presses a button by its title, lets frames pass where
 * views need them, then reads the data sources, the recorded events or the log. The build, the
 * tutorial loader, the campaigns and the data folder are shared state that TearDown puts back.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Code/Build/BuildConfig.h"
#include "Code/Build/BuildSettings.h"
#include "Code/Data/Consumables/ConsumableBank.h"
#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/LivesData.h"
#include "Code/Data/Progression/ProgressionTags.h"
#include "Code/DebugUtility/DebugUtilityView.h"
#include "Code/DebugUtility/DebugUtilityViewButton.h"
#include "Code/DebugUtility/PerformanceMonitor.h"
#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/HubViewCampaignButton.h"
#include "Code/Campaigns/LevelClimbCampaign/LevelClimbCampaign.h"
#include "Code/UI/Views/Chest/ChestOpenView.h"
#include "Code/UI/Views/DailyLoginBonusView.h"
#include "Code/UI/Views/HubView_Components/HubViewCampaignButtonShelf.h"
#include "Code/UI/Views/HubView_Components/HubViewRewardsPayoutAnimator.h"
#include "Code/UI/Views/QuickRewardView.h"
#include "Code/Tutorial/TutorialRoutine.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/Tutorial/TutorialRoutineCollection.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Core/Templates.h"
#include "Engine/Platform/Paths.h"
#include "Tests/Support/TempFolder.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Code/Data/DataTestFixture.h"
#include "Tests/Support/PackagedAssets.h"

namespace Velmora::Tests {
namespace {

using DebugUtility::DebugUtilityView;
using Tag = Data::Progression::ProgressionTagStatus;

class DebugUtilityViewTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // Set before LoadAll, so that progress kept in files is read from and written to the
        // temporary folder.
        Engine::Paths::SetDataFolderOverride(m_Data.Path().string());
        Engine::AssetRoot::SetRoot(PackagedAssetsFolder().string());
        UseBuild(Build::BuildConfigIdentifier::Development);
        LoadAll();
        Engine::Templates::Register<DebugUtilityView>(std::function<DebugUtilityView*(Engine::SceneObject&)>(&DebugUtilityView::BuildTemplate));
        auto* root = Engine::SceneObject::Create("UIViewController");
        root->AddComponent<Engine::UI::Canvas>();
        RegisterTemplate<UI::ChestOpenView>(&UI::ChestOpenView::BuildTemplate);
        RegisterTemplate<UI::QuickRewardView>(&UI::QuickRewardView::BuildTemplate);
        RegisterTemplate<UI::DailyLoginBonusView>(&UI::DailyLoginBonusView::BuildTemplate);
        // The builders are registered above, before the controller is given the views it may
        // create; a view that a test launches must be in both places.
        root->AddComponent<UI::UIViewController>()->SetViewTemplates(
            {UI::UIViewController::ViewTemplate::Of<DebugUtilityView>(), UI::UIViewController::ViewTemplate::Of<UI::ChestOpenView>(),
             UI::UIViewController::ViewTemplate::Of<UI::QuickRewardView>(), UI::UIViewController::ViewTemplate::Of<UI::DailyLoginBonusView>()});
        Step();
    }
    void TearDown() override {
        Data::Campaign::GameplayCampaignHandler::ResetForTests();
        Game::Tutorial::TutorialRoutineCollection::SetLoaderForTests(nullptr);
        Build::BuildSettings::ResetForTests();
        DataFixture::TearDown();
        // The folder override goes last, after the base TearDown, so anything still written while
        // the data is torn down ends in the temporary folder.
        Engine::Paths::ClearDataFolderOverride();
    }
    // As a member it is created before SetUp and destroyed after TearDown, so the folder exists
    // for as long as the override points to it.
    Testing::TempFolder m_Data;
    template <class T>
    static void RegisterTemplate(T* (*builder)(Engine::SceneObject&)) {
        Engine::Templates::Register<T>(std::function<T*(Engine::SceneObject&)>(builder));
    }
    // A view that is closing can still be found in the scene, so it does not count as open.
    template <class V>
    static bool ViewOpen() {
        for (auto* view : Engine::SceneManager::FindComponents<V>(true))
            if (!view->Closing()) return true;
        return false;
    }
    static void UseBuild(Build::BuildConfigIdentifier id) {
        Build::BuildSettings::SetActiveConfig(std::make_shared<Build::BuildConfig>("Test", id));
    }
    static Data::ProgressionData& Progression() { return Data::DataSource::OfType<Data::ProgressionData>(); }
    // Create gives null in a production build, so the result can be null; the two steps run the
    // new view's first frames.
    DebugUtilityView* Open() {
        DebugUtilityView* view = DebugUtilityView::Create();
        Step(2);
        return view;
    }
    // A missing button fails the test, but ASSERT leaves just this method, so the caller goes on.
    // The action runs inside Invoke, which is why the tests can read most results right after the
    // press.
    static void Press(DebugUtilityView& view, const std::string& title) {
        auto* button = view.FetchButton(title);
        ASSERT_NE(button, nullptr) << title;
        button->Invoke();
    }
    // Sources of the recorded events with this name, in the order they came in; empty when none
    // was logged.
    std::vector<std::string> SourcesOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.Name == name) out.push_back(e.Source);
        return out;
    }
};

TEST_F(DebugUtilityViewTest, TheLevelLabelFollowsTheLevelButtonsIntoBonusModeAndBack) {
    DebugUtilityView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->LevelLabel(), "M1 \n Level 1");
    view->UIEvent_DEBUG_LEVEL_NEXT(10);
    // 1 + 10 = 11, and one step back gives 10; the numbers in the label count from 1.
    EXPECT_EQ(view->LevelLabel(), "M11 \n Level 11");
    view->UIEvent_DEBUG_LEVEL_PREVIOUS(1);
    EXPECT_EQ(view->LevelLabel(), "M10 \n Level 10");
    view->UIEvent_DEBUG_LEVEL_LAST();
    // rfind from position 0 is a starts-with test. The last-level button goes past the final main
    // level into the first bonus level.
    EXPECT_EQ(view->LevelLabel().rfind("[bonus] ", 0), 0u) << view->LevelLabel();
    EXPECT_NE(view->LevelLabel().find("Level 1"), std::string::npos);
    view->UIEvent_DEBUG_LEVEL_NEXT(2);
    EXPECT_NE(view->LevelLabel().find("Level 3"), std::string::npos);
    // In bonus mode this goes to the first bonus level, not to M1; the step back below, which
    // lands on M100, depends on it.
    view->UIEvent_DEBUG_LEVEL_FIRST();
    EXPECT_NE(view->LevelLabel().find("Level 1"), std::string::npos);
    view->UIEvent_DEBUG_LEVEL_PREVIOUS(1); // from the first bonus level back into the main levels
    // Level 100 has index 99, counted from 0, and that index is what the store holds below.
    EXPECT_EQ(view->LevelLabel(), "M100 \n Level 100");
    // The level is saved as it changes.
    EXPECT_EQ(Engine::Prefs::GetInt(Data::ProgressionData::SAVE_ID_LEVEL_INDEX, -1), 99);
}

TEST_F(DebugUtilityViewTest, PayoutButtonsNameTheirSourceAsTheAnalyticsSpellIt) {
    DebugUtilityView* view = Open();
    ASSERT_NE(view, nullptr);
    const int coins = Data::BalanceData::GetBalance(Data::BalanceType::Coins);
    Press(*view, "Balance Deposit 1000");
    Press(*view, "Restoration Token Deposit (10)");
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), coins + 1000);
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::RestorationToken), 10);
    // Down to a smaller balance than the amount: the wallet logs the overdraft and ends at 0.
    while (Data::BalanceData::GetBalance(Data::BalanceType::Coins) >= 10000) Press(*view, "Balance Withdraw 10000");
    Press(*view, "Balance Withdraw 10000");
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), 0);
    EXPECT_TRUE(Engine::Log::Contains("would result in negative", Engine::LogLevel::Error));
    for (const auto& source : SourcesOf("coins_spent")) EXPECT_EQ(source, "debug_utility");
    for (const auto& source : SourcesOf("coins_received")) EXPECT_EQ(source, "debug_utility");
    // The loops above pass on an empty list, so this makes sure that at least one deposit was
    // really recorded.
    EXPECT_FALSE(SourcesOf("coins_received").empty());
    const int windmills = Data::ConsumableHandler::FetchConsumableCount<Data::WindmillBoosterConsumable>();
    Press(*view, "Deposit Windmill Booster (1)");
    EXPECT_EQ(Data::ConsumableHandler::FetchConsumableCount<Data::WindmillBoosterConsumable>(), windmills + 1);
}

TEST_F(DebugUtilityViewTest, ClearDataSkippingTutorialsStartsTheNextRunPastTheGateAtLevelOne) {
    auto collection = Game::Tutorial::TutorialRoutineCollection::Load();
    ASSERT_NE(collection, nullptr);
    // An empty collection would make the loop over the routines below check nothing.
    ASSERT_FALSE(collection->Routines().empty());
    Progression().SetLevelIndex(7);
    Data::DataSourceHandler::Save(Progression());
    // A key outside the game's own data: its absence afterwards shows that the whole store is
    // wiped, not just known entries.
    Engine::Prefs::SetInt("some.other.key", 3);

    DebugUtilityView* view = Open();
    Press(*view, "Clear Data (skip tutorials)");
    EXPECT_FALSE(Engine::Prefs::HasKey("some.other.key"));
    EXPECT_EQ(Progression().LevelIndex(), 0);
    // The collection is loaded again instead of reusing the one from before the clear, whose
    // routines may hold the old state.
    for (const auto& routine : Game::Tutorial::TutorialRoutineCollection::Load()->Routines())
        EXPECT_TRUE(routine->Completed()) << routine->Identifier();
    EXPECT_EQ(Data::ProgressionData::FetchProgressionTagStatus<Data::Progression::PrivacyPolicyAccepted>(), Tag::Reached);
    EXPECT_EQ(Data::ProgressionData::FetchProgressionTagStatus<Data::Progression::FirstLaunch>(), Tag::Reached);

    // The plain clear runs on the same menu and takes the privacy gate back to unreached, which is
    // where the two buttons differ.
    Press(*view, "Clear Data");
    EXPECT_EQ(Data::ProgressionData::FetchProgressionTagStatus<Data::Progression::PrivacyPolicyAccepted>(), Tag::Unreached);
}

TEST_F(DebugUtilityViewTest, RestorationChapterButtonsStepTheCurrentArea) {
    DebugUtilityView* view = Open();
    const int area = Restoration::RestorationProgression::CurrentAreaIndex();
    Press(*view, "Complete Next Available Task");
    EXPECT_EQ(Restoration::RestorationProgression::TasksCompletedCount(), 1);
    Press(*view, "Next Restoration Chapter");
    EXPECT_EQ(Restoration::RestorationProgression::CurrentAreaIndex(), area + 1);
    Press(*view, "Previous Restoration Chapter");
    EXPECT_EQ(Restoration::RestorationProgression::CurrentAreaIndex(), area);
}

TEST_F(DebugUtilityViewTest, RevertLastCompletedTaskTakesBackTheNewestTaskWithoutSaving) {
    using Restoration::RestorationProgression;
    DebugUtilityView* view = Open();
    // Nothing completed: nothing to take back.
    Press(*view, "Revert Last Completed Task");
    EXPECT_FALSE(Engine::Log::Contains("[Restoration] reverted"));
    Press(*view, "Complete Next Available Task");
    Press(*view, "Complete Next Available Task");
    ASSERT_EQ(RestorationProgression::TasksCompletedCount(), 2);
    // Taken before the revert: the newest task is at the back, and it is needed later for its
    // title and to find it among the available tasks.
    const auto first = RestorationProgression::Completed()->front();
    const auto second = RestorationProgression::Completed()->back();
    // A view taken before the revert sees it: the menu shortens the list the progression's readers hold.
    const auto held = RestorationProgression::Completed();
    Press(*view, "Revert Last Completed Task");
    EXPECT_EQ(RestorationProgression::TasksCompletedCount(), 1);
    EXPECT_EQ(held->size(), 1u);
    EXPECT_EQ(held->front(), first);
    EXPECT_TRUE(Engine::Log::Contains("[Restoration] reverted '" + second->Title() + "'"));
    // The reverted task can be bought again.
    auto available = RestorationProgression::AvailableTasks();
    EXPECT_NE(std::find(available.begin(), available.end(), second), available.end());
    // Not saved: the progression read back from its file still holds both.
    RestorationProgression::ResetForTests();
    LoadAll();
    EXPECT_EQ(RestorationProgression::TasksCompletedCount(), 2);
}

TEST_F(DebugUtilityViewTest, LevelClimbProgressionStepsWithinItsRange) {
    Data::Campaign::LevelClimbCampaign* climb = nullptr;
    ASSERT_TRUE(Data::Campaign::GameplayCampaignHandler::TryFetchCampaignOfType(climb));
    DebugUtilityView* view = Open();
    // The rows run in order on one campaign: a decrement ends at 0, two increments give 1 and 2,
    // and a last decrement gives 1 again.
    const struct {
        const char* press;
        int expected;
    } steps[] = {{"Decrement Progression", 0}, {"Increment Progression", 1}, {"Increment Progression", 2}, {"Decrement Progression", 1}};
    for (const auto& step : steps) {
        Press(*view, step.press);
        EXPECT_EQ(climb->LevelProgression(), step.expected) << step.press;
    }
    // Set straight to the top so that one more increment meets the upper bound.
    climb->SetLevelProgression(Data::Campaign::LevelClimbCampaign::LEVEL_MAX);
    Press(*view, "Increment Progression");
    EXPECT_EQ(climb->LevelProgression(), Data::Campaign::LevelClimbCampaign::LEVEL_MAX);
}

TEST_F(DebugUtilityViewTest, ForcingACampaignButtonShowsTheButtonOfThatCampaignOnlyAndWarnsWhenItDoesNotRun) {
    namespace Campaign = Data::Campaign;
    auto* shelf = Engine::SceneObject::Create("EventsSlot")->AddComponent<UI::HubViewCampaignButtonShelf>();
    auto* climb = Engine::SceneObject::Create("LevelClimbButton", &shelf->Owner())->AddComponent<UI::HubViewCampaignButton<Campaign::LevelClimbCampaign>>();
    // Created after the climb button, so that button isn't last at first and the check of the last
    // child below proves that it was moved.
    Engine::SceneObject::Create("Other", &shelf->Owner());
    ASSERT_FALSE(climb->Owner().ActiveSelf());
    DebugUtilityView* view = Open();
    // The treasure hunt does not run (it has no button here): only the warning.
    Press(*view, "Force Enable TreasureHunt Button");
    EXPECT_TRUE(Engine::Log::Contains(UI::HubViewCampaignButtonShelf::INACTIVE_CAMPAIGN_ERROR, Engine::LogLevel::Error));
    EXPECT_FALSE(climb->Owner().ActiveSelf());
    // A campaign known only as a campaign finds its own button, shown and moved last.
    Campaign::LevelClimbCampaign* campaign = nullptr;
    ASSERT_TRUE(Campaign::GameplayCampaignHandler::TryFetchCampaignOfType(campaign));
    // Cast to the base on purpose: the shelf gets no static campaign type and has to find the
    // button from the object itself.
    UI::HubViewCampaignButtonShelf::EnableButton(*static_cast<Campaign::GameplayCampaign*>(campaign), true);
    EXPECT_TRUE(climb->Owner().ActiveSelf());
    EXPECT_EQ(shelf->Owner().Children().back(), &climb->Owner());
}

TEST_F(DebugUtilityViewTest, TheTestViewRowsOpenTheirViewsAndCloseTheMenuAndOnlyTheChestPays) {
    // Pairs a button title with a check for the view it opens; a plain function pointer lets one
    // table hold checks for different view types.
    struct Row {
        const char* title;
        bool (*open)();
    };
    const Row rows[] = {{"Launch UIView (ChestView)", &ViewOpen<UI::ChestOpenView>},
                        {"Launch UIView (QuickReward)", &ViewOpen<UI::QuickRewardView>},
                        {"Launch UIView (DailyLogin)", &ViewOpen<UI::DailyLoginBonusView>}};
    for (const Row& row : rows) {
        // The chest row logs coins; without clearing, the later rows would see its event and fail
        // the comparison with an empty list.
        events.clear();
        DebugUtilityView* view = Open();
        ASSERT_NE(view, nullptr);
        Press(*view, row.title);
        Step(2);
        EXPECT_TRUE(row.open()) << row.title;
        // After two steps the menu may be gone or still closing; both count as closed.
        EXPECT_TRUE(!DebugUtilityView::Open() || DebugUtilityView::Open()->Closing()) << row.title;
        EXPECT_FALSE(Engine::Log::Contains("failed:", Engine::LogLevel::Error)) << row.title;
        const bool chest = std::string(row.title) == "Launch UIView (ChestView)";
        // The chest is really paid, under the row's own spelling of the source.
        EXPECT_EQ(SourcesOf("coins_received"), chest ? std::vector<std::string>{"debug_utlity"} : std::vector<std::string>{}) << row.title;
    }
}

TEST_F(DebugUtilityViewTest, ThePayoutAnimatorRowOnlyAnimatesAndClosesTheMenu) {
    const int coins = Data::BalanceData::GetBalance(Data::BalanceType::Coins);
    const int lives = Data::DataSource::OfType<Data::LivesData>().Lives();
    DebugUtilityView* view = Open();
    Press(*view, "Create HubViewRewardsPayoutAnimator instance");
    auto* animator = Engine::SceneManager::FindComponent<UI::HubViewRewardsPayoutAnimator>(true);
    ASSERT_NE(animator, nullptr);
    // The contents are the rewards to animate, in order 150, 4 and 1. The coins and lives read
    // below are unchanged, so they are shown and not paid.
    ASSERT_EQ(animator->GetContents().size(), 3u);
    EXPECT_EQ(animator->GetContents()[0]->Quantity(), 150);
    EXPECT_EQ(animator->GetContents()[1]->Quantity(), 4);
    EXPECT_EQ(animator->GetContents()[2]->Quantity(), 1);
    Step(3);
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), coins);
    EXPECT_EQ(Data::DataSource::OfType<Data::LivesData>().Lives(), lives);
    EXPECT_TRUE(!DebugUtilityView::Open() || DebugUtilityView::Open()->Closing());
}

TEST_F(DebugUtilityViewTest, ThePerformanceMonitorComesOnceAndReadsTheFrameRate) {
    using DebugUtility::PerformanceMonitor;
    // SetUp does not register this one, so it has to be done before the button creates it.
    RegisterTemplate<PerformanceMonitor>(&PerformanceMonitor::BuildTemplate);
    DebugUtilityView* view = Open();
    Press(*view, PerformanceMonitor::TITLE);
    // Pressed twice on purpose: the second press must leave the one instance in place.
    Press(*view, PerformanceMonitor::TITLE);
    EXPECT_EQ(Engine::SceneManager::FindComponents<PerformanceMonitor>(true).size(), 1u);
    ASSERT_NE(PerformanceMonitor::Instance(), nullptr);
    EXPECT_EQ(PerformanceMonitor::Instance()->Readout(), "FPS --");
    // Two steps beyond the refresh interval, so that a reading has been made when the rate is
    // checked.
    Step(PerformanceMonitor::REFRESH_FRAMES + 2);
    EXPECT_GT(PerformanceMonitor::Instance()->FramesPerSecond(), 0);
    EXPECT_EQ(PerformanceMonitor::Instance()->Readout().rfind("FPS ", 0), 0u);
    EXPECT_NE(PerformanceMonitor::Instance()->Readout(), "FPS --");
}

TEST_F(DebugUtilityViewTest, AThrowingButtonIsLoggedAndTheMenuGoesOn) {
    DebugUtilityView* view = Open();
    // The exception is caught on the way and logged; had it left Invoke, the test would end here.
    Press(*view, "Force Exception");
    EXPECT_TRUE(Engine::Log::Contains("test exception, please ignore.", Engine::LogLevel::Error));
    Press(*view, "Life Consume");
}

TEST_F(DebugUtilityViewTest, AProductionBuildHasNoMenu) {
    UseBuild(Build::BuildConfigIdentifier::Production);
    // Create refuses at once, and the two steps below make sure that no menu turns up later.
    EXPECT_EQ(DebugUtilityView::Create(), nullptr);
    Step(2);
    EXPECT_EQ(DebugUtilityView::Open(), nullptr);
}

} // namespace
} // namespace Velmora::Tests
