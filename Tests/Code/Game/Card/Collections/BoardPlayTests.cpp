/*
 * Plays single moves on a small card table and checks what they do to the board, the pile, the
 * rack and the undo stack. Tests lay out a table from board and rack records, tap cards through
 * the table driver and step frames, because flights, reveals and gates run over time. Checks right
 * after a tap or two frames later see a move under way; checks after Idle see where it ended. The
 * fixture counts raised game events, so a tap that must do nothing shows as an unchanged count.
 * The last test leaves play aside and checks how the camera fits the board.
 */
#include <cmath>
#include <typeinfo>

#include "Code/Game/Card/Animation/CardEntityAnimator.h"
#include "Code/Game/Card/Animation/CardWiggleAnimation.h"
#include "Code/Game/Card/Behaviour/DefaultClearBehaviour.h"
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Code/Game/Card/Collections/CardLayoutCache.h"
#include "Code/Game/Card/Kinds/KeyCard.h"
#include "Code/Game/Card/Kinds/LockCard.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Card/Kinds/TornadoCard.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Code/Data/Card/LockCardModel.h"
#include "Code/Data/Card/TornadoCardCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Game/Events/BoardClear.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Tests/Code/Game/Card/TableScenarioSupport.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;

// Adds event counters and the standard table to the table scenario. Its listener sits on a static
// handler that outlives the test object, so SetUp and TearDown have to pair up.
class BoardPlayTest : public TableScenario {
protected:
    void SetUp() override {
        TableScenario::SetUp();
        // Counts every raised game event, and board clears a second time on their own. A clear
        // therefore raises both counters by one.
        m_eventId = Game::Events::GameEventHandler::OnEventRaised.Add([this](const Game::Events::GameEvent& e) {
            ++Events;
            if (dynamic_cast<const Game::Events::BoardClear*>(&e)) ++BoardClears;
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture is destroyed;
        // otherwise a later event would write into a dead object.
        Game::Events::GameEventHandler::OnEventRaised.Remove(m_eventId);
        TableScenario::TearDown();
    }
    // Looks for a wiggle in the animator's list instead of measuring movement, so it already
    // answers true straight after a tap, before a frame has been stepped.
    static bool Wiggling(Game::CardEntity& card) {
        for (auto& a : Game::CardEntityAnimator::Of(card).Animations())
            if (dynamic_cast<Game::CardWiggleAnimation*>(a.get())) return true;
        return false;
    }
    // A Five of Hearts on the pile (the first rack record); a Six of Clubs on the left covering a King;
    // an Ace on the right; two more rack cards.
    void StandardTable() {
        // The order of the records fixes the indices the tests use: BoardCard(0) is the King, 1
        // the Six and 2 the Ace. Once settled the Five is on the pile, which leaves the Queen
        // first in the rack and the Two behind her.
        BuildAndSettle({Rank(CardSuit::Spades, CardRank::King, -2, 0), Rank(CardSuit::Clubs, CardRank::Six, -2, 0.3f),
                        Rank(CardSuit::Diamonds, CardRank::Ace, 2, 0)},
                       {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Hearts, CardRank::Queen),
                        Rank(CardSuit::Hearts, CardRank::Two)});
    }
    // Runs from SetUp on and so includes whatever building and settling the table raise. Tests
    // compare it with a reading taken just before the tap, not with zero.
    int Events = 0;
    int BoardClears = 0;

private:
    // Kept from Add because Remove needs it to find this fixture's listener.
    Engine::Event<const Game::Events::GameEvent&>::Id m_eventId = 0;
};

// Follows one clear in both directions. The Six fits the Five on the pile, leaves the board at
// once and lands later; its leaving uncovers the King. Undo has to restore the order of the pile,
// the Six's place on the board and the King's hidden face.
TEST_F(BoardPlayTest, AClearFliesOntoThePileRevealsWhatItUncoveredAndUndoFliesItBack) {
    StandardTable();
    Game::CardEntity* six = BoardCard(1);
    Game::CardEntity* king = BoardCard(0);
    // Taken before the tap, since the Six replaces it as target. This is the Five, which is hidden
    // once covered and must come back on undo.
    Game::CardEntity* oldTop = Game::ClearedCardCollection::ClearableTargetCard();
    ASSERT_TRUE(six->HasInput());
    ASSERT_FALSE(king->HasInput());
    Tools::TableFixtureDriver::Tap(*six);
    // Two frames are enough for the clear to register but not for the flight to end: the Six
    // already counts as the pile's target and no longer belongs to the board.
    Step(2, DT);
    EXPECT_EQ(BoardClears, 1);
    EXPECT_EQ(Game::ClearedCardCollection::ClearableTargetCard(), six);
    EXPECT_FALSE(Table.Board->Contains(*six));
    Idle();
    // Landed: the card below the new top is hidden, the King is face up and tappable.
    EXPECT_FALSE(oldTop->Owner().ActiveSelf());
    EXPECT_NEAR(six->GetTransform().Position().x, Table.Cleared->GetTransform().Position().x, 1e-4f);
    Game::Card::RevealableBehaviour* kingFace = nullptr;
    ASSERT_TRUE(king->Revealable(kingFace));
    EXPECT_TRUE(kingFace->Revealed());
    EXPECT_TRUE(king->HasInput());
    ASSERT_TRUE(Game::Undo::UndoHandler::Available());
    ASSERT_EQ(Game::Undo::UndoHandler::Instance()->UndoEventStack().back().Identifier, "RankCard clear behaviour");

    // The pile's side of the undo is immediate: the Five is target again and active before another
    // frame is stepped.
    Game::Undo::UndoHandler::PerformUndo();
    EXPECT_EQ(Game::ClearedCardCollection::ClearableTargetCard(), oldTop);
    EXPECT_TRUE(oldTop->Owner().ActiveSelf());
    // Covers 0.4 seconds of return flight in whole frames, with eight more as slack for the
    // rounding down and for the work at either end.
    Step(static_cast<int>(0.4f / DT) + 8, DT);
    // The cache still holds the place the layout gave the card, which makes it the measure for a
    // correct return.
    auto* cache = six->Owner().GetComponent<Game::CardLayoutCache>();
    EXPECT_TRUE(Table.Board->Contains(*six));
    EXPECT_NEAR(six->GetTransform().LocalPosition().x, cache->Position().x, 1e-3f);
    EXPECT_NEAR(six->GetTransform().LocalPosition().y, cache->Position().y, 1e-3f);
    EXPECT_TRUE(six->HasInput());
    EXPECT_FALSE(king->HasInput());
    // The King stops taking taps as soon as the Six is back, but turning his face down takes
    // longer, hence the extra frames before his phase is read.
    Step(30, DT);
    EXPECT_EQ(kingFace->State(), Game::Card::RevealableBehaviour::Phase::Concealed);
}

// An Ace does not fit the Five, so the tap may only wiggle the card and play the error sound.
// Events and undo steps are read beforehand, as settling may already have added some.
TEST_F(BoardPlayTest, ARefusedTapWigglesWithTheErrorSoundAndRecordsNothing) {
    StandardTable();
    Game::CardEntity* ace = BoardCard(2);
    int events = Events;
    size_t steps = Game::Undo::UndoHandler::Instance()->UndoEventStack().size();
    Tools::TableFixtureDriver::Tap(*ace);
    EXPECT_TRUE(Wiggling(*ace));
    EXPECT_EQ(Invalid.Plays, 1);
    // Waits sixty frames so that a clear that started late would show up in the checks below.
    Step(60, DT);
    EXPECT_EQ(Events, events);
    EXPECT_EQ(Game::Undo::UndoHandler::Instance()->UndoEventStack().size(), steps);
    EXPECT_TRUE(Table.Board->Contains(*ace));
}

// While the board resolves its uncovered cards, withdrawing is switched off. Both sorts of tap are
// tried: the Ace, which would be refused with a wiggle and a sound, and the Six, which would be
// cleared. Neither may leave a trace.
TEST_F(BoardPlayTest, ATapDuringAResolutionDoesNothing) {
    StandardTable();
    // Starts a resolution by hand, which closes the board's gate. The assertion after it makes
    // sure the taps really fall inside that window.
    Table.Board->ResolveUnobstructedCards(false);
    ASSERT_FALSE(Game::BoardCardCollection::WithdrawEnabled());
    int events = Events;
    Tools::TableFixtureDriver::Tap(*BoardCard(2));
    Tools::TableFixtureDriver::Tap(*BoardCard(1));
    Step(2, DT);
    EXPECT_FALSE(Wiggling(*BoardCard(2)));
    EXPECT_EQ(Invalid.Plays, 0);
    EXPECT_EQ(Events, events);
    EXPECT_TRUE(Table.Board->Contains(*BoardCard(1)));
}

// Draws the Queen from the rack and takes the draw back. The rack goes from two cards to one and
// back to two, and the right to take taps passes to the Two and then returns to the Queen.
TEST_F(BoardPlayTest, ARackDrawDealsOntoThePileAndUndoSlidesItBackFaceDown) {
    StandardTable();
    Game::CardEntity* queen = Table.Rack->First();
    ASSERT_NE(queen, nullptr);
    int draws = Draw.Plays; // the silent first draw of the settlement counted too
    // Sound, new target and hint are all checked before any frame is stepped, so they have to
    // follow from the tap itself and not from the landing.
    Tools::TableFixtureDriver::Tap(*queen);
    EXPECT_EQ(Draw.Plays, draws + 1);
    EXPECT_EQ(Game::ClearedCardCollection::ClearableTargetCard(), queen);
    // The Six could have gone onto the Five: the hint wiggles it.
    EXPECT_TRUE(Wiggling(*BoardCard(1)));
    Idle();
    EXPECT_EQ(Table.Rack->CardCount(), 1);
    EXPECT_TRUE(Table.Rack->First()->HasInput());
    EXPECT_EQ(Game::Undo::UndoHandler::Instance()->UndoEventStack().back().Identifier, "rack withdraw");

    Game::Undo::UndoHandler::PerformUndo();
    Idle();
    EXPECT_EQ(Table.Rack->First(), queen);
    EXPECT_EQ(Table.Rack->CardCount(), 2);
    EXPECT_TRUE(queen->HasInput());
    // The Two had become the first rack card and took taps; with the Queen back in front it must
    // give that up again.
    EXPECT_FALSE((*Table.Rack)[1]->HasInput());
    Game::Card::RevealableBehaviour* face = nullptr;
    ASSERT_TRUE(queen->Revealable(face));
    EXPECT_EQ(face->State(), Game::Card::RevealableBehaviour::Phase::Concealed);
    EXPECT_NEAR(queen->GetTransform().Position().x, Table.Rack->RackPosition(0).x, 1e-4f);
    EXPECT_NE(Game::ClearedCardCollection::ClearableTargetCard(), queen);
}

TEST_F(BoardPlayTest, AWildCardOnThePileRefusesRackDrawsAndWigglesUpright) {
    // The wild card lies at 30 degrees on the board; cleared onto the pile it is upright.
    BuildAndSettle({Wild(0, 0, 30), Rank(CardSuit::Clubs, CardRank::Nine, 3, 0)},
                   {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Hearts, CardRank::Queen)});
    // The first tap only sets the scene: it puts the wild card on the pile, where it then blocks
    // the rack.
    Game::CardEntity* wild = BoardCard(0);
    Tools::TableFixtureDriver::Tap(*wild);
    Idle();
    ASSERT_EQ(Game::ClearedCardCollection::ClearableTargetCard(), wild);
    int events = Events;
    int draws = Draw.Plays;
    Game::CardEntity* first = Table.Rack->First();
    Tools::TableFixtureDriver::Tap(*first);
    EXPECT_TRUE(Wiggling(*wild));
    EXPECT_EQ(Draw.Plays, draws);
    EXPECT_EQ(Events, events);
    EXPECT_EQ(Table.Rack->First(), first);
    // Collects the widest swing of the drawn card over sixty frames. The renderer's transform is
    // read because the wiggle shows there, while the card's own rotation has to stay at zero. A
    // swing that fell back to the board angle of 30 would break the 10.5 limit.
    float maxAngle = 0;
    for (int i = 0; i < 60; ++i) {
        Step(1, DT);
        float z = wild->CardRenderer()->GetTransform().Rotation().EulerZDegrees();
        maxAngle = std::max(maxAngle, std::fabs(z));
    }
    EXPECT_LT(maxAngle, 10.5f); // swings about upright, never back to its board angle
    EXPECT_NEAR(wild->GetTransform().Rotation().EulerZDegrees(), 0.0f, 1e-3f);
}

