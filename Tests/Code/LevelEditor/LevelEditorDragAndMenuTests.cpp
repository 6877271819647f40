/*
 * Exercises dragging, snapping, turning, context menus, rack moves and undo in a running editor
 * scene, and the playback of a skeleton animation on a release of Space. The editor fixture loads
 * a known level, and its helpers turn world points into screen points, queue input and step one
 * frame per event. Some tests use that whole input path, while others call an input component's
 * begin, step and end methods directly to control the exact points. Outcomes are read from
 * transforms, models and the undo count, so what is shown and what is stored are both checked. The
 * playback fixture builds a small rig without the editor, and the last test runs the same playback
 * inside the editor scene.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Code/App/GameScenes.h"
#include "Code/Data/Card/LockCardModel.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView.h"
#include "Code/LevelEditor/Input/LevelEditorCardEntityBoardInput.h"
#include "Code/LevelEditor/Input/LevelEditorCardEntityRackInput.h"
#include "Code/LevelEditor/Input/LevelEditorInputHandler.h"
#include "Code/LevelEditor/LevelEditorApplication.h"
#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/LevelEditor/LevelEditorRack.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Game/Card/Special/RankShiftBehaviour.h"
#include "Code/LevelEditor/LevelEditorScene.h"
#include "Code/LevelEditor/LevelEditorSelectableCardEntity.h"
#include "Code/LevelEditor/Rendering/LevelEditorBoardBoundsRenderer.h"
#include "Code/LevelEditor/Undo/LevelEditorUndoHandler.h"
#include "Code/LevelEditor/Views/LevelEditorContextMenus.h"
#include "Code/LevelEditor/Views/LevelEditorView.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Core/TypeName.h"
#include "Engine/UI/Slider.h"
#include "Code/Restoration/SkeletalTrackPlayback.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputModule.h"
#include "Tests/Code/LevelEditor/LevelEditorSceneFixture.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::LevelEditor;
using Data::Card::CardModel;
using Data::Card::CardRank;
using Data::Card::CardSuit;

// Keeps the button of each mouse-down it receives, in order, so a test can tell whether presses
// still reach listeners while menus are blocked.
class MouseDownRecorder : public Engine::Component, public IMouseDownListener {
public:
    std::vector<int> Buttons;
    void OnMouseDown(int button, Engine::Vector2) override { Buttons.push_back(button); }
};

// The editor scene with three board cards in a row at y = 1 and four rack cards, worked through the frame's
// real pointer and keys.
class LevelEditorDragTest : public LevelEditorSceneFixture {
protected:
    // Replaces the level with a fixed one, so tests can rely on indexes: board cards 0 to 2 run
    // from left to right at x -2.5, 0 and 2.5, and rack cards 0 to 3 are Ace to Four.
    void SetUp() override {
        LevelEditorSceneFixture::SetUp();
        ASSERT_NE(App, nullptr);
        Data::LevelDataObject::CardModelList board, rack;
        for (float x : {-2.5f, 0.0f, 2.5f}) {
            auto record = Rank(CardRank::Seven);
            record->SetPosition({x, 1});
            board.push_back(record);
        }
        for (CardRank r : {CardRank::Ace, CardRank::Two, CardRank::Three, CardRank::Four}) rack.push_back(Rank(r));
        App->LoadLevel(Data::LevelDataObject::Create(board, rack));
        // Two frames pass before a test reads positions or sends input.
        Step(2);
    }
    // Input is reset first, because a test that stops at a failed assertion can leave a key or
    // button down, which would carry over into the next test.
    void TearDown() override {
        Engine::Input::Reset();
        LevelEditorSceneFixture::TearDown();
    }
    // The index is not checked, so it must be below the rack's card count. A card's index changes
    // when it is moved, so tests that move one keep the pointer.
    LevelEditorCard* RackCard(int i) { return App->Rack()->EditorCards()[static_cast<size_t>(i)]; }
    LevelEditorCardEntityBoardInput* Input(int i) { return Card(i)->Owner().GetComponent<LevelEditorCardEntityBoardInput>(); }
    // Reads the transform, which is where the card is shown. The model's position is compared
    // separately where a test has to prove that the move was stored.
    Engine::Vector3 Pos(int i) { return Card(i)->Owner().GetTransform().Position(); }
    // Queued pointer events take screen coordinates while the tests think in world units, so this
    // needs a main camera in the scene.
    static Engine::Vector2 Screen(float x, float y) {
        Engine::Vector3 s = Engine::Camera::Main()->WorldToScreenPoint({x, y, 0});
        return {s.x, s.y};
    }
    // Each event gets its own frame, so a press, its moves and its release are handled one after
    // another. Button 0 is left and 1 is right.
    void Pointer(Engine::PointerPhase phase, float x, float y, int button = 0) {
        Engine::Input::QueuePointer(phase, Screen(x, y), button);
        Step(1);
    }
    void RightClick(float x, float y) {
        Pointer(Engine::PointerPhase::Began, x, y, 1);
        Pointer(Engine::PointerPhase::Ended, x, y, 1);
    }
    // A left-button drag in small steps, as a hand would make it.
    void Drag(float x0, float y0, float x1, float y1) {
        Pointer(Engine::PointerPhase::Began, x0, y0);
        // Each move covers an eighth of the way. The last one, with i at 8, already stands on the
        // end point, so the release adds no further movement.
        for (int i = 1; i <= 8; ++i)
            Pointer(Engine::PointerPhase::Moved, x0 + (x1 - x0) * i / 8.0f, y0 + (y1 - y0) * i / 8.0f);
        Pointer(Engine::PointerPhase::Ended, x1, y1);
    }
    // Leaves the key as told, so a modifier stays held over the following calls until the test
    // sends the matching release.
    void Key(const std::string& key, bool down) {
        Engine::Input::QueueKey(key, down);
        Step(1);
    }
    int Undos() { return LevelEditorUndoHandler::Instance()->HistoryCount(); }
    // Titles come in menu order. The list is empty when no menu is open, and an item whose handle
    // no longer resolves is left out.
    std::vector<std::string> Titles() {
        std::vector<std::string> out;
        if (auto* menu = LevelEditorContextMenus::Current())
            for (auto& item : menu->Items())
                if (auto* r = item.Get()) out.push_back(r->Item().Title);
        return out;
    }
};

TEST_F(LevelEditorDragTest, DraggingASelectedCardMovesTheSelectionAsOneUndoStepAnUnselectedOneMovesAlone) {
    Card(0)->SetSelected(true);
    Card(1)->SetSelected(true);
    // These are copies taken before the drag, so they serve as the reference for the moves and for
    // the undo.
    const Engine::Vector3 a = Pos(0), b = Pos(1), c = Pos(2);
    const int undos = Undos();
    Drag(a.x, a.y, a.x + 1, a.y - 0.5f);
    EXPECT_NEAR(Pos(0).x - a.x, 1, 0.05f);
    // Cards 0 and 1 started 2.5 apart and must still be 2.5 apart, since the selection moves by
    // one shared offset.
    EXPECT_NEAR(Pos(1).x - Pos(0).x, b.x - a.x, 1e-4f); // rigidly
    EXPECT_NEAR(Pos(1).y - Pos(0).y, b.y - a.y, 1e-4f);
    // The dragged companion's model must match its transform, or the move would be visible but not
    // stored.
    EXPECT_NEAR(Card(1)->Model().Position().x, Pos(1).x, 1e-4f);
    EXPECT_FLOAT_EQ(Pos(2).x, c.x);
    EXPECT_EQ(Undos(), undos + 1);
    EXPECT_TRUE(Card(0)->Selected()); // a drag is no click
    // One undo has to bring both cards back, which shows that the group move was stored as a
    // single step.
    LevelEditorUndoHandler::Perform();
    EXPECT_NEAR(Card(0)->Model().Position().x, a.x, 1e-4f);
    EXPECT_NEAR(Card(1)->Model().Position().x, b.x, 1e-4f);

    // Cards 0 and 1 are still selected here, yet gripping the unselected card 2 must leave them
    // where they are.
    Drag(c.x, c.y, c.x, c.y - 1);
    EXPECT_NEAR(Pos(2).y, c.y - 1, 0.05f);
    EXPECT_NEAR(Card(0)->Model().Position().x, a.x, 1e-4f);
    // The undo took the first drag's step off the history, so this second drag brings the count
    // back to one above the start.
    EXPECT_EQ(Undos(), undos + 1); // the unselected card alone
}

TEST_F(LevelEditorDragTest, AltPutsADraggedCardOnTheGridTruncatingTowardsZero) {
    // Both signs are needed to tell truncating from rounding down: -0.07 rises to -0.05 while 0.12
    // falls to 0.10.
    EXPECT_FLOAT_EQ(LevelEditorCardEntityBoardInput::GridValue(-0.07f), -0.05f);
    EXPECT_FLOAT_EQ(LevelEditorCardEntityBoardInput::GridValue(0.12f), 0.10f);
    LevelEditorCardEntityBoardInput* input = Input(1);
    const Engine::Vector3 p = Pos(1);
    Key("Left Alt", true);
    // The card is gripped at its own position, so the points given to the steps can be compared
    // directly with where the card ends up.
    input->BeginCardDrag({p.x, p.y});
    input->StepCardDrag({-0.07f, 0.12f}, {-10, 10});
    EXPECT_NEAR(Card(1)->Model().Position().x, -0.05f, 1e-5f);
    EXPECT_NEAR(Card(1)->Model().Position().y, 0.10f, 1e-5f);
    Key("Left Alt", false);
    // The pointer is at the same point as before. Without Alt the card takes the raw -0.07 and not
    // the grid value.
    input->StepCardDrag({-0.07f, 0.12f}, {-1, 0});
    EXPECT_NEAR(Card(1)->Model().Position().x, -0.07f, 1e-5f); // free again
    input->EndCardDrag();
}

TEST_F(LevelEditorDragTest, ControlSnapsAnEdgeMidPointOntoACornerAndHoldsItUntilPulledAway) {
    LevelEditorCardEntityBoardInput* input = Input(1);
    // Card 1's top-edge mid-point, relative to the card, and card 2's bottom-left corner.
    const Engine::Vector3 start = Pos(1);
    const Engine::Vector2 top = Card(1)->SamplePointOnFace(0.5f, 1);
    const Engine::Vector2 topOffset{top.x - start.x, top.y - start.y};
    // Index 2 of the points is the bottom-left corner that the snap should find.
    const Engine::Vector3 corner = Card(2)->Points()[2];
    // With the card at this position its top mid-point lies 0.1 right of and 0.05 above the
    // corner, about 0.11 away, which is close enough to snap.
    const Engine::Vector2 near{corner.x - topOffset.x + 0.1f, corner.y - topOffset.y + 0.05f};
    Key("Control", true);
    input->BeginCardDrag({start.x, start.y});
    input->StepCardDrag(near, {1, 0}); // too far from the corner at the step's start: free
    EXPECT_FALSE(input->HoldsSnapTarget());
    // The pointer has not moved, but the card now starts the step beside the corner, so this time
    // the snap takes hold.
    input->StepCardDrag(near, {1, 0});
    ASSERT_TRUE(input->HoldsSnapTarget());
    const Engine::Vector2 snapped = Card(1)->SamplePointOnFace(0.5f, 1);
    EXPECT_NEAR(snapped.x, corner.x, 1e-4f);
    EXPECT_NEAR(snapped.y, corner.y, 1e-4f);
    // The free position is now 0.2 across and 0.05 up from the snapped one, about 0.21 away, so
    // the card stays on the corner.
    input->StepCardDrag({near.x + 0.1f, near.y}, {1, 0}); // still within 0.25 of the free position
    EXPECT_NEAR(Card(1)->SamplePointOnFace(0.5f, 1).x, corner.x, 1e-4f);
    // At 0.4 across the distance is about 0.4, beyond the 0.25 limit, so the hold ends and the
    // card goes straight to the pointer.
    input->StepCardDrag({near.x + 0.3f, near.y}, {1, 0}); // pulled away
    EXPECT_FALSE(input->HoldsSnapTarget());
    EXPECT_NEAR(Card(1)->Model().Position().x, near.x + 0.3f, 1e-4f);
    Key("Control", false);
    input->EndCardDrag();
}

TEST_F(LevelEditorDragTest, ShiftLocksTheDragToItsFirstAxisUntilShiftIsLetGo) {
    LevelEditorCardEntityBoardInput* input = Input(1);
    const Engine::Vector3 p = Pos(1);
    Key("Shift", true);
    input->BeginCardDrag({p.x, p.y});
    // The second argument is the pointer's movement in this step. 50 across against 10 up picks
    // the sideways axis.
    input->StepCardDrag({p.x + 0.5f, p.y + 0.1f}, {50, 10}); // mostly sideways
    ASSERT_TRUE(input->AxisLocked());
    input->StepCardDrag({p.x + 1.0f, p.y + 0.6f}, {50, 50});
    // The locked height is the one the first step reached, 0.1 above the start, and not the height
    // at which the drag began.
    EXPECT_NEAR(Card(1)->Model().Position().y, p.y + 0.1f, 1e-4f);
    EXPECT_NEAR(Card(1)->Model().Position().x, p.x + 1.0f, 1e-4f);
    Key("Shift", false); // the key-up clears the lock
    EXPECT_FALSE(input->AxisLocked());
    // With the lock gone, the card takes the pointer's full height at once, including the rise
    // that was held back before.
    input->StepCardDrag({p.x + 1.2f, p.y + 0.6f}, {10, 0});
    EXPECT_NEAR(Card(1)->Model().Position().y, p.y + 0.6f, 1e-4f);
    input->EndCardDrag();
}

TEST_F(LevelEditorDragTest, AltDragTurnsTheSelectionAroundTheCardAsOneUndoStep) {
    Card(1)->SetSelected(true);
    const Engine::Vector3 c = Pos(1);
    Key("Left Alt", true);
    // The turn begins away from the card, so the card's input must listen to drags anywhere while
    // Alt is held and the card is selected. It stops listening when Alt is released.
    ASSERT_TRUE(Input(1)->ListensToDrags());
    const int undos = Undos();
    Pointer(Engine::PointerPhase::Began, c.x, c.y + 3); // on empty table, 90 degrees from the card
    // This point is at 135 degrees around the card, halfway through the turn.
    Pointer(Engine::PointerPhase::Moved, c.x - 2.1f, c.y + 2.1f);
    Pointer(Engine::PointerPhase::Moved, c.x - 3, c.y); // 180 degrees
    Pointer(Engine::PointerPhase::Ended, c.x - 3, c.y);
    // The card turns by the change in the pointer's direction, 180 minus 90, and not to the
    // direction itself.
    EXPECT_NEAR(Card(1)->Model().Angle(), 90, 0.1f);
    // Two moves were made, but the whole turn counts as one step.
    EXPECT_EQ(Undos(), undos + 1);
    Key("Left Alt", false);
    EXPECT_FALSE(Input(1)->ListensToDrags());
    LevelEditorUndoHandler::Perform();
    EXPECT_NEAR(Card(1)->Model().Angle(), 0, 0.1f);
}

TEST_F(LevelEditorDragTest, NReplacesTheCardByARandomRankCardThatUndoTakesAway) {
    Card(1)->SetSelected(true);
    const Engine::Vector3 p = Pos(1);
    // A tilt other than zero shows that the new card takes over the old one's angle and not a
    // default.
    Card(1)->Model().SetAngle(30);
    Key("N", true);
    Key("N", false);
    // One card was removed and one added, so the count is still 3. The new card comes last in the
    // order, at index 2.
    ASSERT_EQ(App->Board()->CardCount(), 3);
    LevelEditorCard* created = Card(2);
    auto* model = dynamic_cast<Data::Card::RankCardModel*>(&created->Model());
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->HasBehaviour(Data::Card::CardBehaviourType::Random));
    EXPECT_NEAR(model->Position().x, p.x, 1e-4f);
    EXPECT_NEAR(model->Angle(), 30, 1e-4f);
    EXPECT_TRUE(created->Selected());
    // One undo takes back just the creation, so the board falls from 3 cards to 2.
    LevelEditorUndoHandler::Perform();
    Step(1);
    EXPECT_EQ(App->Board()->CardCount(), 2); // the replaced card stays removed
}

TEST_F(LevelEditorDragTest, RightClicksOpenTheCardMenuOnACardTheCreateMenuOnEmptyTableAndNothingWhileBlocked) {
    const Engine::Vector3 p = Pos(1);
    RightClick(p.x, p.y);
    // No card is selected here, and a board card still gets its menu. The order matters, because
    // other tests choose entries by index.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Duplicate", "Remove From Board", "Convert to RankCard",
                                                  "Convert to RankShiftRankCard", "Convert to MegaCard", "Convert to SuitCard",
                                                  "Convert to WildCard", "Convert to ExtraCard", "Convert to ColorCard"}));
    RightClick(0, -3.5f);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Create Random Card", "Create Rank Card", "Create Suit Card", "Create Color Card",
                                                  "Create Mega Card", "Create Extra Card", "Create Rank Shift Card",
                                                  "Create Wild Card", "Create Lock & Key Card"}));
    Pointer(Engine::PointerPhase::Began, 3, -3.5f); // a left press on the table closes it
    Pointer(Engine::PointerPhase::Ended, 3, -3.5f);
    EXPECT_EQ(LevelEditorContextMenus::Current(), nullptr);

    // Rack places run from right to left, so the last card is the leftmost one, and a point left
    // of its centre is used to click it.
    const Engine::Vector3 r = RackCard(3)->Owner().GetTransform().Position();
    RightClick(r.x - 0.3f, r.y); // the last rack card, not selected: no menu
    EXPECT_EQ(LevelEditorContextMenus::Current(), nullptr);

    auto* recorder = Engine::SceneObject::Create("Recorder")->AddComponent<MouseDownRecorder>();
    LevelEditorInputHandler::AddMouseDownListener(recorder, recorder);
    {
        // Menus are blocked for as long as this object lives. The inner scope covers the press and
        // the release of the click, and the block ends with it.
        LevelEditorContextMenus::Block block;
        RightClick(0, -3.5f);
    }
    EXPECT_EQ(LevelEditorContextMenus::Current(), nullptr);
    // The listener heard exactly one press, of the right button, so the block stops the menu and
    // not the mouse-down events.
    EXPECT_EQ(recorder->Buttons, std::vector<int>{1});
}

TEST_F(LevelEditorDragTest, ConvertingASevenOfHeartsToASuitCardKeepsTheSuitAndPlaceAndLogsTheMissingFields) {
    const Engine::Vector3 p = Pos(1);
    RightClick(p.x, p.y);
    auto* menu = LevelEditorContextMenus::Current();
    ASSERT_NE(menu, nullptr);
    // Entry 5 is the conversion to a suit card: two general entries come first, then rank, rank
    // shift, mega and suit.
    ASSERT_TRUE(menu->Choose(5));
    Step(1);
    EXPECT_EQ(LevelEditorContextMenus::Current(), nullptr);
    ASSERT_EQ(App->Board()->CardCount(), 3);
    // The converted card keeps index 1, so the replacement happens in place and not at the end of
    // the board.
    auto* suit = dynamic_cast<Data::Card::SuitCardModel*>(&Card(1)->Model());
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->Suit(), CardSuit::Hearts);
    EXPECT_NEAR(suit->Position().x, p.x, 1e-4f);
    // The source has a rank and a colour that a suit card has no field for, so each is logged. The
    // suit is found on both sides and must not be logged.
    EXPECT_TRUE(Engine::Log::Contains("SuitCard model doesn't have expected 'm_Rank' field"));
    EXPECT_TRUE(Engine::Log::Contains("SuitCard model doesn't have expected 'm_Color' field"));
    EXPECT_FALSE(Engine::Log::Contains("expected 'm_Suit' field"));

    // Duplicating takes the board from 3 cards to 4, and removing card 0 brings it back to 3.
    Input(0)->Duplicate();
    EXPECT_EQ(App->Board()->CardCount(), 4);
    Input(0)->RemoveFromBoard();
    EXPECT_EQ(App->Board()->CardCount(), 3);
}

// Each conversion replaces the card in place face up, as a created card is, and the board preview that
// showed the whole board still shows and counts all of it.
TEST_F(LevelEditorDragTest, EveryConversionShowsTheNewCardsFaceAndKeepsTheWholeBoardPreviewed) {
    LevelEditorView* view = nullptr;
    // The call hands the found view back through its argument, so view may be used only once this
    // has succeeded.
    ASSERT_TRUE(UI::UIViewController::HasViewInStack(view));
    Engine::UI::Slider* slider = view->ClearIndexSlider();
    ASSERT_NE(slider, nullptr);
    // The preview starts with all three cards shown, which is the state each conversion has to
    // preserve.
    ASSERT_EQ(slider->Value(), 3);
    const auto kinds = LevelEditorCardEntityBoardInput::ConvertKinds();
    // Each pass converts the card that the previous pass made, so the conversions start from
    // different kinds. The first one turns a rank card into a rank card.
    for (size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i]);
        const Engine::Vector3 p = Pos(1);
        RightClick(p.x, p.y);
        auto* menu = LevelEditorContextMenus::Current();
        ASSERT_NE(menu, nullptr);
        // The conversions follow the two general entries in the same order as the kinds, so kind i
        // is entry 2 + i.
        ASSERT_TRUE(menu->Choose(2 + i));
        Step(1);
        ASSERT_EQ(App->Board()->CardCount(), 3);
        // typeid on a reference gives the type of the object behind it, so the name shows which
        // runtime card was really built.
        Game::CardEntity& converted = Card(1)->RuntimeCard();
        EXPECT_EQ(Engine::PrettyTypeName(typeid(converted)), kinds[i]);
        auto* renderer = Card(1)->RuntimeCard().CardRenderer();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->Side(), Velmora::Rendering::CardSide::Front);
        // The range and the value must both be 3 after the swap. A lower value would leave a card
        // out of the preview.
        EXPECT_EQ(slider->MaxValue(), 3);
        EXPECT_EQ(slider->Value(), 3);
        for (int c = 0; c < 3; ++c) EXPECT_TRUE(Card(c)->Owner().ActiveSelf());
    }
}

TEST_F(LevelEditorDragTest, EachCreateEntryMakesItsKindAtThePointAsOneUndoStep) {
    const Engine::Vector3 at{1.5f, -1, 0};
    // Gives the entry's index in the create list, the kind of the first card it makes and the
    // number of cards it adds.
    struct Case {
        size_t item;
        Data::Card::CardKind kind;
        int added;
    };
    // Entry 0 is left out because it picks at random and is tried separately below. The lock entry
    // is the one that adds two cards.
    const std::vector<Case> cases = {{1, Data::Card::CardKind::RankCard, 1},      {2, Data::Card::CardKind::SuitCard, 1},
                                     {3, Data::Card::CardKind::ColorCard, 1},     {4, Data::Card::CardKind::MegaCard, 1},
                                     {5, Data::Card::CardKind::ExtraCard, 1},     {6, Data::Card::CardKind::RankShiftRankCard, 1},
                                     {7, Data::Card::CardKind::WildCard, 1},      {8, Data::Card::CardKind::LockCard, 2}};
    // The actions are taken straight from the list for this point, so no menu has to be opened.
    const auto items = LevelEditorInputHandler::CreateCardItems(at);
    ASSERT_EQ(items.size(), 9u);
    for (const auto& c : cases) {
        SCOPED_TRACE(items[c.item].Title);
        const int before = App->Board()->CardCount(), undos = Undos();
        items[c.item].Action();
        ASSERT_EQ(App->Board()->CardCount(), before + c.added);
        // New cards are appended, so the count taken before the action is the index of the first
        // new one.
        const CardModel& made = Card(before)->Model();
        EXPECT_EQ(made.Kind(), c.kind);
        EXPECT_NEAR(made.Position().x, at.x, 1e-4f);
        EXPECT_NEAR(made.Position().y, at.y, 1e-4f);
        EXPECT_GT(Undos(), undos);
        // The lock stands at the chosen point, y -1, and its key follows it in the order, one unit
        // lower at y -2.
        if (c.kind == Data::Card::CardKind::LockCard) {
            EXPECT_EQ(Card(before + 1)->Model().Kind(), Data::Card::CardKind::KeyCard);
            EXPECT_NEAR(Card(before + 1)->Model().Position().y, at.y - 1, 1e-4f);
        }
    }
    for (int i = 0; i < 20; ++i) { // the random entry runs one concrete entry each time
        const int before = App->Board()->CardCount();
        items[0].Action();
        const int added = App->Board()->CardCount() - before;
        // Two added cards are accepted only when the first is a lock, since that entry brings a
        // key along.
        EXPECT_TRUE(added == 1 || (added == 2 && Card(before)->Model().Kind() == Data::Card::CardKind::LockCard));
    }
}

TEST_F(LevelEditorDragTest, RackCardsMoveByDragArrowsAndTheirMenuOnlyWhenSelected) {
    auto* input = RackCard(0)->Owner().GetComponent<LevelEditorCardEntityRackInput>();
    ASSERT_NE(input, nullptr);
    std::vector<ContextItem> items;
    // Nothing is selected yet, so the rack card offers no entries.
    input->ProvideContextItems(items);
    EXPECT_TRUE(items.empty());
    // The pointer is kept because the card's index changes with each move, while its input
    // component stays the same.
    LevelEditorCard* moving = RackCard(0);
    const Engine::Vector3 place = App->Rack()->RackPosition(0);
    // Gripped by its right edge, which no other rack card covers; the pointer a unit left of the place: two
    // places on.
    const Engine::Vector3 grip = moving->Owner().GetTransform().Position();
    Drag(grip.x + 0.35f, grip.y, grip.x - 1.0f, grip.y);
    EXPECT_EQ(App->Rack()->RackIndex(*moving), 2);
    EXPECT_NEAR(moving->Model().Position().x, App->Rack()->RackPosition(2).x, 1e-4f);
    input->BeginRackDrag();
    // A pointer far past the end is limited to the last place, index 3 of the four cards.
    input->StepRackDrag({place.x - 10.0f, place.y}); // past the last place
    input->EndRackDrag();
    EXPECT_EQ(App->Rack()->RackIndex(*moving), 3);

    moving->SetSelected(true);
    // Higher indexes lie further left, so Right lowers the index from 3 to 2 and Left raises it
    // again.
    Key("Right", true);
    Key("Right", false);
    EXPECT_EQ(App->Rack()->RackIndex(*moving), 2);
    Key("Left", true);
    Key("Left", false);
    Key("Left", true); // already last: nothing
    Key("Left", false);
    EXPECT_EQ(App->Rack()->RackIndex(*moving), 3);
    // With the card selected the same call gives three entries. The first moves it to the front
    // and the last removes it from the rack.
    input->ProvideContextItems(items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Title, "Move To Front");
    items[0].Action();
    EXPECT_EQ(App->Rack()->RackIndex(*moving), 0);
    // The card is still selected, so it stands above its place by the selection offset.
    EXPECT_NEAR(moving->Owner().GetTransform().Position().y, place.y + LevelEditorRack::SELECTION_OFFSET, 1e-4f);
    items[2].Action();
    EXPECT_EQ(App->Rack()->CardCount(), 3);
}

TEST_F(LevelEditorDragTest, MenusStackUpwardsOneAtATimeAndAChosenItemRunsOnceThenCloses) {
    int fronts = 0;
    auto* first = LevelEditorContextMenus::CreateContext({0, 0, 0}, {{"Move To Front", [&] { ++fronts; }, {}}, {"Move To Back", nullptr, {}}});
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->ContextRoot()->SizeDelta().y, 2 * LevelEditorViewContextMenu::ITEM_HEIGHT);
    EXPECT_FLOAT_EQ(first->Items()[0].Get()->Owner().GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().y, 0);
    // The second row sits one row height above the first, since a menu grows upwards from its
    // root.
    EXPECT_FLOAT_EQ(first->Items()[1].Get()->Owner().GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().y, 40);
    EXPECT_EQ(first->Items()[0].Get()->Owner().Name(), "ContextItem<Move To Front>");
    // The handle shows whether the first menu still exists once the second is made. The raw
    // pointer must not be used after that.
    Engine::Handle<LevelEditorViewContextMenu> firstHandle(first);
    auto* second = LevelEditorContextMenus::CreateContext({1, 0, 0}, {{"Move To Front", [&] { ++fronts; }, {}}});
    EXPECT_FALSE(firstHandle.Get());
    Step(1);
    // A press on the item through the event system.
    auto* item = second->Items()[0].Get()->Owner().GetComponent<Engine::UI::RectTransform>();
    // The rectangle is in the item's own space, so its centre has to be converted before it can
    // serve as a pointer position.
    const Engine::Rect r = item->GetRect();
    const Engine::Vector2 centre = item->LocalToScreen({r.x + r.width / 2, r.y + r.height / 2});
    Engine::Input::QueuePointer(Engine::PointerPhase::Began, centre, 0);
    Step(1);
    Engine::Input::QueuePointer(Engine::PointerPhase::Ended, centre, 0);
    Step(1);
    // Both menus count into the same variable, so 1 means that the pressed item ran once and the
    // replaced menu did not run.
    EXPECT_EQ(fronts, 1);
    EXPECT_EQ(LevelEditorContextMenus::Current(), nullptr);

    // Without anywhere to put it: an error, and the open menu stays.
    auto* open = LevelEditorContextMenus::CreateContext({0, 0, 0}, {{"Duplicate", nullptr, {}}});
    // The parent is shared by all menus, so it is kept here and put back at the end of the test.
    Engine::UI::RectTransform* parent = LevelEditorContextMenus::Parent();
    LevelEditorContextMenus::SetParent(nullptr);
    // The exception is caught by hand so that its message can be compared as well.
    try {
        LevelEditorContextMenus::CreateContext({0, 0, 0}, {{"Duplicate", nullptr, {}}});
        ADD_FAILURE() << "expected the no-parent error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), LevelEditorContextMenus::NO_PARENT_ERROR);
    }
    // The failed call must give up before it closes the open menu.
    EXPECT_EQ(LevelEditorContextMenus::Current(), open);
    LevelEditorContextMenus::SetParent(parent);
}

// The editor lays rank shift cards out without the play behaviour that hooks into the game's board and
// rack (which the editor has not), so a load logs no missing board or rack.
TEST_F(LevelEditorDragTest, RankShiftCardsLoadWithoutThePlayBehaviourOrItsMissingBoardErrors) {
    // Drops what the fixture's own loading has logged, so the checks below concern this level
    // alone.
    Engine::Log::ClearCaptured();
    Data::LevelDataObject::CardModelList board{std::make_shared<Data::Card::RankShiftRankCardModel>(Data::Card::CardFace::From(CardSuit::Clubs, CardRank::Five))};
    Data::LevelDataObject::CardModelList rack{std::make_shared<Data::Card::RankShiftRankCardModel>(Data::Card::CardFace::From(CardSuit::Spades, CardRank::Six))};
    App->LoadLevel(Data::LevelDataObject::Create(board, rack));
    Step(2);
    ASSERT_EQ(App->Board()->CardCount(), 1);
    // A null result means that the runtime card was built without the play behaviour, on the board
    // here and in the rack below.
    EXPECT_EQ(Card(0)->RuntimeCard().Behaviours().OfType<Game::Card::RankShiftBehaviour>(), nullptr);
    EXPECT_EQ(RackCard(0)->RuntimeCard().Behaviours().OfType<Game::Card::RankShiftBehaviour>(), nullptr);
    EXPECT_FALSE(Engine::Log::Contains("failed to resolve expected BoardCardCollection reference"));
    EXPECT_FALSE(Engine::Log::Contains("failed to resolve expected RackedCardCollection reference"));
}

// A long rack closes up to stay on screen, in order; a short one keeps the usual spacing.
TEST_F(LevelEditorDragTest, ALongRackClosesUpToStayOnScreenInOrder) {
    // The four cards of the fixture are few enough for the usual spacing. The lower index is
    // further right, so the difference is positive.
    EXPECT_FLOAT_EQ(RackCard(0)->Owner().GetTransform().Position().x - RackCard(1)->Owner().GetTransform().Position().x,
                    LevelEditorRack::RACK_SPACING);
    Data::LevelDataObject::CardModelList board, rack;
    for (int i = 0; i < 30; ++i) rack.push_back(Rank(CardRank::Five));
    App->LoadLevel(Data::LevelDataObject::Create(board, rack));
    Step(2);
    ASSERT_EQ(App->Rack()->CardCount(), 30);
    // The left limit is the maximum span measured from place 1. All thirty cards have to stay to
    // the right of it.
    const float left = App->Rack()->RackPosition(1).x - LevelEditorRack::RACK_MAX_SPAN;
    for (int i = 0; i < 30; ++i) {
        const float x = RackCard(i)->Owner().GetTransform().Position().x;
        EXPECT_GE(x, left - 1e-4f) << i;
        // A point half a unit left of the card's centre must still be on screen, so the card's
        // left part is visible too.
        EXPECT_GE(Engine::Camera::Main()->WorldToScreenPoint({x - 0.5f, 0, 0}).x, 0) << i;
        // Each card must be strictly left of the one before, so closing up keeps the order and no
        // two cards share a place.
        if (i > 0) EXPECT_LT(x, RackCard(i - 1)->Owner().GetTransform().Position().x) << i;
    }
}

// A selected card's outline is drawn with the card, so the cards above it cover it, and it follows the card
// when the card is moved to the front while selected.
TEST_F(LevelEditorDragTest, TheSelectionOutlineSortsWithItsCardUnderTheCardsAboveIt) {
    auto* selectable = Card(0)->Owner().GetComponent<LevelEditorSelectableCardEntity>();
    ASSERT_NE(selectable, nullptr);
    selectable->SetSelected(true);
    Step(1);
    const auto bars = selectable->OutlineRenderers();
    ASSERT_EQ(bars.size(), 4u);
    for (auto* bar : bars) {
        EXPECT_EQ(bar->SortingLayerId(), Card(0)->SortingLayer());
        EXPECT_EQ(bar->SortingOrder(), Card(0)->SortingPriority());
        // The outline has its own card's order, which is lower than card 1's, so card 1 is drawn
        // over it.
        EXPECT_LT(bar->SortingOrder(), Card(1)->SortingPriority());
    }
    // Raises card 0 above card 2. The same four bars are checked again, so they have to follow the
    // card and not keep the order from the moment of selection.
    Card(0)->SetSortingPriority(Card(2)->SortingPriority() + 1);
    Step(1);
    for (auto* bar : bars) EXPECT_EQ(bar->SortingOrder(), Card(0)->SortingPriority());
}

// Long menus (the streak rewards list is the longest) stay on screen, and every item takes a press at its
// centre; a short menu keeps the full scale.
TEST_F(LevelEditorDragTest, MenusTallerThanTheScreenShrinkOrSpreadSoEveryItemIsOnScreenAndPressable) {
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    // Two entries fit at full scale in one column, 17 make a long menu, and 60 have to spread over
    // several columns.
    for (int count : {2, 17, 60}) {
        SCOPED_TRACE(count);
        // Choosing an item closes the menu, so a fresh one is opened for each item that is
        // pressed.
        for (int index = 0; index < count; ++index) {
            // No item has the value -1, so a press that hits nothing fails the comparison below.
            int chosen = -1;
            std::vector<ContextItem> items;
            // Each action copies its own i, because the loop variable is gone when the action
            // runs. The result is shared by reference.
            for (int i = 0; i < count; ++i) items.push_back({"Coins x25 (" + std::to_string(i) + ")", [&chosen, i] { chosen = i; }, {}});
            // Opened near the top left corner, where a tall menu would run off first.
            Engine::Vector3 corner = Engine::Camera::Main()->ScreenToWorldPoint({w * 0.05f, h * 0.95f, 0});
            auto* menu = LevelEditorContextMenus::CreateContext({corner.x, corner.y, 0}, items);
            ASSERT_NE(menu, nullptr);
            if (count == 2) {
                EXPECT_FLOAT_EQ(menu->ContextRoot()->GetTransform().LocalScale().x, LevelEditorContextMenus::MENU_SCALE);
                EXPECT_EQ(menu->Columns(), 1);
            }
            if (count == 60) {
                EXPECT_GT(menu->Columns(), 1);
            }
            Step(1);
            auto* item = menu->Items()[static_cast<size_t>(index)].Get()->Owner().GetComponent<Engine::UI::RectTransform>();
            const Engine::Rect r = item->GetRect();
            const Engine::Vector2 lo = item->LocalToScreen({r.x, r.y}), hi = item->LocalToScreen({r.x + r.width, r.y + r.height});
            // The smaller and larger values are taken because the two corners may change sides in
            // screen space. Half a pixel is allowed for rounding.
            EXPECT_GE(std::min(lo.x, hi.x), -0.5f);
            EXPECT_GE(std::min(lo.y, hi.y), -0.5f);
            EXPECT_LE(std::max(lo.x, hi.x), w + 0.5f);
            EXPECT_LE(std::max(lo.y, hi.y), h + 0.5f);
            const Engine::Vector2 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
            Engine::Input::QueuePointer(Engine::PointerPhase::Began, centre, 0);
            Step(1);
            Engine::Input::QueuePointer(Engine::PointerPhase::Ended, centre, 0);
            Step(1);
            EXPECT_EQ(chosen, index);
            // A successful press has already closed the menu. This removes one that a missed press
            // left open, so the next pass starts clear.
            LevelEditorContextMenus::CloseCurrent();
        }
    }
}

// The return from a quick play builds the editor while the game scene, with its own event system, is still
// loaded: the editor must keep one of its own, or its menus and drags go dead once the game unloads.
TEST_F(LevelEditorDragTest, BackFromAQuickPlayTheMenusStillTakePresses) {
    // An event system and its input module are enough of a game scene here, since the test
    // concerns which event system survives.
    Engine::SceneManager::Register(GAME_SCENE, [](Engine::Scene&) {
        auto* events = Engine::SceneObject::Create("EventSystem");
        events->AddComponent<Engine::UI::EventSystem>();
        events->AddComponent<Engine::UI::InputModule>();
    });
    Engine::SceneManager::Load(GAME_SCENE);
    Step(2);
    // The additive load keeps the game scene alive while the editor is built, so both exist
    // together until the game is unloaded.
    Engine::SceneManager::Load(EDITOR_SCENE, Engine::LoadSceneMode::Additive);
    Step(2);
    Engine::SceneManager::Unload(GAME_SCENE);
    Step(3);
    // The editor was built anew, so the App pointer from the set-up must be replaced before the
    // helpers use it.
    App = LevelEditorApplication::Instance();
    ASSERT_NE(App, nullptr);
    const int before = App->Board()->CardCount();
    RightClick(0, -3.5f);
    auto* menu = LevelEditorContextMenus::Current();
    ASSERT_NE(menu, nullptr);
    auto* item = menu->Items()[1].Get()->Owner().GetComponent<Engine::UI::RectTransform>(); // "Create Rank Card"
    const Engine::Rect r = item->GetRect();
    const Engine::Vector2 centre = item->LocalToScreen({r.x + r.width / 2, r.y + r.height / 2});
    Engine::Input::QueuePointer(Engine::PointerPhase::Began, centre, 0);
    Step(1);
    Engine::Input::QueuePointer(Engine::PointerPhase::Ended, centre, 0);
    Step(1);
    // A card appears only if the press went through an event system that outlived the game scene.
    EXPECT_EQ(App->Board()->CardCount(), before + 1);
}

TEST_F(LevelEditorDragTest, TheBoundsMarkerCoversTheBoardLayoutBox) {
    auto* marker = Engine::SceneManager::FindComponent<LevelEditor::Rendering::LevelEditorBoardBoundsRenderer>();
    ASSERT_NE(marker, nullptr);
    auto* sprite = marker->Owner().GetComponent<Engine::SpriteRenderer>();
    // The scene's marker takes the box as its sprite size and keeps its scale at 1. With a height
    // of 4.6 around y 0.5, it reaches from -1.8 to 2.8.
    EXPECT_NEAR(sprite->Size().x, 9.3f, 1e-4f);
    EXPECT_NEAR(sprite->Size().y, 4.6f, 1e-4f);
    EXPECT_NEAR(marker->Owner().GetTransform().LocalScale().x, 1, 1e-6f);
    EXPECT_NEAR(marker->Owner().GetTransform().Position().y, 0.5f, 1e-6f);
    // A plain sprite is scaled to the box instead.
    auto* plain = Engine::SceneObject::Create("Plain");
    // Four pixels at four per unit make a sprite one unit wide, so the expected scale equals the
    // box size itself.
    plain->AddComponent<Engine::SpriteRenderer>()->SetSprite(Engine::Sprite::White(4, 4.0f));
    plain->AddComponent<LevelEditor::Rendering::LevelEditorBoardBoundsRenderer>();
    Step(1);
    EXPECT_NEAR(plain->GetTransform().LocalScale().x, 9.3f, 1e-4f);
    EXPECT_NEAR(plain->GetTransform().LocalScale().y, 4.6f, 1e-4f);
    EXPECT_EQ(plain->GetTransform().LocalScale().z, 0);
}

// Sets up a two-object rig with one short animation and a separate playback object aimed at it, so
// the Space trigger can be tested without the editor scene.
class SkeletalTrackPlaybackTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::AnimationSystem::Install(); // as the application does: skeletons play with the frame
        Engine::SceneObject* rig = Engine::SceneObject::Create("rig");
        // The animation's curve finds its object by the path "arm", so this child must keep that
        // name.
        Engine::SceneObject::Create("arm", rig);
        // The animation "wave" has a length of 0.5 and raises the arm's y from 0 to 1 over that
        // time.
        auto data = Engine::SkeletonData::FromJson(nlohmann::json::parse(R"({"animations":[
            {"name":"wave","length":0.5,"curves":[{"path":"arm","property":"position.y","keys":[[0,0],[0.5,1]]}]}]})"));
        ASSERT_TRUE(data);
        Skeleton = rig->AddComponent<Engine::SkeletonAnimation>();
        Skeleton->SetSkeletonData(data);
        Playback = Engine::SceneObject::Create("playback")->AddComponent<Restoration::SkeletalTrackPlayback>();
        Playback->SetTarget(Skeleton);
        Playback->SetTrackName("wave");
        // The target and the track name are set before the first frames run, so the playback has
        // both when it starts.
        Step(2);
    }
    void TearDown() override {
        Engine::Input::Reset();
        EngineFixture::TearDown();
    }
    void Space(bool down) {
        Engine::Input::QueueKey("Space", down);
        Step(1);
    }
    // Both components belong to scene objects, so the fixture does not delete them.
    Engine::SkeletonAnimation* Skeleton = nullptr;
    Restoration::SkeletalTrackPlayback* Playback = nullptr;
};

TEST_F(SkeletalTrackPlaybackTest, AReleaseStartsTheAnimationAndReleasesWhileItPlaysAreIgnored) {
    Space(true);
    Step(10);
    EXPECT_EQ(Playback->Plays(), 0); // holding does nothing
    Space(false);
    // The play is counted in the very frame that handles the release.
    EXPECT_EQ(Playback->Plays(), 1);
    ASSERT_NE(Skeleton->GetCurrent(0), nullptr);
    // A track time close to zero shows that the animation has just begun.
    EXPECT_LT(Skeleton->GetCurrent(0)->trackTime, 0.05f);
    EXPECT_FALSE(Skeleton->GetCurrent(0)->loop);
    // Six frames leave the animation unfinished, so the next press and release fall in the middle
    // of it and are dropped.
    Step(6);
    Space(true);
    Space(false); // mid-animation
    EXPECT_EQ(Playback->Plays(), 1);
    Step(30); // completed
    Space(true);
    Space(false);
    EXPECT_EQ(Playback->Plays(), 2);
    // The second play starts again from the beginning and does not continue the finished track.
    EXPECT_LT(Skeleton->GetCurrent(0)->trackTime, 0.05f);
}

TEST_F(SkeletalTrackPlaybackTest, AnAnimationEndedFromOutsideFreesTheTriggerAndNoTargetEndsTheRoutine) {
    Space(true);
    Space(false);
    ASSERT_EQ(Playback->Plays(), 1);
    // Clearing the tracks ends the animation without completing it. Waiting for completion alone
    // would leave the trigger blocked for good.
    Skeleton->ClearTracks(); // ended before it completed
    Step(1);
    Space(true);
    Space(false);
    EXPECT_EQ(Playback->Plays(), 2);

    // This playback has a track name but no skeleton, so a release of Space must leave its count
    // at 0.
    auto* idle = Engine::SceneObject::Create("idle")->AddComponent<Restoration::SkeletalTrackPlayback>();
    idle->SetTrackName("wave");
    Step(2);
    Space(true);
    Space(false);
    EXPECT_EQ(idle->Plays(), 0);
}

} // namespace
} // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

// The editor scene holds the lock rig: a release of Space replays its unlock, the key sliding into the lock.
TEST_F(LevelEditorDragTest, ReleasingSpaceInTheEditorReplaysTheLockRigsUnlock) {
    Engine::AnimationSystem::Install(); // as the application does: skeletons play with the frame
    auto* playback = Engine::SceneManager::FindComponent<Restoration::SkeletalTrackPlayback>();
    ASSERT_NE(playback, nullptr);
    Engine::SceneObject* key = playback->Owner().FindChild("key");
    ASSERT_NE(key, nullptr);
    // The start position is kept because the movement is judged relative to it, both on the way
    // out and on the return.
    const float from = key->GetTransform().LocalPosition().x;
    Key("Space", true);
    Key("Space", false);
    EXPECT_EQ(playback->Plays(), 1);
    // Twenty frames in, the key has to be more than 0.2 to the right of its start, so the rig
    // itself moves and not just the play count.
    Step(20);
    EXPECT_GT(key->GetTransform().LocalPosition().x, from + 0.2f);
    Step(80); // played out: the key is back where it started
    EXPECT_NEAR(key->GetTransform().LocalPosition().x, from, 0.01f);
    // A second release counts only because the first play has finished; during the animation it
    // would be ignored.
    Key("Space", true);
    Key("Space", false);
    EXPECT_EQ(playback->Plays(), 2);
}

} // namespace
} // namespace Velmora::Tests
