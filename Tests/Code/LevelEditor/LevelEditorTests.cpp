/*
 * Opens the editor scene on the packaged assets and checks what editing does to levels: loading,
 * saving, clearing, undo, drawing order, the rack, random marks, quick plays and the database
 * file. Tests load a small level through App and reach its cards through the board and the rack. A
 * card and the saved level can hold the very same record, so several checks compare pointers and
 * not just values. The card's transform is a second copy of its place, which is why model and
 * transform are checked separately. Quick-play factory, selection and level library are static and
 * outlast a scene, so the fixture resets them around each test.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Code/App/GameScenes.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Code/Data/Level/RankCardStreakReward.h"
#include "Code/Game/Card/Kinds/ExtraCard.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/Card/Special/TwoHitpointBehaviour.h"
#include "Code/LevelEditor/IQuickPlayTransitionHandler.h"
#include "Code/LevelEditor/Input/LevelEditorInputHandler.h"
#include "Code/LevelEditor/LevelDatabaseWriter.h"
#include "Code/LevelEditor/LevelEditorCardDataUtility.h"
#include "Code/LevelEditor/LevelEditorExtensions.h"
#include "Code/LevelEditor/LevelEditorApplication.h"
#include "Code/LevelEditor/LevelEditorLevelLibrary.h"
#include "Code/LevelEditor/LevelEditorStatusBar.h"
#include "Code/LevelEditor/Views/LevelEditorLoadLevelView.h"
#include "Code/LevelEditor/Views/LevelEditorView.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/LevelEditor/LevelEditorLevelDataUtility.h"
#include "Code/LevelEditor/LevelEditorRack.h"
#include "Code/LevelEditor/LevelEditorRandomCardRenderer.h"
#include "Code/LevelEditor/LevelEditorScene.h"
#include "Code/LevelEditor/LevelEditorSelectableCardEntity.h"
#include "Code/LevelEditor/Undo/LevelEditorUndoHandler.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Physics.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/PackagedAssets.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::LevelEditor;
using B = Data::Card::CardBehaviourType;
using Data::Card::CardRank;
using Data::Card::CardSuit;
using Utility = LevelEditorLevelDataUtility;

// Worked out during static initialisation, before any fixture runs, so PackagedAssetsFolder must
// not depend on something a SetUp prepares.
const std::filesystem::path ASSETS = PackagedAssetsFolder();

// Builds a loose record that belongs to no level yet. The angle is handed on unchecked, which the
// database writer's test uses to make a record with an angle that is not a number.
std::shared_ptr<Data::Card::CardModel> Rank(CardSuit suit, CardRank rank, float x = 0, float y = 0, float angle = 0,
                                            std::vector<B> behaviours = {}) {
    auto record = std::make_shared<Data::Card::RankCardModel>(Data::Card::CardFace::From(suit, rank));
    record->SetPosition({x, y});
    record->SetAngle(angle);
    record->SetBehaviours(behaviours);
    return record;
}

// A stand-in for the game's quick-play handler: a component on its own object that holds the level.
class FakeQuickPlayHandler : public Engine::Component, public IQuickPlayTransitionHandler {
public:
    std::shared_ptr<Data::LevelDataObject> Level;
    std::shared_ptr<Data::LevelDataObject> TestLevel() const override { return Level; }
    Engine::SceneObject& HandlerObject() override { return Owner(); }
    // Destroys the object that carries this component, so neither the handler nor its object may
    // be used afterwards.
    void Remove() override { Engine::SceneObject::Destroy(&Owner()); }
};

class FakeQuickPlayFactory : public IQuickPlayTransitionFactory {
public:
    // Counts the calls to Create, so a test can tell that each quick play made exactly one
    // handler.
    int Made = 0;
    IQuickPlayTransitionHandler* Create(std::shared_ptr<Data::LevelDataObject> level, int) override {
        ++Made;
        // The name is read here, before the next line moves the level away; swapping the two would
        // read through an emptied pointer. The new object belongs to the scene, and the returned
        // pointer gives the caller no ownership.
        auto* handler = Engine::SceneObject::Create("[temp] QuickPlayTransition (" + level->Name() + ")")->AddComponent<FakeQuickPlayHandler>();
        handler->Level = std::move(level);
        return handler;
    }
};

class LevelEditorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The library lasts for the process, so what an earlier test saved must be gone before the
        // editor opens. The asset root and the scene's builder also have to be in place by then.
        LevelEditorLevelLibrary::Forget();
        Engine::AssetRoot::SetRoot(ASSETS.string());
        Engine::SceneManager::Register(EDITOR_SCENE, [](Engine::Scene&) { BuildLevelEditorScene(); });
        OpenEditor();
    }
    void TearDown() override {
        // The factories are locals of the tests and have already been destroyed when this runs, so
        // the static pointer to one must be cleared.
        IQuickPlayTransitionFactory::SetCurrent(nullptr);
        LevelEditorSelectableCardEntity::ClearSelection();
        LevelEditorLevelLibrary::Forget();
        EngineFixture::TearDown();
    }
    // Also fetches App anew, since a reloaded scene has a new application. The assertion returns
    // from this function alone; called last in SetUp, its failure still keeps the test body from
    // running.
    void OpenEditor() {
        Engine::SceneManager::Load(EDITOR_SCENE);
        Step(3);
        App = LevelEditorApplication::Instance();
        ASSERT_NE(App, nullptr);
    }
    LevelEditorBoard& Board() { return *App->Board(); }
    LevelEditorRack& Rack() { return *App->Rack(); }
    // A level of rank cards along x on the board, and `rack` cards in the rack.
    std::shared_ptr<Data::LevelDataObject> LevelOf(std::vector<float> xs, int rack = 0) {
        Data::LevelDataObject::CardModelList board, racked;
        int i = 0;
        // Ranks run from 1 to 13 and begin again, so a fourteenth card gets rank 1. The rack's
        // ranks below are not wrapped, so ask for 13 rack cards at most.
        for (float x : xs) board.push_back(Rank(CardSuit::Hearts, static_cast<CardRank>(1 + (i++ % 13)), x, 0));
        for (int r = 0; r < rack; ++r) racked.push_back(Rank(CardSuit::Spades, static_cast<CardRank>(1 + r), 0, 0));
        auto level = Data::LevelDataObject::Create(board, racked);
        level->SetName("Fixture 4");
        return level;
    }
    LevelEditorCard* BoardCard(int i) { return Board().FetchCardAtIndex(i); }
    // An index outside the rack throws from at() instead of reading past the end.
    LevelEditorCard* RackCard(int i) { return Rack().EditorCards().at(static_cast<size_t>(i)); }
    // Reads the place from the transform, not from the record, to show that an edit has reached
    // the object on screen.
    static float X(LevelEditorCard* c) { return c->Owner().GetTransform().Position().x; }
    // Gives the rack's order as numbers that can be compared at a glance. The reference cast
    // throws if the rack holds a card that is not a rank card.
    std::vector<int> RackRanks() {
        std::vector<int> out;
        for (auto* c : Rack().EditorCards())
            out.push_back(static_cast<int>(dynamic_cast<Data::Card::RankCardModel&>(c->Model()).Rank()));
        return out;
    }
    // Owned by the scene. A test that unloads the editor has to fetch it again before it uses
    // Board, Rack or the card helpers.
    LevelEditorApplication* App = nullptr;
};

TEST_F(LevelEditorTest, StartsOnTheDefaultLevelWithItsStreakWarning) {
    const auto& level = App->LevelTarget();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name(), "New Level");
    EXPECT_TRUE(level->BoardCards().empty());
    EXPECT_TRUE(level->RackedCards().empty());
    EXPECT_EQ(level->StarThresholds(), (std::vector<int>{500, 1500, 3000}));
    // No streak rewards follows from the warning below: the default ones could not be resolved and
    // were skipped.
    EXPECT_FALSE(level->StreakCyclerInput().Any());
    EXPECT_TRUE(Engine::Log::Contains("Failed to resolve default StreakReward asset references. Skipping default streak assignment",
                                      Engine::LogLevel::Warning));
}

// The copy gets its own lists, but the entries point at the source's records. Emptying the clone's
// board leaves the source with 2 cards, whereas changing a record through one level would show in
// both.
TEST_F(LevelEditorTest, CloneSharesRecordsAndThresholdsButNotTheArraysOrTheName) {
    auto source = LevelOf({0, 1}, 1);
    source->SetStarThresholds({10, 20, 30});
    source->SetDifficulty(Data::LevelDifficulty::Hard);
    auto clone = Utility::Clone(*source);
    EXPECT_EQ(clone->Name(), "");
    EXPECT_EQ(clone->Difficulty(), Data::LevelDifficulty::Hard);
    EXPECT_EQ(clone->StarThresholds(), source->StarThresholds());
    ASSERT_EQ(clone->BoardCards().size(), 2u);
    EXPECT_EQ(clone->BoardCards()[0], source->BoardCards()[0]); // the same record object
    Utility::SetBoardData(*clone, {});
    EXPECT_EQ(source->BoardCards().size(), 2u);
}

TEST_F(LevelEditorTest, ApplyingARecordOfAnotherKindThrowsAndLeavesTheCard) {
    App->LoadLevel(LevelOf({0.5f}));
    LevelEditorCard* card = BoardCard(0);
    Data::Card::WildCardModel wild;
    // Caught by hand because the message itself is checked: it names the kind of the input first
    // and the kind of the card second.
    try {
        card->ApplyModel(wild);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("failed to CardModel data as the input doesnt match the source CardModel type (input: ", 0), 0u) << text;
        EXPECT_NE(text.find("WildCardModel"), std::string::npos);
        EXPECT_NE(text.find("RankCardModel)"), std::string::npos);
    }
    EXPECT_EQ(card->Model().Kind(), Data::Card::CardKind::RankCard);
    EXPECT_FLOAT_EQ(card->Model().Position().x, 0.5f);

    // A record of the same kind is taken over by value, as this one is a local that the card
    // cannot keep. The transform follows without a separate Refresh.
    Data::Card::RankCardModel edited(Data::Card::CardFace::From(CardSuit::Clubs, CardRank::King));
    edited.SetPosition({2, 1});
    card->ApplyModel(edited);
    EXPECT_EQ(dynamic_cast<Data::Card::RankCardModel&>(card->Model()).Rank(), CardRank::King);
    EXPECT_FLOAT_EQ(X(card), 2);
}

// Each row: an edit, whether it records an undo step, and what one undo leaves.
TEST_F(LevelEditorTest, UndoStepsOfEachEdit) {
    auto* undo = LevelEditorUndoHandler::Instance();
    ASSERT_NE(undo, nullptr);

    App->LoadLevel(LevelOf({0, 1, 2}));
    // Taken after loading, so later counts are relative and do not depend on what the history held
    // before.
    const int history = undo->HistoryCount();

    // Create into the board: one step; undo removes the new card again.
    auto model = Rank(CardSuit::Clubs, CardRank::Five);
    auto* created = LevelEditorApplication::CreateCard<Game::RankCard>({3, 0, 0}, model, &Board());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->SharedModel(), model); // the given record itself, not a copy
    EXPECT_EQ(Board().CardCount(), 4);
    EXPECT_EQ(undo->HistoryCount(), history + 1);
    LevelEditorUndoHandler::Perform();
    Step();
    EXPECT_EQ(Board().CardCount(), 3);

    // Move, then rotate, each recorded on the card: two undos put back the angle, then the place.
    LevelEditorCard* card = BoardCard(1);
    // Record keeps the state as it is now, so it has to come before the change. The card starts at
    // x = 1 with angle 0: the first step holds that, the second holds x = 1.5 with angle 0. The
    // first undo therefore clears the 45 degrees, and the second brings x back to 1.
    LevelEditorUndoHandler::Record(card);
    card->Model().SetPosition({1.5f, 0.5f});
    card->Refresh();
    LevelEditorUndoHandler::Record(card);
    card->Model().SetAngle(45);
    card->Refresh();
    LevelEditorUndoHandler::Perform();
    EXPECT_FLOAT_EQ(card->Model().Angle(), 0);
    EXPECT_FLOAT_EQ(card->Model().Position().x, 1.5f);
    LevelEditorUndoHandler::Perform();
    EXPECT_FLOAT_EQ(card->Model().Position().x, 1);
    EXPECT_FLOAT_EQ(X(card), 1);

    // Several targets in one step: one undo restores them all.
    LevelEditorCard* a = BoardCard(0);
    LevelEditorCard* c = BoardCard(2);
    // The cards go from 0 and 2 to -4 and 4. Both are put back by one undo, and the history
    // shrinks by one, not by two.
    LevelEditorUndoHandler::Record(std::vector<Engine::Component*>{a, c});
    a->Model().SetPosition({-4, 0});
    c->Model().SetPosition({4, 0});
    const int before = undo->HistoryCount();
    LevelEditorUndoHandler::Perform();
    EXPECT_EQ(undo->HistoryCount(), before - 1);
    EXPECT_FLOAT_EQ(a->Model().Position().x, 0);
    EXPECT_FLOAT_EQ(c->Model().Position().x, 2);

    // Duplicate and remove record nothing; removing a recorded card takes it out of its steps.
    const int quiet = undo->HistoryCount();
    BoardCard(0)->SetSelected(true);
    Board().Duplicate();
    Step(2);
    EXPECT_EQ(Board().CardCount(), 4);
    EXPECT_EQ(undo->HistoryCount(), quiet);
    // Index 3 is the duplicate, which lies on top of the three original cards. Removing it must
    // strike it from the recorded step, or the undo would reach for a card that no longer exists;
    // the step itself stays in the history without targets.
    LevelEditorUndoHandler::Record(BoardCard(3));
    Board().Remove(BoardCard(3)->RuntimeCard());
    Step();
    EXPECT_EQ(undo->HistoryCount(), quiet + 1);
    ASSERT_FALSE(undo->History().empty());
    EXPECT_TRUE(undo->History().back().Targets.empty());
    LevelEditorUndoHandler::Perform(); // consumes the emptied step, changes nothing
    EXPECT_EQ(undo->HistoryCount(), quiet);
    EXPECT_EQ(Board().CardCount(), 3);

    // An empty history, or Control + Shift + Z, does nothing.
    while (undo->HistoryCount() > 0) LevelEditorUndoHandler::Perform();
    LevelEditorUndoHandler::Perform();
    undo->OnKeyCombo(KeyCombo{"Control", "Shift", "Z"});
    EXPECT_EQ(undo->HistoryCount(), 0);
}

TEST(LevelEditorCardDataTest, ClonesCompareByTheirKindsFieldsAndBehaviourEditsMakeNewLists) {
    auto source = Rank(CardSuit::Hearts, CardRank::Five, 1, 2, 30, {B::Random});
    auto clone = LevelEditorCardDataUtility::CloneModel(*source);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->ToString(), source->ToString());
    // False means that nothing changed.
    EXPECT_FALSE(LevelEditorCardDataUtility::ValidateChange(source.get(), clone.get()));
    // Setting the clone's rank must leave the source at Five; a shared record would make the next
    // check see no difference.
    dynamic_cast<Data::Card::RankCardModel&>(*clone).SetRank(CardRank::Six);
    EXPECT_TRUE(LevelEditorCardDataUtility::ValidateChange(source.get(), clone.get()));
    Data::Card::WildCardModel a, b;
    EXPECT_FALSE(LevelEditorCardDataUtility::ValidateChange(&a, &b)); // a kind without fields
    // Records of different kinds also give false, so false alone does not prove that two records
    // are equal.
    EXPECT_FALSE(LevelEditorCardDataUtility::ValidateChange(source.get(), &a));

    // A copy of the list, so it still shows the old state if an edit changes the source. From
    // {Random}, adding Random again changes nothing, adding TwoHitpoints makes two entries, and
    // removing Random leaves {TwoHitpoints}.
    const auto list = source->Behaviours();
    LevelEditorExtensions::AddBehaviour(*source, B::Random); // present: no change
    EXPECT_EQ(source->Behaviours(), list);
    LevelEditorExtensions::AddBehaviour(*source, B::TwoHitpoints);
    EXPECT_TRUE(LevelEditorExtensions::ContainsBehaviour(*source, B::TwoHitpoints));
    LevelEditorExtensions::RemoveBehaviour(*source, B::Random);
    EXPECT_EQ(source->Behaviours(), (std::vector<B>{B::TwoHitpoints}));
}

TEST_F(LevelEditorTest, ControlZThroughTheInputHandlerUndoesTheNewestStep) {
    App->LoadLevel(LevelOf({0}));
    LevelEditorCard* card = BoardCard(0);
    LevelEditorUndoHandler::Record(card);
    card->Model().SetPosition({2, 2});
    // Control and Z need a frame each: of two presses in one frame only the first in scan order is
    // handled, and no combination would form.
    Engine::Input::QueueKey("Control", true);
    Step(1);
    Engine::Input::QueueKey("Z", true);
    Step(1);
    EXPECT_FLOAT_EQ(card->Model().Position().x, 0);
}

// Priorities are given by position, 1 to 3 from bottom to top, and are dealt out again after a
// move. Calling the cards a, b, c, moving b to the top gives a, c, b; moving b to the bottom then
// gives b, a, c. Moving the last card one further does nothing.
TEST_F(LevelEditorTest, BoardPrioritiesFollowTheBoardOrder) {
    App->LoadLevel(LevelOf({0, 1, 2}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BoardCard(i)->SortingPriority(), i + 1);
    LevelEditorCard* middle = BoardCard(1);
    Board().MoveToTop(*middle);
    EXPECT_EQ(BoardCard(2), middle);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BoardCard(i)->SortingPriority(), i + 1);
    LevelEditorCard* top = BoardCard(2);
    Board().MoveToBottom(*top);
    EXPECT_EQ(BoardCard(0), top);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BoardCard(i)->SortingPriority(), i + 1);
    Board().MoveToNextSortingIndex(*BoardCard(2)); // already last
    EXPECT_EQ(BoardCard(0), top);
}

TEST_F(LevelEditorTest, ArrowNudgeMovesAtOnceThenRepeatsWhileHeld) {
    App->LoadLevel(LevelOf({0, 1}));
    BoardCard(0)->SetSelected(true);
    Engine::Input::QueueKey("Right", true);
    Step(1); // the input handler hands the key to the board
    EXPECT_NEAR(BoardCard(0)->Model().Position().x, 0.05f, 1e-5f);
    EXPECT_NEAR(BoardCard(1)->Model().Position().x, 1, 1e-5f);
    Step(6); // 0.1 s
    Step(3); // one repeat of 0.05 s
    const float held = BoardCard(0)->Model().Position().x;
    // The first press gave 0.05 and one repeat makes 0.10. The bound sits just below that, so it
    // proves at least one repeat without fixing their exact number.
    EXPECT_GT(held, 0.09f);
    Engine::Input::QueueKey("Right", false);
    Step(10);
    // Read some frames after the release, so that a last movement in the release frame cannot
    // spoil the comparison with the reading ten frames later.
    const float released = BoardCard(0)->Model().Position().x;
    Step(10);
    EXPECT_FLOAT_EQ(BoardCard(0)->Model().Position().x, released);
    EXPECT_NEAR(X(BoardCard(0)), released, 1e-5f);
}

// The places swap as in a mirror at x = 2, halfway between 1 and 3. An angle of 30 turns into -30,
// kept as 330, and 0 stays 0.
TEST_F(LevelEditorTest, MirrorSwapsPlacesAndNegatesTheAngle) {
    auto level = LevelOf({1, 3});
    // The level hands out its records as const; the cast is allowed because LevelOf created them
    // as non-const objects.
    std::const_pointer_cast<Data::Card::CardModel>(level->BoardCards()[0])->SetAngle(30);
    App->LoadLevel(level);
    LevelEditorCard* a = BoardCard(0);
    LevelEditorCard* b = BoardCard(1);
    a->SetSelected(true);
    b->SetSelected(true);
    Board().OnKeyCombo(KeyCombo{"Control", "I"});
    EXPECT_NEAR(a->Model().Position().x, 3, 1e-5f);
    EXPECT_NEAR(b->Model().Position().x, 1, 1e-5f);
    EXPECT_NEAR(a->Model().Angle(), 330, 1e-3f);
    EXPECT_NEAR(b->Model().Angle(), 0, 1e-3f);
}

// Three of the four cards are copied, so the copies take indices 4 to 6 and priorities 5 to 7,
// above the unselected card at index 3. Each lies 0.1 to the right and 0.1 below its source: the
// one at x = 0.2 gives a copy at 0.3. A copy has a record of its own, so editing it leaves the
// source alone.
TEST_F(LevelEditorTest, DuplicatesLieAboveInOrderOffsetAndTakeTheSelection) {
    App->LoadLevel(LevelOf({0, 0.2f, 0.4f, 2}));
    for (int i = 0; i < 3; ++i) BoardCard(i)->SetSelected(true);
    Board().OnKeyCombo(KeyCombo{"Control", "D"});
    Step(2);
    ASSERT_EQ(Board().CardCount(), 7);
    for (int i = 0; i < 3; ++i) {
        LevelEditorCard* copy = BoardCard(4 + i);
        EXPECT_NEAR(copy->Model().Position().x, BoardCard(i)->Model().Position().x + 0.1f, 1e-5f);
        EXPECT_NEAR(copy->Model().Position().y, -0.1f, 1e-5f);
        EXPECT_EQ(copy->SortingPriority(), 5 + i);
        EXPECT_TRUE(copy->Selected());
        EXPECT_FALSE(BoardCard(i)->Selected());
        EXPECT_NE(copy->SharedModel(), BoardCard(i)->SharedModel());
    }
}

// Only the board's three cards are taken; the rack card stays out.
TEST_F(LevelEditorTest, SelectAllWorksWithNothingSelected) {
    App->LoadLevel(LevelOf({0, 1, 2}, 1));
    Board().OnKeyCombo(KeyCombo{"Control", "A"});
    EXPECT_EQ(LevelEditorSelectableCardEntity::Selection().size(), 3u);
    EXPECT_FALSE(RackCard(0)->Selected());
}

// A selection of board and rack cards: the drawing-order keys used to fail on the rack card half-way.
TEST_F(LevelEditorTest, DrawingOrderKeysLeaveRackCardsOfTheSelectionAlone) {
    App->LoadLevel(LevelOf({0, 1, 2}, 2));
    LevelEditorCard* top = BoardCard(2);
    LevelEditorCard* rackCard = RackCard(0);
    top->SetSelected(true);
    rackCard->SetSelected(true);
    // Clears what loading has logged, so the check for "failed" below looks at this key alone.
    Engine::Log::ClearCaptured();
    // Goes through the input handler and not straight to the board, because that is where an
    // exception from a listener would be caught and logged. The top card must end at index 0,
    // while the rack card keeps its place.
    LevelEditorInputHandler::Instance()->DispatchCombo(KeyCombo{"Shift", "-"});
    EXPECT_EQ(BoardCard(0), top);
    EXPECT_EQ(Rack().RackIndex(*rackCard), 0);
    EXPECT_FALSE(Engine::Log::Contains("failed", Engine::LogLevel::Error));
    // A handler that does throw is logged and ends only that key.
    EXPECT_THROW(Board().MoveToTop(*rackCard), std::runtime_error);
}

TEST_F(LevelEditorTest, ANegativeAngleIsSavedAsItsTurnFromZeroTo360) {
    App->LoadLevel(LevelOf({0}));
    BoardCard(0)->Model().SetAngle(-30);
    BoardCard(0)->Refresh();
    // Saving turns -30 into -30 + 360 = 330. As level and card share the record, the card's own
    // angle becomes 330 too.
    App->SaveLevel();
    EXPECT_NEAR(App->LevelTarget()->BoardCards()[0]->Angle(), 330, 1e-3f);
    // The saved record is the card's own object.
    EXPECT_EQ(App->LevelTarget()->BoardCards()[0].get(), BoardCard(0)->SharedModel().get());
}

TEST_F(LevelEditorTest, RackLaysCardsOutInARowAndMovesThem) {
    // Puts the rack at the origin, so the expected places of its cards can be written as plain
    // numbers.
    Rack().Owner().GetTransform().SetPosition({0, 0, 0});
    App->LoadLevel(LevelOf({}, 3));
    // The first card lies furthest right and the others follow to the left in steps of 0.45.
    // Priorities fall by two, -2, -4, -6, which leaves a free number above each card: a random
    // mark at priority + 1 over the card at -4 gets -3 and stays under the card at -2.
    const float xs[] = {0.45f, 0, -0.45f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(X(RackCard(i)), xs[i], 1e-5f);
        EXPECT_EQ(RackCard(i)->SortingPriority(), -2 * (i + 1));
    }
    App->LoadLevel(LevelOf({}, 4));
    // A moved card is taken out and put in at the new index, while the others close up: 1 2 3 4
    // becomes 2 3 4 1, then 1 2 3 4 again, then 4 1 2 3. An index past the end, here 4, and the
    // card's own index both return false and change nothing.
    EXPECT_TRUE(Rack().MoveCard(*RackCard(0), 3));
    EXPECT_EQ(RackRanks(), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_TRUE(Rack().MoveCard(*RackCard(3), 0));
    EXPECT_EQ(RackRanks(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(Rack().MoveCard(*RackCard(3), 0));
    EXPECT_EQ(RackRanks(), (std::vector<int>{4, 1, 2, 3}));
    EXPECT_FALSE(Rack().MoveCard(*RackCard(1), 4));
    EXPECT_FALSE(Rack().MoveCard(*RackCard(1), 1));
    // One step of 0.45 beyond the third card's -0.45, so a row of four is not centred on the rack.
    EXPECT_NEAR(X(RackCard(3)), -0.9f, 1e-5f);

    // Selecting lifts the card by 0.5, and deselecting has to put it back exactly, or repeated
    // selection would let it drift.
    RackCard(1)->SetSelected(true);
    EXPECT_NEAR(RackCard(1)->Owner().GetTransform().Position().y, 0.5f, 1e-5f);
    RackCard(1)->SetSelected(false);
    EXPECT_NEAR(RackCard(1)->Owner().GetTransform().Position().y, 0, 1e-5f);

    // Takes out rank 1 from 4 1 2 3. Rank 2 moves up to index 1 and must also slide over to that
    // index's place, x = 0.
    Rack().Remove(RackCard(1)->RuntimeCard());
    EXPECT_EQ(RackRanks(), (std::vector<int>{4, 2, 3}));
    EXPECT_NEAR(X(RackCard(1)), 0, 1e-5f);
}

TEST_F(LevelEditorTest, NullRackEntriesAreSkippedOnLoad) {
    auto level = LevelOf({0}, 1);
    auto rack = level->RackedCards();
    // This is a copy of the level's list, so it has to be set back on the level. The level then
    // has two rack entries, of which one can become a card.
    rack.insert(rack.begin(), nullptr);
    level->SetRackedCards(rack);
    App->LoadLevel(level);
    EXPECT_EQ(Rack().CardCount(), 1);
}

TEST_F(LevelEditorTest, RandomAndTwoHitRecordsShowOnTheCard) {
    Data::LevelDataObject::CardModelList board{Rank(CardSuit::Hearts, CardRank::Five, 0, 0, 0, {B::Random, B::TwoHitpoints})};
    auto extra = std::make_shared<Data::Card::ExtraCardModel>();
    extra->SetBehaviours({B::Random});
    board.push_back(extra);
    App->LoadLevel(Data::LevelDataObject::Create(board, {}));
    LevelEditorCard* rank = BoardCard(0);
    // Refreshed twice because Refresh brings the behaviours in line with the record: a second run
    // must not add another two-hit behaviour, which is what the count of 1 shows.
    rank->Refresh();
    rank->Refresh();
    auto& entity = rank->RuntimeCard();
    int twoHits = 0;
    for (auto* b : entity.Behaviours().All())
        if (dynamic_cast<Game::Card::TwoHitpointBehaviour*>(b)) ++twoHits;
    EXPECT_EQ(twoHits, 1);
    ASSERT_NE(rank->Owner().GetComponent<LevelEditorRandomCardRenderer>(), nullptr);
    Engine::SceneObject* label = rank->Owner().FindChild(LevelEditorRandomCardRenderer::LABEL_NAME);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->ActiveSelf());

    rank->Model().SetBehaviours({});
    rank->Refresh();
    // The frame lets the removed components go before they are looked for. The label object
    // outlives its renderer and is merely switched off, so the pointer from above still serves.
    Step();
    EXPECT_EQ(entity.Behaviours().OfType<Game::Card::TwoHitpointBehaviour>(), nullptr);
    EXPECT_EQ(rank->Owner().GetComponent<LevelEditorRandomCardRenderer>(), nullptr);
    EXPECT_FALSE(label->ActiveSelf());

    EXPECT_NE(BoardCard(1)->Owner().GetComponent<LevelEditorRandomCardRenderer>(), nullptr);
}

// A random card's "?" is drawn just above its card wherever the card is drawn: a rack card made by the
// view's "+ Rack card" is marked first and only then moved onto the rack's layer and priorities, and a
// selection raises and lowers it again.
TEST_F(LevelEditorTest, TheRandomMarkFollowsItsCardOntoTheRackAndThroughItsPriorities) {
    App->LoadLevel(LevelOf({0}));
    LevelEditorView* view = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack(view));
    // Goes through the button's own handler, since the order in which it marks and places a card
    // is what is being tested.
    for (int i = 0; i < 3; ++i) view->UIEvent_OnRackDepositButtonPress();
    Step(1);
    ASSERT_EQ(Rack().CardCount(), 3);
    // The assertions inside return from the lambda only, so a failure in one call does not stop
    // the steps that follow.
    auto check = [this] {
        for (LevelEditorCard* card : Rack().EditorCards()) {
            Engine::SceneObject* label = card->Owner().FindChild(LevelEditorRandomCardRenderer::LABEL_NAME);
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->ActiveInHierarchy());
            auto* sprite = label->GetComponent<Engine::SpriteRenderer>();
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->SortingLayerId(), card->SortingLayer());
            EXPECT_EQ(sprite->SortingOrder(), card->SortingPriority() + 1);
        }
    };
    check();
    Rack().EditorCards()[1]->SetSelected(true);
    Step(1);
    check();
    LevelEditorSelectableCardEntity::ClearSelection();
    Step(1);
    check();
}

TEST_F(LevelEditorTest, AQuickPlayCarriesTheLevelThereAndBackTwice) {
    FakeQuickPlayFactory factory;
    IQuickPlayTransitionFactory::SetCurrent(&factory);
    Engine::SceneManager::Register(GAME_SCENE, [](Engine::Scene&) { Engine::SceneObject::Create("GameRoot"); });
    auto level = LevelOf({0, 1}, 1);
    App->LoadLevel(level);
    App->SaveLevel();
    // Counted with one editor open, as the measure for the count after two round trips.
    const std::size_t subscribers = LevelEditorApplication::OnLevelLoaded.Count();
    for (int round = 0; round < 2; ++round) {
        App->Play();
        ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::Find(EDITOR_SCENE) == nullptr; }, 30)) << round;
        Engine::Scene* game = Engine::SceneManager::Find(GAME_SCENE);
        ASSERT_NE(game, nullptr);
        auto* handler = game->FindComponent<FakeQuickPlayHandler>(true);
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->Level, level);
        // The game's return: load the editor, carry the handler over, unload the game.
        Engine::Scene* editor = Engine::SceneManager::Load(EDITOR_SCENE, Engine::LoadSceneMode::Additive);
        Engine::SceneManager::MoveObjectToScene(&handler->Owner(), editor);
        Engine::SceneManager::Unload(GAME_SCENE);
        Step(3);
        // The earlier application went with its scene, so the fixture's pointer must be replaced
        // before Board or Rack is used.
        App = LevelEditorApplication::Instance();
        ASSERT_NE(App, nullptr);
        EXPECT_EQ(App->LevelTarget(), level);
        EXPECT_EQ(Board().CardCount(), 2);
        EXPECT_EQ(Rack().CardCount(), 1);
        // The returned editor has to remove the handler after taking its level; one left over
        // would still be there in the next round.
        EXPECT_TRUE(Engine::SceneManager::FindComponents<IQuickPlayTransitionHandler>(true).empty());
    }
    EXPECT_EQ(factory.Made, 2);
    // The subscribers of the static event from an unloaded editor are gone with it: the new editor's
    // views and status bar take their places, no more.
    EXPECT_EQ(LevelEditorApplication::OnLevelLoaded.Count(), subscribers);
}

// A quick play unloads the editor; the editor that comes back still has the designer's saved levels: the
// emptied packaged level as saved and the copy saved as new, both in its load popup.
TEST_F(LevelEditorTest, TheSavedLevelsOutliveAQuickPlayInTheLoadPopupAndThePackagedList) {
    FakeQuickPlayFactory factory;
    IQuickPlayTransitionFactory::SetCurrent(&factory);
    Engine::SceneManager::Register(GAME_SCENE, [](Engine::Scene&) { Engine::SceneObject::Create("GameRoot"); });
    App->LoadPackagedLevel(0);
    Board().RemoveAll();
    App->SaveLevel();
    App->SaveAsNew();
    // Leaves the edited level for the next one, so the editor comes back at index 1 and the edited
    // level can be reached only through what was saved.
    App->LoadPackagedLevel(1);
    App->Play();
    ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::Find(EDITOR_SCENE) == nullptr; }, 30));
    auto* handler = Engine::SceneManager::Find(GAME_SCENE)->FindComponent<FakeQuickPlayHandler>(true);
    ASSERT_NE(handler, nullptr);
    Engine::Scene* editor = Engine::SceneManager::Load(EDITOR_SCENE, Engine::LoadSceneMode::Additive);
    Engine::SceneManager::MoveObjectToScene(&handler->Owner(), editor);
    Engine::SceneManager::Unload(GAME_SCENE);
    Step(3);
    App = LevelEditorApplication::Instance();
    ASSERT_NE(App, nullptr);
    EXPECT_EQ(App->PackagedLevelIndex(), 1);

    LevelEditorView* view = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack(view));
    view->UIEvent_OnLevelLoadButtonPress();
    Step(2);
    LevelEditorLoadLevelView* popup = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack(popup));
    const auto labels = popup->ShownLabels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Level 001 (copy)"), labels.end());
    // Takes the popup away before stepping back from index 1 to index 0, which must give the
    // emptied Level 001 and not the packaged one.
    UI::UIViewController::UnloadViewImmediate(popup);
    App->LoadPackagedLevel(App->PackagedLevelIndex() - 1);
    EXPECT_EQ(App->LevelTarget()->Name(), "Level 001");
    EXPECT_EQ(Board().CardCount(), 0);
}

// No factory is set here, and TearDown clears the one another test used, so Play finds nothing to
// hand the level to and only warns.
TEST_F(LevelEditorTest, PlayWithoutAQuickPlayHandlerStaysInTheEditor) {
    App->Play();
    Step(3);
    EXPECT_NE(Engine::SceneManager::Find(EDITOR_SCENE), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("quick play is not available", Engine::LogLevel::Warning));
}

TEST_F(LevelEditorTest, ClearEmptiesTheLevelAtOnceAndSaveAsNewLeavesTheSource) {
    auto level = LevelOf({0, 1}, 1);
    auto cycled = std::make_shared<Data::RankCardStreakReward>();
    // The first list holds the primary rewards and the second the cycled ones. The cycled reward
    // is kept in a variable so that the same object can be recognised after Clear.
    level->SetStreakCyclerInput({{std::make_shared<Data::RankCardStreakReward>()}, {cycled}});
    App->LoadLevel(level);
    App->SaveAsNew();
    auto copy = App->LevelTarget();
    EXPECT_NE(copy, level);
    // Named as a copy of its source, never as another numbered level; a second copy gets the next mark.
    EXPECT_EQ(copy->Name(), "Fixture 4 (copy)");
    // The designer sees what was saved.
    auto* bar = Engine::SceneManager::FindComponent<LevelEditorStatusBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Notice(), "Saved as new level 'Fixture 4 (copy)': 2 board cards, 1 rack cards");
    App->SaveLevel();
    EXPECT_EQ(bar->Notice(), "Saved 'Fixture 4 (copy)': 2 board cards, 1 rack cards");
    // Frames are counted at 60 to the second, with two more to get safely past the moment the
    // notice disappears.
    Step(static_cast<int>(LevelEditorStatusBar::NOTICE_SECONDS * 60) + 2);
    EXPECT_EQ(bar->Notice(), "");
    // The level being edited is already a copy, so the mark is counted on to "(copy 2)" and no
    // second "(copy)" is added behind the first.
    App->SaveAsNew();
    EXPECT_EQ(App->LevelTarget()->Name(), "Fixture 4 (copy 2)");
    // Back to the first copy, since Clear works on the level that is loaded. It changes that
    // level's lists without waiting for a save, while the source keeps its 2 board cards and its
    // primary reward.
    App->LoadLevel(copy);
    EXPECT_EQ(copy->BoardCards().size(), 2u);
    EXPECT_EQ(level->BoardCards()[0]->Position().x, 0);
    App->Clear();
    EXPECT_TRUE(copy->BoardCards().empty());
    EXPECT_TRUE(copy->RackedCards().empty());
    EXPECT_EQ(copy->StarThresholds(), (std::vector<int>{500, 1500, 3000}));
    // The default level has no streak input: its primary rewards count as none, the cycled ones stay.
    EXPECT_TRUE(copy->StreakCyclerInput().PrimaryRewards().empty());
    ASSERT_EQ(copy->StreakCyclerInput().CycledRewards().size(), 1u);
    EXPECT_EQ(copy->StreakCyclerInput().CycledRewards()[0], cycled);
    EXPECT_EQ(level->BoardCards().size(), 2u);
    EXPECT_EQ(level->StreakCyclerInput().PrimaryRewards().size(), 1u);
}

// Compares two saves with each other and not with the packaged file, because a first save may
// rewrite values, such as angles into 0 to 360. The second must find nothing left to change.
TEST_F(LevelEditorTest, APackagedLevelLoadedAndSavedTwiceIsIdenticalAtTheSecondSave) {
    App->LoadPackagedLevel(4);
    ASSERT_NE(App->LevelTarget(), nullptr);
    App->SaveLevel();
    const std::string first = Data::LevelDatabaseSerializer::WriteLevel(*App->LevelTarget()).dump();
    App->LoadLevel(App->LevelTarget());
    App->SaveLevel();
    const std::string second = Data::LevelDatabaseSerializer::WriteLevel(*App->LevelTarget()).dump();
    EXPECT_EQ(first, second);
}

TEST_F(LevelEditorTest, TheDatabaseWriterKeepsTheOldFileAndWritesWhatTheReaderTakes) {
    Testing::TempFolder folder;
    const std::string path = folder.File("db/MainLevelDatabase.json");
    App->LoadPackagedLevel(0);
    // The number of packaged levels is also the index at which the level saved as new must appear,
    // as it is added at the end.
    const int packaged = Data::LevelDatabaseSerializer::LoadAsset(Data::LevelDatabaseSerializer::MAIN_LEVEL_DATABASE_PATH)->Count();
    App->SaveAsNew();
    ASSERT_TRUE(App->WriteLevelDatabase(path));
    // The second write finds the file of the first and has to keep it as ".bak".
    ASSERT_TRUE(App->WriteLevelDatabase(path));
    EXPECT_TRUE(std::filesystem::exists(path + ".bak"));
    Data::LevelLoadReport report;
    auto db = Data::LevelDatabaseSerializer::LoadFile(path, &report);
    // A clean report shows that the reader accepted the levels it was given, so a matching count
    // is not the result of dropped entries.
    EXPECT_TRUE(report.Clean());
    ASSERT_EQ(db->Count(), packaged + 1);
    EXPECT_EQ(db->FetchLevelByIndex(packaged)->Name(), "Level 001 (copy)");

    // A level the reader would drop (a card at an angle that is not a number) is refused and nothing changes.
    auto bad = Utility::CreateDefault();
    bad->SetBoardCards({Rank(CardSuit::Clubs, CardRank::Two, 0, 0, std::nanf(""))});
    // The time of the last write serves as proof that the refused write did not touch the existing
    // file.
    const auto before = std::filesystem::last_write_time(path);
    auto result = LevelDatabaseWriter::Write(path, "MainLevelDatabase", {bad});
    EXPECT_FALSE(result.Written);
    EXPECT_EQ(std::filesystem::last_write_time(path), before);
}

} // namespace
} // namespace Velmora::Tests