// First checks that the wild, key and lock cards each bring a clear behaviour in their options,
// then clears and undoes a wild card and watches the log for the warning.
TEST_F(BoardPlayTest, KindsWithTheirOwnClearOptionsBringTheirBehaviourSoAWildClearLogsNoWarning) {
    BuildAndSettle({Wild(0, 0), Rank(CardSuit::Clubs, CardRank::Nine, 3, 0)},
                   {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Hearts, CardRank::Queen)});
    Data::Card::WildCardModel wild;
    Data::Card::KeyCardModel key;
    Data::Card::LockCardModel lock;
    // The list type is spelled out because three pointers to different record types give the
    // compiler no common type to deduce.
    for (const Data::Card::CardModel* record : std::initializer_list<const Data::Card::CardModel*>{&wild, &key, &lock}) {
        // The cast gives null both when no card was made and when its kind does not override clear
        // options, so the assertion below covers both cases.
        auto* card = dynamic_cast<Game::IClearOptionOverride*>(Game::Card::CardEntityFactory::Create(*record));
        ASSERT_NE(card, nullptr);
        EXPECT_NE(card->Options().Behaviour, nullptr) << Data::Card::CardKindName(record->Kind());
    }
    // The second round proves that undo leaves the wild card fit to be cleared again, still
    // without the warning. BoardCard(0) goes on naming it while it lies on the pile.
    for (int i = 0; i < 2; ++i) {
        Tools::TableFixtureDriver::Tap(*BoardCard(0));
        Idle();
        ASSERT_EQ(Game::ClearedCardCollection::ClearableTargetCard(), BoardCard(0)) << i;
        EXPECT_FALSE(Engine::Log::Contains("overrides card clearing options")) << i;
        ASSERT_TRUE(Game::CardTable::Undo()) << i;
        Idle();
    }
}

