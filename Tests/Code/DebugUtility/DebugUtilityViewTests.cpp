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
#include "Code/Game/Tutorial/TutorialRoutine.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/Game/Tutorial/TutorialRoutineCollection.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Core/Templates.h"
#include "Engine/Platform/Paths.h"
#include "Tests/Support/TempFolder.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Code/Data/DataTestFixture.h"

namespace Velmora::Tests {
namespace {

using DebugUtility::DebugUtilityView;
using Tag = Data::Progression::ProgressionTagStatus;

class DebugUtilityViewTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        Engine::Paths::SetDataFolderOverride(m_Data.Path().string());
        Engine::AssetRoot::SetRoot((std::filesystem::path(VELMORA_TEST_DATA).parent_path().parent_path() / "Assets").string());
        UseBuild(Build::BuildConfigIdentifier::Development);
        LoadAll();
        Engine::Templates::Register<DebugUtilityView>(std::function<DebugUtilityView*(Engine::SceneObject&)>(&DebugUtilityView::BuildTemplate));
        auto* root = Engine::SceneObject::Create("UIViewController");
        root->AddComponent<Engine::UI::Canvas>();
        root->AddComponent<UI::UIViewController>()->SetViewTemplates({UI::UIViewController::ViewTemplate::Of<DebugUtilityView>()});
        Step();
    }
    void TearDown() override {
        Game::Tutorial::TutorialRoutineCollection::SetLoaderForTests(nullptr);
        Build::BuildSettings::ResetForTests();
        DataFixture::TearDown();
        Engine::Paths::ClearDataFolderOverride();
    }
    Testing::TempFolder m_Data;
    static void UseBuild(Build::BuildConfigIdentifier id) {
        Build::BuildSettings::SetActiveConfig(std::make_shared<Build::BuildConfig>("Test", id));
    }
    static Data::ProgressionData& Progression() { return Data::DataSource::OfType<Data::ProgressionData>(); }
    DebugUtilityView* Open() {
        DebugUtilityView* view = DebugUtilityView::Create();
        Step(2);
        return view;
    }
    static void Press(DebugUtilityView& view, const std::string& title) {
        auto* button = view.FetchButton(title);
        ASSERT_NE(button, nullptr) << title;
        button->Invoke();
    }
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
    EXPECT_EQ(view->LevelLabel(), "M11 \n Level 11");
    view->UIEvent_DEBUG_LEVEL_PREVIOUS(1);
    EXPECT_EQ(view->LevelLabel(), "M10 \n Level 10");
    view->UIEvent_DEBUG_LEVEL_LAST();
    EXPECT_EQ(view->LevelLabel().rfind("[bonus] ", 0), 0u) << view->LevelLabel();
    EXPECT_NE(view->LevelLabel().find("Level 1"), std::string::npos);
    view->UIEvent_DEBUG_LEVEL_NEXT(2);
    EXPECT_NE(view->LevelLabel().find("Level 3"), std::string::npos);
    view->UIEvent_DEBUG_LEVEL_FIRST();
    EXPECT_NE(view->LevelLabel().find("Level 1"), std::string::npos);
    view->UIEvent_DEBUG_LEVEL_PREVIOUS(1); // from the first bonus level back into the main levels
    EXPECT_EQ(view->LevelLabel(), "M100 \n Level 100");
    // The level is saved as it changes.
    EXPECT_EQ(Engine::Prefs::GetInt(Data::ProgressionData::SAVE_ID_LEVEL_INDEX, -1), 99);
}

TEST_F(DebugUtilityViewTest, PayoutButtonsNameTheirSourceAsThePartSpellsIt) {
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
    EXPECT_FALSE(SourcesOf("coins_received").empty());
    const int windmills = Data::ConsumableHandler::FetchConsumableCount<Data::WindmillBoosterConsumable>();
    Press(*view, "Deposit Windmill Booster (1)");
    EXPECT_EQ(Data::ConsumableHandler::FetchConsumableCount<Data::WindmillBoosterConsumable>(), windmills + 1);
}

TEST_F(DebugUtilityViewTest, ClearDataSkippingTutorialsStartsTheNextRunPastTheGateAtLevelOne) {
    auto collection = Game::Tutorial::TutorialRoutineCollection::Load();
    ASSERT_NE(collection, nullptr);
    ASSERT_FALSE(collection->Routines().empty());
    Progression().SetLevelIndex(7);
    Data::DataSourceHandler::Save(Progression());
    Engine::Prefs::SetInt("some.other.key", 3);

    DebugUtilityView* view = Open();
    Press(*view, "Clear Data (skip tutorials)");
    EXPECT_FALSE(Engine::Prefs::HasKey("some.other.key"));
    EXPECT_EQ(Progression().LevelIndex(), 0);
    for (const auto& routine : Game::Tutorial::TutorialRoutineCollection::Load()->Routines())
        EXPECT_TRUE(routine->Completed()) << routine->Identifier();
    EXPECT_EQ(Data::ProgressionData::FetchProgressionTagStatus<Data::Progression::PrivacyPolicyAccepted>(), Tag::Reached);
    EXPECT_EQ(Data::ProgressionData::FetchProgressionTagStatus<Data::Progression::FirstLaunch>(), Tag::Reached);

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

TEST_F(DebugUtilityViewTest, AThrowingButtonIsLoggedAndTheMenuGoesOn) {
    DebugUtilityView* view = Open();
    Press(*view, "Force Exception");
    EXPECT_TRUE(Engine::Log::Contains("test exception, please ignore.", Engine::LogLevel::Error));
    Press(*view, "Life Consume");
}

TEST_F(DebugUtilityViewTest, AProductionBuildHasNoMenu) {
    UseBuild(Build::BuildConfigIdentifier::Production);
    EXPECT_EQ(DebugUtilityView::Create(), nullptr);
    Step(2);
    EXPECT_EQ(DebugUtilityView::Open(), nullptr);
}

} // namespace
} // namespace Velmora::Tests
