/*
 * Drives the level editor's views in a running editor scene and checks what arrives on the board,
 * in the rack, in the undo history and in the level object. The fixture looks views up in the view
 * controller's stack, builds small levels of rank cards and turns clicks and typing into queued
 * engine input, which takes effect only when frames are stepped. A typical test loads a level
 * through App, works a button, slider, field or dropdown, then compares the shown text with the
 * level's data. Slider values are set directly, and some results are read without a step, which
 * pins them to the call itself.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Code/App/GameScenes.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Level/StreakRewardAssets.h"
#include "Code/LevelEditor/LevelEditorApplication.h"
#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/LevelEditor/LevelEditorLevelDataUtility.h"
#include "Code/LevelEditor/LevelEditorRack.h"
#include "Code/LevelEditor/LevelEditorScene.h"
#include "Code/LevelEditor/LevelEditorSelectableCardEntity.h"
#include "Code/LevelEditor/Undo/LevelEditorUndoHandler.h"
#include "Code/LevelEditor/Views/LevelEditorContextMenus.h"
#include "Code/LevelEditor/Views/LevelEditorLevelSetupView.h"
#include "Code/LevelEditor/Views/LevelEditorLevelSetupViewMenu.h"
#include "Code/LevelEditor/Views/LevelEditorLevelSetupView_Components/LevelEditorLevelSetupViewStreakCollection.h"
#include "Code/LevelEditor/Views/LevelEditorLoadLevelView.h"
#include "Code/LevelEditor/Views/LevelEditorView.h"
#include "Code/LevelEditor/Views/LevelEditorView_Components/LevelEditorViewCardCounterPanel.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Backend/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Tests/Code/LevelEditor/LevelEditorSceneFixture.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::LevelEditor;
using namespace Velmora::Data::Card;
using Data::Card::CardRank;
using Data::Card::CardSuit;

// The editor scene as it starts, with its main view; the views are pressed and typed into through the
// frame's real pointer and text input.
class LevelEditorViewsTest : public LevelEditorSceneFixture {
protected:
    // The base fixture starts the scene and has to run first, since App and the main view come
    // from it. A failed assertion here keeps the test body from running, so tests can use both
    // without checking again.
    void SetUp() override {
        LevelEditorSceneFixture::SetUp();
        ASSERT_NE(App, nullptr);
        ASSERT_NE(Main(), nullptr);
    }
    // Finds the open view of type T, or null when there is none. The lookup's return value is
    // ignored, so the pointer starts as null to cover a miss. A view that is still in the stack
    // but already closing also counts as not open.
    template <class T>
    static T* Open() {
        T* view = nullptr;
        UI::UIViewController::HasViewInStack(view);
        return view && !view->Closing() ? view : nullptr;
    }
    static LevelEditorView* Main() { return Open<LevelEditorView>(); }
    // Makes a Hearts card at height 0; the suit is fixed because these tests look at counts,
    // positions and order rather than at faces.
    static std::shared_ptr<RankCardModel> Rank(CardRank rank, float x = 0) {
        auto model = std::make_shared<RankCardModel>(Data::Card::CardFace::From(CardSuit::Hearts, rank));
        model->SetPosition({x, 0});
        return model;
    }
    // Builds a level with the given numbers of Twos on the board and Threes in the rack. Board
    // cards start at x = -3 and stand 0.6 apart, so ten of them end at -3 + 0.6 * 9 = 2.4. Rack
    // cards are all left at x = 0. Either count may be 0, which gives an empty list.
    std::shared_ptr<Data::LevelDataObject> LevelOf(int board, int rack) {
        Data::LevelDataObject::CardModelList b, r;
        for (int i = 0; i < board; ++i) b.push_back(Rank(CardRank::Two, -3.0f + 0.6f * i));
        for (int i = 0; i < rack; ++i) r.push_back(Rank(CardRank::Three));
        auto level = Data::LevelDataObject::Create(b, r);
        level->SetName("Test level");
        return level;
    }
    // Gives the screen point at the middle of an object's rectangle, the space the pointer input
    // is queued in. The object must have a RectTransform, as the result of the lookup is used
    // unchecked.
    static Engine::Vector2 CentreOf(Engine::SceneObject& o) {
        auto* rt = o.GetComponent<Engine::UI::RectTransform>();
        return rt->LocalToScreen(rt->GetRect().Center());
    }
    // Presses and releases in separate frames, so that the interface handles the press before it
    // sees the release. The point is taken once, before the press, so the release lands on the
    // same spot even if the target moves in between.
    void Click(Engine::SceneObject& target) {
        const Engine::Vector2 at = CentreOf(target);
        Engine::Input::QueuePointer(Engine::PointerPhase::Began, at, 0);
        Step(1);
        Engine::Input::QueuePointer(Engine::PointerPhase::Ended, at, 0);
        Step(1);
    }
    // Looks the button up in the main view at each call, so no pointer is kept across frames. The
    // assertion leaves only this helper; a test goes on after a missing button, with the failure
    // recorded.
    void ClickButton(const std::string& name) {
        Engine::UI::Button* button = Main()->ButtonByName(name);
        ASSERT_NE(button, nullptr) << name;
        Click(button->Owner());
    }
    // Replaces a field's text as a user would: a click gives it focus, backspaces empty it, the
    // text arrives in one piece and Return commits it. Each stage gets its own frame so that they
    // are handled in this order. An empty text leaves the field cleared and still commits.
    void Type(Engine::UI::InputField* field, const std::string& text) {
        ASSERT_NE(field, nullptr);
        Click(field->Owner());
        // Eight presses empty a field of up to eight characters, which just covers the filter text
        // "lEVEL 01"; a longer old text would need more. Presses beyond the text's length meet an
        // empty field.
        for (int i = 0; i < 8; ++i) {
            Engine::Input::QueueKey("Backspace", true);
            Step(1);
            Engine::Input::QueueKey("Backspace", false);
        }
        Engine::Input::QueueText(text);
        Step(1);
        Engine::Input::QueueKey("Return", true);
        Step(1);
        Engine::Input::QueueKey("Return", false);
        Step(1);
    }
    // Counts the cards that are switched on, which can be fewer than CardCount because the preview
    // switches cards off without removing them.
    int ActiveBoardCards() {
        int n = 0;
        for (auto* card : App->Board()->EditorCards()) n += card->Owner().ActiveSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(LevelEditorViewsTest, TheToolbarWaitsForALevelAndLoadSelectedNeverAnswers) {
    // The scene's own main view is unloaded and the level target cleared before a new view opens,
    // so the new one is set up with no level at all.
    UI::UIViewController::UnloadViewImmediate(Main());
    Step(1);
    App->SetLevelTarget(nullptr);
    LevelEditorView* view = LevelEditorView::Open(App->Board(), App->Rack());
    auto interactable = [&](const char* name) { return view->ButtonByName(name)->Interactable(); };
    for (const char* name : {"ButtonClearLevel", "ButtonSaveLevel", "ButtonPlayLevel", "ButtonLoadSelectedLevel"})
        EXPECT_FALSE(interactable(name)) << name;
    EXPECT_FALSE(view->LevelInfoPanel()->Owner().ActiveSelf());
    // No frame is stepped after loading, so the buttons and the info panel have to change within
    // the LoadLevel call.
    App->LoadLevel(LevelOf(2, 1));
    for (const char* name : {"ButtonClearLevel", "ButtonSaveLevel", "ButtonPlayLevel"}) EXPECT_TRUE(interactable(name)) << name;
    EXPECT_FALSE(interactable("ButtonLoadSelectedLevel"));
    EXPECT_TRUE(view->LevelInfoPanel()->Owner().ActiveSelf());
    EXPECT_EQ(view->LevelInfoNameLabel()->Text(), "Test level");
}

TEST_F(LevelEditorViewsTest, ButtonsReachTheEditorAndTheTypeIsWrittenAtOnce) {
    auto level = LevelOf(2, 1);
    App->LoadLevel(level);
    Step(1);
    // Read after the level is loaded, so the later comparisons count only what the button clicks
    // add.
    const int undos = LevelEditorUndoHandler::Instance()->HistoryCount();
    ClickButton("ButtonCreateRankCard");
    ASSERT_EQ(App->Board()->CardCount(), 3);
    // The level brought two cards, at indices 0 and 1, so the created one is at index 2.
    auto& created = App->Board()->FetchCardAtIndex(2)->Model();
    EXPECT_EQ(created.Behaviours(), (std::vector<Data::Card::CardBehaviourType>{Data::Card::CardBehaviourType::Random}));
    EXPECT_EQ(LevelEditorUndoHandler::Instance()->HistoryCount(), undos + 1);
    EXPECT_EQ(Main()->CounterPanel()->BoardLabel()->Text(), "[Board] = 3");

    ClickButton("ButtonRackDeposit"); // placed in the rack's next slot, not undoable
    ASSERT_EQ(App->Rack()->CardCount(), 2);
    EXPECT_EQ(App->Rack()->EditorCards().back()->Owner().GetTransform().Position().x, App->Rack()->RackPosition(1).x);
    EXPECT_EQ(LevelEditorUndoHandler::Instance()->HistoryCount(), undos + 1);
    EXPECT_EQ(Main()->CounterPanel()->RackLabel()->Text(), "  [Rack] = 2");

    ClickButton("ButtonSaveLevel");
    // The level object receives the edited cards on saving: two loaded and one created on the
    // board, one loaded and one deposited in the rack.
    EXPECT_EQ(level->BoardCards().size(), 3u);
    EXPECT_EQ(level->RackedCards().size(), 2u);

    auto* dropdown = Main()->LevelTypeDropdown();
    Click(dropdown->Owner());
    ASSERT_TRUE(dropdown->IsExpanded());
    // Choosing an entry changes the level's type directly, with no further press of the save
    // button.
    Click(*dropdown->ListItem(1));
    EXPECT_EQ(level->LevelType(), Data::LevelType::SideScrolling);

    ClickButton("ButtonClearLevel");
    EXPECT_EQ(App->Board()->CardCount(), 0);
    EXPECT_EQ(Main()->CounterPanel()->BoardLabel()->Text(), "[Board] = 0");
    EXPECT_EQ(Main()->CounterPanel()->RackLabel()->Text(), "  [Rack] = 0");
    // With no card left on the board or in the rack, the deck counter is back at the full 52.
    EXPECT_EQ(Main()->CounterPanel()->DeckLabel()->Text(), "  [Deck] = 52");
}

TEST_F(LevelEditorViewsTest, TheLastRackCardsRemovalShowsZero) {
    App->LoadLevel(LevelOf(1, 1));
    Step(1);
    EXPECT_EQ(Main()->CounterPanel()->RackLabel()->Text(), "  [Rack] = 1");
    // Taking the only rack card away must still refresh the counter; otherwise the label would
    // keep showing 1 for an empty rack.
    App->Rack()->Remove(App->Rack()->EditorCards().front()->RuntimeCard());
    Step(1);
    EXPECT_EQ(Main()->CounterPanel()->RackLabel()->Text(), "  [Rack] = 0");
}

TEST_F(LevelEditorViewsTest, ThePreviewShowsTheBoardUpToTheSlidersCard) {
    auto level = LevelOf(10, 0);
    App->LoadLevel(level);
    Step(1);
    auto* slider = Main()->ClearIndexSlider();
    EXPECT_TRUE(slider->Interactable());
    // The slider's range follows the number of board cards, and it starts at the top, with the
    // whole board showing.
    EXPECT_EQ(slider->MaxValue(), 10);
    EXPECT_EQ(slider->Value(), 10);
    // The value is a count of cards from the front: 4 shows indices 0 to 3 and hides 4 to 9.
    slider->SetValue(4);
    EXPECT_EQ(ActiveBoardCards(), 4);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(App->Board()->FetchCardAtIndex(i)->Owner().ActiveSelf(), i < 4) << i;
    App->SaveLevel(); // hidden cards stay on the board and are saved
    EXPECT_EQ(level->BoardCards().size(), 10u);
    slider->SetValue(10);
    EXPECT_EQ(ActiveBoardCards(), 10);
    // An empty level leaves the slider off.
    App->LoadLevel(LevelOf(0, 0));
    EXPECT_FALSE(slider->Interactable());
}

TEST_F(LevelEditorViewsTest, TheSettingsPopupWritesAdvantagesAndThresholdsIntoTheLevel) {
    auto level = LevelOf(1, 0);
    LevelEditorLevelDataUtility::SetRackAdvantage(*level, 0.25f);
    LevelEditorLevelDataUtility::SetStarThresholds(*level, {400, 900, 1500});
    App->LoadLevel(level);
    ClickButton("ButtonLevelSettings");
    auto* setup = Open<LevelEditorLevelSetupView>();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->RackAdvantageValueLabel()->Text(), "25%");
    EXPECT_EQ(setup->BoardAdvantageValueLabel()->Text(), "0%");
    // The label cuts the percentage instead of rounding it: 0.129 is 12.9 percent and shows as
    // 12%, while the level keeps the full 0.129.
    setup->RackAdvantageSlider()->SetValue(0.129f);
    EXPECT_EQ(setup->RackAdvantageValueLabel()->Text(), "12%");
    EXPECT_FLOAT_EQ(level->RackAdvantage(), 0.129f);

    // Threshold fields are numbered from 1, so 2 is the middle one, index 1 in the level's list.
    EXPECT_EQ(setup->StarThresholdInput(2)->Text(), "900");
    // The new value goes in as typed, even though 2000 is above the third threshold's 1500.
    Type(setup->StarThresholdInput(2), "2000");
    EXPECT_EQ(level->StarThresholds(), (std::vector<int>{400, 2000, 1500}));
    // Text that is not a number leaves the level as it was, and the field goes back to the stored
    // value.
    Type(setup->StarThresholdInput(3), "abc");
    EXPECT_EQ(level->StarThresholds(), (std::vector<int>{400, 2000, 1500}));
    EXPECT_EQ(setup->StarThresholdInput(3)->Text(), "1500");
}

TEST_F(LevelEditorViewsTest, StreakListsAreWrittenBackWhenAnEntryIsRemoved) {
    const auto& assets = Data::StreakRewardAssets::All();
    // Four rewards are needed: three for the primary list and one for the cycled list.
    ASSERT_GE(assets.size(), 4u);
    auto level = LevelOf(1, 0);
    LevelEditorLevelDataUtility::SetStreakInput(*level, {assets[0].Reward, assets[1].Reward, assets[2].Reward}, {assets[3].Reward});
    App->LoadLevel(level);
    auto* setup = LevelEditorLevelSetupView::Open(level);
    Step(1);
    auto* primary = setup->StreakCollectionPrimary();
    ASSERT_EQ(primary->Entries().size(), 3u);
    EXPECT_EQ(primary->Entries()[0]->Label()->Text(), assets[0].Name);
    EXPECT_EQ(primary->Entries()[0]->Owner().Name(), std::string("StreakEntry<") + assets[0].Reward->TypeName() + ">");
    // Removing the first of three entries must keep the other two in order and leave the cycled
    // list untouched, although both lists sit in the same streak input.
    Click(primary->Entries()[0]->RemoveButton()->Owner());
    const auto& input = level->StreakCyclerInput();
    ASSERT_EQ(input.PrimaryRewards().size(), 2u);
    EXPECT_EQ(input.PrimaryRewards()[0], assets[1].Reward);
    EXPECT_EQ(input.PrimaryRewards()[1], assets[2].Reward);
    ASSERT_EQ(input.CycledRewards().size(), 1u);
    EXPECT_EQ(input.CycledRewards()[0], assets[3].Reward);
    // The new-entry button stays last among the entries.
    EXPECT_EQ(primary->Owner().Children().back(), &primary->NewEntryButton()->Owner());

    // The new-entry button offers every packaged reward; choosing one adds it and writes the level.
    Click(setup->StreakCollectionCycled()->NewEntryButton()->Owner());
    LevelEditorViewContextMenu* menu = LevelEditorContextMenus::Current();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Items().size(), assets.size());
    // Item 0 stands for assets[0], and the choice is added at the end, behind assets[3], which was
    // there already.
    EXPECT_TRUE(menu->Choose(0));
    Step(1);
    ASSERT_EQ(level->StreakCyclerInput().CycledRewards().size(), 2u);
    EXPECT_EQ(level->StreakCyclerInput().CycledRewards()[1], assets[0].Reward);
    EXPECT_EQ(LevelEditorContextMenus::Current(), nullptr);
    EXPECT_TRUE(LevelEditorContextMenus::Blocked()); // no right-click menu over the popup

    setup->CloseImmediate();
    EXPECT_FALSE(LevelEditorContextMenus::Blocked());
    Step(1);
    // Once the setup view is closed, opening the entry menu ends in an exception rather than a
    // null result.
    EXPECT_THROW(LevelEditorLevelSetupViewMenu::Open(*primary), std::runtime_error);
}

TEST_F(LevelEditorViewsTest, ANewLevelOpensWithTwoEmptyStreakLists) {
    App->LoadLevel(LevelEditorLevelDataUtility::CreateDefault());
    // Opens on App's own target, so the check covers the default level as the editor holds it
    // after loading.
    auto* setup = LevelEditorLevelSetupView::Open(App->LevelTarget());
    EXPECT_TRUE(setup->StreakCollectionPrimary()->Rewards().empty());
    EXPECT_TRUE(setup->StreakCollectionCycled()->Rewards().empty());
}

TEST_F(LevelEditorViewsTest, LevelNamesAreCutAtThirtyCharacters) {
    struct Case {
        std::string name, shown;
    };
    const std::string thirty(30, 'a');
    // Dots appear from thirty characters on, so a name of exactly thirty keeps all its letters and
    // still gets them, while one of twenty-nine is shown unchanged.
    for (const Case& c : {Case{"Level 08", "Level 08"}, Case{std::string(35, 'b'), std::string(30, 'b') + "..."},
                          Case{thirty, thirty + "..."}, Case{std::string(29, 'c'), std::string(29, 'c')}, Case{"", ""}}) {
        EXPECT_EQ(LevelEditorLoadLevelView::ButtonText(c.name), c.shown) << c.name;
    }
}

TEST_F(LevelEditorViewsTest, TheLoadPopupFiltersInAnyCaseAndLoadsTheChosenLevel) {
    ClickButton("ButtonLoadLevel");
    auto* load = Open<LevelEditorLoadLevelView>();
    ASSERT_NE(load, nullptr);
    const auto levels = App->LoadableLevels();
    // The test picks levels[11] further down, so at least twelve levels must be loadable.
    ASSERT_GE(levels.size(), 12u);
    ASSERT_EQ(load->LevelButtons().size(), levels.size());
    Type(load->FilterInput(), "lEVEL 01");
    std::vector<std::string> expected;
    // The expected names are found with an exact-case search, in the order of LoadableLevels, so
    // the popup has to match across case and also keep that order.
    for (const auto& level : levels)
        if (level->Name().find("Level 01") != std::string::npos) expected.push_back(level->Name());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(load->ShownLabels(), expected);
    Type(load->FilterInput(), "");
    EXPECT_EQ(load->ShownLabels().size(), levels.size());

    Type(load->FilterInput(), levels[11]->Name());
    Engine::UI::Button* chosen = nullptr;
    // The typed name works as a filter and may match more than one level, so the button is picked
    // by its exact label.
    for (const auto& entry : load->LevelButtons())
        if (entry.Label.Get()->Text() == levels[11]->Name()) chosen = entry.Button.Get();
    ASSERT_NE(chosen, nullptr);
    Click(chosen->Owner());
    EXPECT_EQ(App->LevelTarget(), levels[11]);
    EXPECT_EQ(App->Board()->CardCount(), static_cast<int>(levels[11]->BoardCards().size()));
    Step(30);
    // Open gives null for a closing view as well as for a missing one, so this shows that the
    // popup has at least begun to close within thirty frames.
    EXPECT_EQ(Open<LevelEditorLoadLevelView>(), nullptr);
}

} // namespace
} // namespace Velmora::Tests