TEST_F(BoardPlayTest, AClearOfACardThePileCannotHoldLeavesItOnTheBoardUnrecordedAndUndoUsable) {
    // A tornado card is no card the pile can hold; the wild top accepts it by its rule all the same.
    auto tornado = std::make_shared<Data::Card::TornadoCardCardModel>();
    tornado->SetPosition({-2.5f, 0});
    BuildAndSettle({tornado, Wild(2.5f, 0), Rank(CardSuit::Clubs, CardRank::Nine, 0, 0)},
                   {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Hearts, CardRank::Queen)});
    // Puts the wild card on the pile first, so that the rank rule cannot be what stops the tornado
    // card. Clearing it also leaves the one undo step that the end of the test takes back.
    Tools::TableFixtureDriver::Tap(*BoardCard(1));
    Idle();
    Game::CardEntity* card = BoardCard(0);
    ASSERT_NE(dynamic_cast<Game::TornadoCard*>(card), nullptr);
    ASSERT_TRUE(card->HasInput());
    // Read after the wild card's clear, so any growth from here on would come from the tornado
    // card.
    const int steps = static_cast<int>(Game::Undo::UndoHandler::Instance()->UndoEventStack().size());
    const int clears = Table.Driver->Clears;
    const Engine::Vector3 at = card->GetTransform().Position();

    // A tap is refused like any wrong card.
    Tools::TableFixtureDriver::Tap(*card);
    EXPECT_TRUE(Wiggling(*card));
    Idle();
    // The clear itself, asked for directly, is refused whole.
    Table.Board->ClearCard(*card);
    Idle();
    EXPECT_TRUE(Engine::Log::Contains("can't lie on the cleared pile; it stays on the board", Engine::LogLevel::Error));
    EXPECT_TRUE(Table.Board->Contains(*card));
    EXPECT_FALSE(Table.Cleared->Contains(*card));
    EXPECT_EQ(Game::ClearedCardCollection::ClearableTargetCard(), BoardCard(1));
    EXPECT_NEAR(card->GetTransform().Position().x, at.x, 1e-4f);
    EXPECT_EQ(Table.Driver->Clears, clears);
    EXPECT_EQ(static_cast<int>(Game::Undo::UndoHandler::Instance()->UndoEventStack().size()), steps);
    EXPECT_TRUE(Table.Ready());
    // Undo still takes back the wild card's clear.
    ASSERT_TRUE(Game::CardTable::Undo());
    Idle();
    EXPECT_TRUE(Table.Board->Contains(*BoardCard(1)));
}

