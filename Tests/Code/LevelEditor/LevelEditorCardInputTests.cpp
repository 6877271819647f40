/*
 * Checks the editor's keyboard shortcuts by queuing key events, stepping frames and reading back
 * the card models and the undo count. A test loads cards with Load, whose second list fills the
 * rack, selects some of them and sends keys through Press. Board cards are addressed by their
 * position in the loaded list. Undo counts are compared with a value taken beforehand, so a test
 * depends on the change and not on the history's starting length.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Code/App/GameScenes.h"
#include "Code/Data/Card/ColorCardModel.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/LevelEditor/Input/LevelEditorCardInput.h"
#include "Code/LevelEditor/LevelEditorApplication.h"
#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/LevelEditor/LevelEditorExtensions.h"
#include "Code/LevelEditor/LevelEditorRack.h"
#include "Code/LevelEditor/LevelEditorScene.h"
#include "Code/LevelEditor/LevelEditorSelectableCardEntity.h"
#include "Code/LevelEditor/Undo/LevelEditorUndoHandler.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Backend/Input.h"
#include "Tests/Code/LevelEditor/LevelEditorSceneFixture.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::LevelEditor;
using namespace Velmora::Data::Card;
using Data::Card::CardRank;
using Data::Card::CardSuit;

// The editor with one card of each edited kind on the board, edited through the frame's real key input.
class LevelEditorCardInputTest : public LevelEditorSceneFixture {
protected:
    // The base set-up has to run first, because it provides App. A failed assertion here keeps the
    // test body from running and using a null App.
    void SetUp() override {
        LevelEditorSceneFixture::SetUp();
        ASSERT_NE(App, nullptr);
    }
    // Casting to a reference makes a wrong kind throw std::bad_cast, so a mistaken index ends the
    // test and does not read another model type.
    template <class T>
    T& Model(int i) {
        return dynamic_cast<T&>(Card(i)->Model());
    }
    // Down and up get a frame each. The key is up again on return, so it does not count as a held
    // key for the next Press.
    void Press(const std::string& key) {
        Engine::Input::QueueKey(key, true);
        Step(1);
        Engine::Input::QueueKey(key, false);
        Step(1);
    }
    int Undos() { return LevelEditorUndoHandler::Instance()->HistoryCount(); }
};

TEST_F(LevelEditorCardInputTest, RankKeysSetRankAndSuitWithOneUndoStepPerChangedCard) {
    Load({Rank(CardRank::Two), Rank(CardRank::Three), Rank(CardRank::Four)});
    struct Case {
        const char* key;
        CardRank rank;
        CardSuit suit;
    };
    // The cases build on one another on card 0: Two becomes Five, Ten and Queen of Hearts, then S
    // changes just the suit and leaves the Queen. Key 0 stands for Ten.
    for (const Case& c : {Case{"5", CardRank::Five, CardSuit::Hearts}, Case{"0", CardRank::Ten, CardSuit::Hearts},
                          Case{"Q", CardRank::Queen, CardSuit::Hearts}, Case{"S", CardRank::Queen, CardSuit::Spades}}) {
        SCOPED_TRACE(c.key);
        Card(0)->SetSelected(true);
        const int before = Undos();
        Press(c.key);
        EXPECT_EQ(Model<RankCardModel>(0).Rank(), c.rank);
        EXPECT_EQ(Model<RankCardModel>(0).Suit(), c.suit);
        EXPECT_EQ(Undos(), before + 1);
        EXPECT_EQ(Model<RankCardModel>(1).Rank(), CardRank::Three); // not selected
    }
    const int before = Undos();
    Press("S"); // already Spades: nothing recorded
    EXPECT_EQ(Undos(), before);
    // Three selected cards: each one changes and records its own step.
    Card(1)->SetSelected(true);
    Card(2)->SetSelected(true);
    Press("K");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Model<RankCardModel>(i).Rank(), CardRank::King);
    // Queen, Three and Four all differ from King, so one key press adds three steps, one per card.
    EXPECT_EQ(Undos(), before + 3);
}

TEST_F(LevelEditorCardInputTest, AKeyPressedWithAnotherHeldEditsNothing) {
    Load({Rank(CardRank::Two)});
    Card(0)->SetSelected(true);
    // Shift stays down for the rest of the test, so the 5 arrives as a second key and the Two
    // keeps its rank.
    Engine::Input::QueueKey("Shift", true);
    Step(1);
    Press("5");
    EXPECT_EQ(Model<RankCardModel>(0).Rank(), CardRank::Two);
}

TEST_F(LevelEditorCardInputTest, EachKindAnswersItsOwnKeys) {
    auto colour = std::make_shared<ColorCardModel>();
    colour->SetColor(Data::Card::SuitColor::Black);
    auto mega = std::make_shared<MegaCardModel>();
    mega->SetRankA(CardRank::Five);
    mega->SetRankB(CardRank::Nine);
    auto extra = std::make_shared<ExtraCardModel>();
    auto suit = std::make_shared<SuitCardModel>();
    auto shift = std::make_shared<RankShiftRankCardModel>();
    shift->SetShiftDirection(1);
    // The list order fixes the indexes used below: 0 colour, 1 mega, 2 extra, 3 suit, 4 rank
    // shift.
    Load({colour, mega, extra, suit, shift});
    // With all five selected, each press reaches every kind, so the undo count also shows which
    // kinds ignored the key.
    for (int i = 0; i < 5; ++i) Card(i)->SetSelected(true);

    const int before = Undos();
    // Face A is Five, so face B goes from Nine to Six. One added step means the other four cards
    // ignored Up.
    Press("Up"); // any key sets the mega card's face B after face A
    EXPECT_EQ(Model<MegaCardModel>(1).RankB(), CardRank::Six);
    EXPECT_EQ(Undos(), before + 1);
    // Face B is already Six, so the same key changes nothing and records nothing.
    Press("Up");
    EXPECT_EQ(Undos(), before + 1);

    Press("R"); // the colour card turns Red and toggles Random, as every kind does
    EXPECT_EQ(Model<ColorCardModel>(0).Color(), Data::Card::SuitColor::Red);
    EXPECT_TRUE(LevelEditorExtensions::ContainsBehaviour(Model<ColorCardModel>(0), Data::Card::CardBehaviourType::Random));
    EXPECT_TRUE(LevelEditorExtensions::ContainsBehaviour(Model<SuitCardModel>(3), Data::Card::CardBehaviourType::Random));

    // For the extra card the 0 key means a count of ten, not zero.
    Press("0");
    EXPECT_EQ(Model<ExtraCardModel>(2).CardCount(), 10);
    Press("D");
    EXPECT_EQ(Model<SuitCardModel>(3).Suit(), CardSuit::Diamonds);
    EXPECT_EQ(Model<MegaCardModel>(1).SuitA(), CardSuit::Diamonds);
    EXPECT_EQ(Model<MegaCardModel>(1).SuitB(), CardSuit::Diamonds);

    // Shift is held around Down, and together they turn the shift direction from 1 to -1.
    Engine::Input::QueueKey("Shift", true);
    Step(1);
    Press("Down");
    EXPECT_EQ(Model<RankShiftRankCardModel>(4).ShiftDirection(), -1);
}

TEST_F(LevelEditorCardInputTest, XRemovesOnlySelectedCardsAndWildCardsAnswerOnlyRAndX) {
    Load({std::make_shared<WildCardModel>(), Rank(CardRank::Two)}, {Rank(CardRank::Seven)});
    // The wild card is the one selected card, so an unchanged undo count after 5 shows that it
    // ignores rank keys.
    Card(0)->SetSelected(true);
    const int before = Undos();
    Press("5");
    EXPECT_EQ(Undos(), before);
    Press("X");
    EXPECT_EQ(App->Board()->CardCount(), 1);
    // The rack's Seven was not selected during the first X, so it is still there to fetch. at(0)
    // would throw if it had gone.
    LevelEditorCard* racked = App->Rack()->EditorCards().at(0);
    racked->SetSelected(true);
    Press("X");
    EXPECT_TRUE(App->Rack()->EditorCards().empty());
}

TEST_F(LevelEditorCardInputTest, ShiftArrowsTurnASelectedBoardCardByFiveDegreesAndPlusMinusStepTheOrder) {
    Load({Rank(CardRank::Two), Rank(CardRank::Three)});
    LevelEditorCard* first = Card(0);
    first->SetSelected(true);
    Engine::Input::QueueKey("Shift", true);
    Step(1);
    Press("Right"); // 0 - 5 is kept as 355
    EXPECT_FLOAT_EQ(first->Model().Angle(), 355);
    // From 355 the first Left reaches 360, which is 0 again, and the second reaches 5.
    Press("Left");
    Press("Left");
    EXPECT_FLOAT_EQ(first->Model().Angle(), 5);
    // Shift is released before = and -, so that they arrive as single keys.
    Engine::Input::QueueKey("Shift", false);
    Step(1);
    // The pointer stays with the card while its index changes: = moves it from 0 to 1 and - brings
    // it back.
    Press("=");
    EXPECT_EQ(Card(1), first);
    Press("-");
    EXPECT_EQ(Card(0), first);
}

TEST_F(LevelEditorCardInputTest, ARackCardNeverChangesItsShiftDirection) {
    auto shift = std::make_shared<RankShiftRankCardModel>();
    shift->SetShiftDirection(1);
    Load({}, {shift});
    LevelEditorCard* racked = App->Rack()->EditorCards().at(0);
    racked->SetSelected(true);
    Engine::Input::QueueKey("Shift", true);
    Step(1);
    // On the board the same keys turn a direction of 1 into -1; in the rack it has to stay 1.
    Press("Down");
    EXPECT_EQ(dynamic_cast<RankShiftRankCardModel&>(racked->Model()).ShiftDirection(), 1);
}

} // namespace
} // namespace Velmora::Tests
