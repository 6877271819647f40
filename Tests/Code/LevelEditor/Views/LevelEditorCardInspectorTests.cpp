/*
 * Drives the card inspector of the level editor end to end: cards are loaded and selected in a
 * live editor scene, then clicks, drags, keys and text are queued as input and frames are stepped
 * so that the editor reacts. Results are read back from the card's data record, the undo history
 * count and the controls of the open inspector. Input has no effect until a frame runs, so the
 * helpers step after queueing. Selecting a single card opens the inspector and clearing the
 * selection closes it, so pointers to the view and its drawers hold only while that selection
 * lasts.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Code/App/GameScenes.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/LevelEditor/LevelEditorApplication.h"
#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/LevelEditor/LevelEditorRack.h"
#include "Code/LevelEditor/LevelEditorScene.h"
#include "Code/LevelEditor/LevelEditorSelectableCardEntity.h"
#include "Code/LevelEditor/Undo/LevelEditorUndoHandler.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorCardBehaviourListPropertyDrawer.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorCardRankPropertyDrawer.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorCardSuitPropertyDrawer.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorIntPropertyDrawer.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorVector2PropertyDrawer.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Code/LevelEditor/LevelEditorSceneFixture.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::LevelEditor;
using namespace Velmora::Data::Card;
using Data::Card::CardRank;
using Data::Card::CardSuit;

// The editor scene with its views; cards are selected as a click would, and the inspector the selection
// opens is driven through the frame's real pointer, key and text input.
class LevelEditorCardInspectorTest : public LevelEditorSceneFixture {
protected:
    // The base fixture has to run first because the check reads the App it prepares. A fatal
    // failure here makes the test framework skip the test body, so the bodies can use App
    // unchecked.
    void SetUp() override {
        LevelEditorSceneFixture::SetUp();
        ASSERT_NE(App, nullptr);
    }
    // Casting to a reference throws std::bad_cast when card i is not a rank card, so a wrong index
    // fails loudly instead of yielding null.
    RankCardModel& RankModel(int i) { return dynamic_cast<RankCardModel&>(Card(i)->Model()); }
    // Clears the old selection before adding the new card, so that exactly one is selected.
    // Passing null leaves nothing selected, which the tests use to close the inspector. The frames
    // stepped afterwards let the view stack catch up before a caller looks at it.
    void SelectOnly(LevelEditorCard* card) {
        LevelEditorSelectableCardEntity::ClearSelection();
        if (card) card->SetSelected(true);
        Step(2);
    }
    // The view type of the out parameter picks which view is searched for. It starts as null, so a
    // closed inspector is reported as null.
    LevelEditorCardInspectorView* Inspector() {
        LevelEditorCardInspectorView* view = nullptr;
        UI::UIViewController::HasViewInStack(view);
        return view;
    }
    // Lists the field names in drawer order, so comparing the result also checks the order on
    // screen. Drawers whose handle no longer resolves are skipped, and with no inspector open the
    // list is empty.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        if (auto* view = Inspector())
            for (auto& d : view->Drawers())
                if (d.Get()) names.push_back(d.Get()->DataField()->Name);
        return names;
    }
    template <class D>
    D* Drawer(const std::string& field) {
        // Needs an open inspector, since the result of Inspector() is dereferenced unchecked. The
        // cast gives null when the field is drawn by another drawer type than D.
        return dynamic_cast<D*>(Inspector()->FetchDrawer(field));
    }
    // Converts the centre of the object's rectangle from local to screen space, the space queued
    // pointer events use. The object must have a RectTransform.
    static Engine::Vector2 CentreOf(Engine::SceneObject& o) {
        auto* rt = o.GetComponent<Engine::UI::RectTransform>();
        return rt->LocalToScreen(rt->GetRect().Center());
    }
    // Press and release are queued in separate frames, so the UI sees the button go down in one
    // frame and come up in the next.
    void Click(Engine::Vector2 screen) {
        Engine::Input::QueuePointer(Engine::PointerPhase::Began, screen, 0);
        Step(1);
        Engine::Input::QueuePointer(Engine::PointerPhase::Ended, screen, 0);
        Step(1);
    }
    // Key and text are queued for the same frame, as a real keystroke delivers both. Keys that
    // produce no character, such as Return, leave the text empty.
    void Press(const std::string& key, const std::string& text = {}) {
        Engine::Input::QueueKey(key, true);
        if (!text.empty()) Engine::Input::QueueText(text);
        Step(1);
        Engine::Input::QueueKey(key, false);
        Step(1);
    }
    // Clicks into the field, types the text and leaves the field with Return.
    void Type(Engine::UI::InputField* field, const std::string& text) {
        // A fatal assertion in a helper leaves the helper only; the calling test carries on and
        // its later expectations then fail as well.
        ASSERT_NE(field, nullptr);
        Click(CentreOf(field->Owner()));
        ASSERT_TRUE(field->IsFocused());
        // Eight presses clear an old value of up to eight characters; a longer one would leave a
        // remainder in front of the new text.
        for (int i = 0; i < 8; ++i) Press("Backspace");
        Engine::Input::QueueText(text);
        // The text gets a frame of its own, so it is in the field before Return ends the edit.
        Step(1);
        Press("Return");
    }
    int Undos() { return LevelEditorUndoHandler::Instance()->HistoryCount(); }
};

TEST_F(LevelEditorCardInspectorTest, ShowsTheRecordsFieldsInOrderAndTheRackLeavesOutPlacement) {
    auto shift = std::make_shared<RankShiftRankCardModel>();
    shift->SetShiftDirection(1);
    // Board indices follow the load order, so the cases below address these five cards as 0 to 4.
    Load({Rank(CardRank::Five), std::make_shared<WildCardModel>(), shift, std::make_shared<MegaCardModel>(),
          std::make_shared<ExtraCardModel>()},
         {Rank(CardRank::Two)});
    const std::vector<std::string> common{"m_Position", "m_Angle", "m_Index", "m_Health", "m_Behaviours"};
    // Copies the shared fields and appends the record's own, stating that the common ones come
    // first. For card 0 this gives the five common names, then m_Rank and m_Suit.
    auto with = [&](std::vector<std::string> own) {
        auto all = common;
        all.insert(all.end(), own.begin(), own.end());
        return all;
    };
    struct Case {
        int card;
        std::vector<std::string> fields;
        const char* title;
    };
    // A null title means the title is not checked for that card. In case 2 m_ShiftDirection is
    // expected ahead of m_Rank and m_Suit.
    for (const Case& c : {Case{0, with({"m_Rank", "m_Suit"}), "Card<RankCard>"}, Case{1, common, "Card<WildCard>"},
                          Case{2, with({"m_ShiftDirection", "m_Rank", "m_Suit"}), nullptr},
                          Case{3, with({"m_RankA", "m_SuitA", "m_RankB", "m_SuitB"}), nullptr},
                          Case{4, with({"m_CardCound"}), nullptr}}) {
        SCOPED_TRACE(c.card);
        SelectOnly(Card(c.card));
        ASSERT_NE(Inspector(), nullptr);
        EXPECT_EQ(Shown(), c.fields);
        if (c.title) EXPECT_EQ(Inspector()->Title()->Text(), c.title);
    }
    SelectOnly(Card(3));
    // Asks for the base drawer type, so the check concerns the object's name, built from value
    // type and field name, and not the concrete drawer class.
    EXPECT_EQ(Drawer<LevelEditorCardInspectorViewPropertyDrawer>("m_RankA")->Owner().Name(), "PropertyDrawer<CardRank>(m_RankA)");

    SelectOnly(App->Rack()->EditorCards().front());
    // Position, angle and index are absent here, while health and behaviours stay ahead of the
    // rank card's own fields.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"m_Health", "m_Behaviours", "m_Rank", "m_Suit"}));
    // Two cards selected, or none: no inspector.
    Card(0)->SetSelected(true);
    // The card was selected directly and not through SelectOnly, so the rack card is still
    // selected and the selection now holds two.
    Step(2);
    EXPECT_EQ(Inspector(), nullptr);
}

TEST_F(LevelEditorCardInspectorTest, NumberFieldsTakeOnlyNumbersAndEachEditIsOneUndoStep) {
    Load({Rank(CardRank::Five)});
    SelectOnly(Card(0));
    // Undo counts are compared with this baseline, so steps already in the history after loading
    // do not matter.
    const int start = Undos();

    // Text that is no number leaves the health at 1, adds no undo step and puts the old value back
    // into the field.
    Type(Drawer<LevelEditorCardInspectorIntPropertyDrawer>("m_Health")->InputValue(), "abc");
    EXPECT_EQ(Card(0)->Model().Health(), 1);
    EXPECT_EQ(Undos(), start);
    EXPECT_EQ(Drawer<LevelEditorCardInspectorIntPropertyDrawer>("m_Health")->InputValue()->Text(), "1");

    Type(Drawer<LevelEditorCardInspectorIntPropertyDrawer>("m_Health")->InputValue(), "2");
    EXPECT_EQ(Card(0)->Model().Health(), 2);
    EXPECT_EQ(Undos(), start + 1);

    // A vector applies the unchanged value when one component does not read, and records it.
    const Engine::Vector2 before = Card(0)->Model().Position();
    auto* position = Drawer<LevelEditorCardInspectorVector2PropertyDrawer>("m_Position");
    // Unlike the integer field above, this rejected text does add a step, so the count goes to
    // start + 2 although x keeps its value.
    Type(position->Input(0), "abc");
    EXPECT_EQ(Card(0)->Model().Position().x, before.x);
    EXPECT_EQ(Undos(), start + 2);
    Type(position->Input(1), "1.25");
    EXPECT_FLOAT_EQ(Card(0)->Model().Position().y, 1.25f);
    EXPECT_FLOAT_EQ(Card(0)->Owner().GetTransform().Position().y, 1.25f); // the card follows its record
    EXPECT_EQ(Undos(), start + 3);

    // Takes back the latest step, the y edit, so y returns from 1.25 to its loaded value.
    LevelEditorUndoHandler::Perform();
    Step(1);
    EXPECT_FLOAT_EQ(Card(0)->Model().Position().y, before.y);
    // The drawer pointer was fetched before the undo, so this also relies on the drawer being
    // refreshed in place and not rebuilt.
    EXPECT_EQ(position->Input(1)->Text(), "0"); // the open inspector follows the undo
}

TEST_F(LevelEditorCardInspectorTest, RankSuitAndBehaviourControlsEditTheRecordAndFollowUndo) {
    Load({Rank(CardRank::Five)});
    SelectOnly(Card(0));
    const int start = Undos();

    auto* dropdown = Drawer<LevelEditorCardInspectorCardRankPropertyDrawer>("m_Rank")->RankDropdown();
    EXPECT_EQ(dropdown->CaptionText(), "Five");
    // The list has to be expanded before one of its items can be clicked, hence two clicks for one
    // choice.
    Click(CentreOf(dropdown->Owner()));
    ASSERT_TRUE(dropdown->IsExpanded());
    Click(CentreOf(*dropdown->ListItem(11)));
    // Picking the item at index 11 turns the Five into a Queen and counts as one undo step;
    // opening the list adds none.
    EXPECT_EQ(RankModel(0).Rank(), CardRank::Queen);
    EXPECT_EQ(Undos(), start + 1);
    EXPECT_FALSE(dropdown->IsExpanded());
    LevelEditorUndoHandler::Perform();
    Step(1);
    EXPECT_EQ(dropdown->CaptionText(), "Five");
    // Performing an undo takes the step off the history, so the count is back at the baseline for
    // the suit checks.
    EXPECT_EQ(Undos(), start);

    auto* suits = Drawer<LevelEditorCardInspectorCardSuitPropertyDrawer>("m_Suit");
    Click(CentreOf(suits->ButtonFor(CardSuit::Hearts)->Owner())); // already current: nothing
    EXPECT_EQ(Undos(), start);
    // The card starts as Hearts, so Spades is a real change: the record, the highlighted button
    // and the undo count move together.
    Click(CentreOf(suits->ButtonFor(CardSuit::Spades)->Owner()));
    EXPECT_EQ(RankModel(0).Suit(), CardSuit::Spades);
    EXPECT_EQ(suits->ButtonCurrent(), suits->ButtonFor(CardSuit::Spades));
    EXPECT_EQ(Undos(), start + 1);

    auto* behaviours = Drawer<LevelEditorCardInspectorCardBehaviourListPropertyDrawer>("m_Behaviours");
    auto* faceUp = behaviours->ToggleFor(Data::Card::CardBehaviourType::FaceUp);
    Click(CentreOf(faceUp->Owner()));
    EXPECT_TRUE(faceUp->IsOn());
    EXPECT_TRUE(RankModel(0).HasBehaviour(Data::Card::CardBehaviourType::FaceUp));
    EXPECT_EQ(Undos(), start + 2);
    // Reverts the behaviour alone; the suit change is an older step and stays in the history.
    LevelEditorUndoHandler::Perform();
    Step(1);
    EXPECT_FALSE(faceUp->IsOn());
    EXPECT_FALSE(RankModel(0).HasBehaviour(Data::Card::CardBehaviourType::FaceUp));
}

TEST_F(LevelEditorCardInspectorTest, TypingInAFieldNeverEditsTheBoardWhereverThePointerIs) {
    Load({Rank(CardRank::Five)});
    SelectOnly(Card(0));
    auto* health = Drawer<LevelEditorCardInspectorIntPropertyDrawer>("m_Health")->InputValue();
    Click(CentreOf(health->Owner()));
    ASSERT_TRUE(health->IsFocused());
    // The pointer moves over the card while typing.
    const Engine::Vector3 over = Engine::Camera::Main()->WorldToScreenPoint(Card(0)->Owner().GetTransform().Position());
    // Puts the pointer over the selected card while the field keeps the focus, so a shortcut that
    // went by hover would hit the card.
    Engine::Input::QueuePointer(Engine::PointerPhase::Moved, {over.x, over.y}, 0);
    Step(1);
    // Traces the field from "1" to "7": Backspace empties it, x is refused, 7 is taken and q is
    // refused. Outside a field X removes the card and a digit changes its rank, so the card count
    // and the rank show whether a key leaked through.
    Press("Backspace");
    Press("X", "x");
    Press("7", "7");
    Press("Q", "q");
    // Fatal on purpose, because the lines below dereference card 0, which would be gone if X had
    // reached the board.
    ASSERT_EQ(App->Board()->CardCount(), 1);
    EXPECT_EQ(RankModel(0).Rank(), CardRank::Five);
    EXPECT_EQ(health->Text(), "7");
    Press("Return");
    EXPECT_EQ(Card(0)->Model().Health(), 7);
    // Escape leaves a field without deselecting the card behind it.
    Click(CentreOf(health->Owner()));
    Press("Escape");
    EXPECT_FALSE(health->IsFocused());
    EXPECT_TRUE(Card(0)->Selected());
    EXPECT_NE(Inspector(), nullptr);
    // Out of the field, the keys reach the card again.
    Press("9", "9");
    EXPECT_EQ(RankModel(0).Rank(), CardRank::Nine);
}

TEST_F(LevelEditorCardInspectorTest, TheRefreshHandlerIsAddedOnLoadAndRemovedOnUnload) {
    Load({Rank(CardRank::Five)}, {Rank(CardRank::Two), Rank(CardRank::Three)});
    LevelEditorCard* racked = App->Rack()->EditorCards().front();
    // Taken before selection, so it counts the handlers the card has without an inspector.
    const std::size_t listeners = racked->OnRefreshed.Count();
    SelectOnly(racked);
    ASSERT_NE(Inspector(), nullptr);
    EXPECT_EQ(racked->OnRefreshed.Count(), listeners + 1);
    // The rack's own handler still puts an edited card back in its raised place.
    const Engine::Vector3 place = racked->Owner().GetTransform().Position();
    Type(Drawer<LevelEditorCardInspectorIntPropertyDrawer>("m_Health")->InputValue(), "2");
    EXPECT_EQ(racked->Model().Health(), 2);
    EXPECT_EQ(racked->Owner().GetTransform().Position(), place);
    // Closes and reopens the inspector three times. A handler left behind on each close would
    // bring the count to listeners + 4 instead of listeners + 1.
    for (int i = 0; i < 3; ++i) {
        SelectOnly(nullptr);
        SelectOnly(racked);
    }
    EXPECT_EQ(racked->OnRefreshed.Count(), listeners + 1);
    SelectOnly(nullptr);
    EXPECT_EQ(Inspector(), nullptr);
    EXPECT_EQ(racked->OnRefreshed.Count(), listeners);
}

TEST_F(LevelEditorCardInspectorTest, ThePanelOpensWhereItWasLeft) {
    Load({Rank(CardRank::Five), Rank(CardRank::Six)});
    SelectOnly(Card(0));
    Engine::SceneObject* header = Inspector()->Panel()->Owner().FindChild("Header");
    ASSERT_NE(header, nullptr);
    // The drag starts on the header, and both the pointer path and the expected panel position are
    // offsets from values read before it moves.
    const Engine::Vector2 from = CentreOf(*header);
    const Engine::Vector2 before = Inspector()->PanelScreenPosition();
    Engine::Input::QueuePointer(Engine::PointerPhase::Began, from, 0);
    Step(1);
    // Moves in four steps of 20 left and 30 down the y axis, ending at an offset of (-80, -120),
    // the same point where the pointer is released.
    for (int i = 1; i <= 4; ++i) {
        Engine::Input::QueuePointer(Engine::PointerPhase::Moved, {from.x - 20.0f * i, from.y - 30.0f * i}, 0);
        Step(1);
    }
    Engine::Input::QueuePointer(Engine::PointerPhase::Ended, {from.x - 80, from.y - 120}, 0);
    Step(1);
    const Engine::Vector2 moved = Inspector()->PanelScreenPosition();
    EXPECT_NEAR(moved.x, before.x - 80, 1.0f);
    EXPECT_NEAR(moved.y, before.y - 120, 1.0f);

    // Clearing the selection first closes the view, so the position has to outlive it and apply to
    // the inspector of a different card.
    SelectOnly(nullptr);
    SelectOnly(Card(1));
    ASSERT_NE(Inspector(), nullptr);
    EXPECT_NEAR(Inspector()->PanelScreenPosition().x, moved.x, 1.0f);
    EXPECT_NEAR(Inspector()->PanelScreenPosition().y, moved.y, 1.0f);
}

// A saved level shares its records with the editor's cards. Whichever way the inspected card leaves the
// board (another level loaded, X, an undo of its creation), the inspector goes with it, so no control is
// left that writes into the record the saved level still holds.
TEST_F(LevelEditorCardInspectorTest, TheInspectorClosesWithItsCardAndNoSavedLevelChanges) {
    for (const std::string way : {"Load", "X", "Undo"}) {
        SCOPED_TRACE(way);
        Load({});
        // Created through the application and not loaded, so that the creation is a step on the
        // undo history. The "Undo" pass relies on it still being the latest step when Perform
        // runs.
        auto* queen = LevelEditorApplication::CreateCard<Game::RankCard>({0, 0, 0}, Rank(CardRank::Queen), App->Board());
        ASSERT_NE(queen, nullptr);
        Step(1);
        App->SaveLevel();
        // Holding the shared pointer keeps the saved level alive after another level is loaded, so
        // its record can still be read at the end.
        std::shared_ptr<Data::LevelDataObject> saved = App->LevelTarget();
        ASSERT_EQ(saved->BoardCards().size(), 1u);
        SelectOnly(Card(0));
        ASSERT_NE(Inspector(), nullptr);
        // A handle and not a raw pointer, because the drawer is expected to be destroyed below;
        // Get() then yields null where a raw pointer would dangle.
        Engine::Handle<LevelEditorCardInspectorCardSuitPropertyDrawer> suits(
            Drawer<LevelEditorCardInspectorCardSuitPropertyDrawer>("m_Suit"));

        if (way == "Load") Load({Rank(CardRank::Two)});
        else if (way == "X") Press("X");
        else LevelEditorUndoHandler::Perform();
        Step(2);

        EXPECT_EQ(Inspector(), nullptr);
        // Were a control still there, a click on it would write the saved record.
        if (auto* drawer = suits.Get())
            if (auto* spades = drawer->ButtonFor(CardSuit::Spades)) Click(CentreOf(spades->Owner()));
        // The record was saved as the Queen of Hearts, so a click on Spades that still took effect
        // would show up as a changed suit.
        const auto& record = dynamic_cast<const RankCardModel&>(*saved->BoardCards().front());
        EXPECT_EQ(record.Suit(), CardSuit::Hearts);
        EXPECT_EQ(record.Rank(), CardRank::Queen);
        // Leaves no selection behind for the next pass of the loop.
        LevelEditorSelectableCardEntity::ClearSelection();
        Step(1);
    }
}

TEST_F(LevelEditorCardInspectorTest, AnInspectorWithoutACardIsRefused) {
    EXPECT_THROW(
        {
            try {
                // The view model is default constructed and so carries no card, the case the view
                // has to refuse.
                UI::UIViewController::CreateView<LevelEditorCardInspectorView>(CardInspectorViewModel{});
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "LevelEditorCardInspectorView was created without valid LevelEditorCard target; closing view");
                // Rethrown so that the outer check sees the exception too: the inner handler
                // verifies the message, the outer one the type and that something was thrown at
                // all.
                throw;
            }
        },
        std::runtime_error);
    // A frame passes before the check, so that a view still waiting to close has left the stack.
    Step(1);
    EXPECT_EQ(Inspector(), nullptr);
}

} // namespace
} // namespace Velmora::Tests