// Two clears overlap in time: the Six fits the Five, then the Seven fits the Six while the Six is
// still flying. Each clear must keep its own behaviour object, or the end of the first flight
// would also report the second as complete.
TEST_F(BoardPlayTest, OverlappingClearsEachWaitForTheirOwnFlight) {
    BuildAndSettle({Rank(CardSuit::Clubs, CardRank::Six, -2.5f, 0), Rank(CardSuit::Clubs, CardRank::Seven, 2.5f, 0)},
                   {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Hearts, CardRank::Queen)});
    std::vector<std::shared_ptr<Game::CardClearBehaviour>> behaviours;
    // Holds a share in each clear's behaviour, so its completion can still be asked for after the
    // clear is over.
    Table.Board->OnCardCleared.Add([&](Game::CardEntity&, Game::CardClearOptions& o) { behaviours.push_back(o.Behaviour); });
    Tools::TableFixtureDriver::Tap(*BoardCard(0));
    Step(2, DT);
    // The board opens for the next tap before the first card has landed. The 200 frames cap the
    // wait, so a gate that stays shut fails the test instead of hanging it.
    ASSERT_TRUE(StepUntil([&] { return Game::BoardCardCollection::WithdrawEnabled(); }, 200, DT));
    ASSERT_EQ(behaviours.size(), 1u);
    ASSERT_FALSE(behaviours[0]->Complete()); // the first flight is still in the air
    Tools::TableFixtureDriver::Tap(*BoardCard(1));
    Step(2, DT);
    ASSERT_EQ(behaviours.size(), 2u);
    EXPECT_NE(behaviours[0], behaviours[1]);
    ASSERT_TRUE(StepUntil([&] { return behaviours[0]->Complete(); }, 200, DT));
    EXPECT_FALSE(behaviours[1]->Complete());
    EXPECT_FALSE(Game::RackedCardCollection::WithdrawEnabled()); // the second card's gate is still open
    ASSERT_TRUE(StepUntil([&] { return behaviours[1]->Complete(); }, 200, DT));
    EXPECT_EQ(Table.Board->CardCount(), 0);
}

// Opens the scope between building and the first step, the moment at which start-up work on the
// board could reset the gate. It must stay shut over three frames and open only on Dispose.
TEST_F(BoardPlayTest, AGateOpenedBeforeTheBoardsFirstFrameSurvivesIt) {
    Build({Rank(CardSuit::Clubs, CardRank::Six)}, {Rank(CardSuit::Hearts, CardRank::Five)});
    Game::BoardCardCollection::WithdawDisabledScope settlement("game settlement");
    Step(3, DT);
    EXPECT_FALSE(Game::BoardCardCollection::WithdrawEnabled());
    settlement.Dispose();
    EXPECT_TRUE(Game::BoardCardCollection::WithdrawEnabled());
}

// The visible width is twice the orthographic size times the aspect, and the board is 9.3 units
// wide. The size must grow when the board takes too much of that width and must stay when there is
// room to spare.
TEST_F(BoardPlayTest, TheCameraWidensForANarrowViewAndNeverZoomsIn) {
    Build({Rank(CardSuit::Clubs, CardRank::Six)}, {});
    Step(3, DT);
    EXPECT_NEAR(Table.Camera->OrthographicSize(), 11.46f, 0.01f);
    EXPECT_NEAR(Table.TableCamera->ScaledSize(), Table.Camera->OrthographicSize(), 1e-5f);
    // A view in which the board takes 70 % of the width stays as it is.
    Table.Camera->SetOrthographicSize(Rendering::GameCamera::ORIGNAL_SIZE);
    // Solves the width formula for the aspect: 9.3 / 0.7 gives a view about 13.29 units wide, of
    // which the board fills 70 %.
    Table.Camera->SetAspect(9.3f / (0.7f * 2 * Rendering::GameCamera::ORIGNAL_SIZE));
    Table.TableCamera->ScaleCameraToFitBoardBounds();
    EXPECT_NEAR(Table.Camera->OrthographicSize(), Rendering::GameCamera::ORIGNAL_SIZE, 1e-5f);
    // One in which it takes 144.31 % doubles the size.
    Table.Camera->SetAspect(9.3f / (1.4431034f * 2 * Rendering::GameCamera::ORIGNAL_SIZE));
    Table.TableCamera->ScaleCameraToFitBoardBounds();
    EXPECT_NEAR(Table.Camera->OrthographicSize(), 2 * Rendering::GameCamera::ORIGNAL_SIZE, 1e-3f);
}

} // namespace
} // namespace Velmora::Tests
