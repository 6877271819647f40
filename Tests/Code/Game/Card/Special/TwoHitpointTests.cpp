/*
 * Checks the rope, a behaviour that makes a board card take two taps to clear. The first matching
 * tap removes the rope and sends the pile's top card to the discard, and a free draw refills the
 * emptied pile; the second tap clears the card as usual. The tests look the rope up with
 * OfType<Rope>(), which gives null once it is gone. An undo must bring back the same rope, and a
 * refused tap must leave it in place.
 */
#include "Code/Game/Card/Kinds/MegaCard.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Game/Card/Special/TwoHitpointBehaviour.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Tests/Code/Game/Card/Special/SpecialScenarioSupport.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;
using Rope = Game::Card::TwoHitpointBehaviour;

class TwoHitpointTest : public SpecialScenario {
protected:
    // A Five of Hearts on the pile; a roped Six of Clubs and a Four of Spades on the board; a Seven and
    // a Two in the rack.
    void RopedTable() {
        // The Six is next to both the Five and the Seven, so it matches the pile before the hit
        // and again after the free draw. BoardCard(0) is the roped Six.
        BuildSpecial({Rank(CardSuit::Clubs, CardRank::Six, -2, 0, 0, {Data::Card::CardBehaviourType::TwoHitpoints}),
                      Rank(CardSuit::Spades, CardRank::Four, 2, 0)},
                     {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Hearts, CardRank::Seven),
                      Rank(CardSuit::Diamonds, CardRank::Two)});
    }
};

TEST_F(TwoHitpointTest, TheFirstHitSpendsThePilesTopADrawFollowsAndTheSecondTapClears) {
    RopedTable();
    Game::CardEntity* roped = BoardCard(0);
    Game::CardEntity* five = Game::ClearedCardCollection::ClearableTargetCard();
    ASSERT_NE(roped->Behaviours().OfType<Rope>(), nullptr);
    // Three rack records leave two cards, as the first one opened the pile.
    ASSERT_EQ(Table.Rack->CardCount(), 2);
    Tools::TableFixtureDriver::Tap(*roped);
    Step(3, DT);
    // Three steps in, the Five has already left the pile and the board refuses withdraws. Idle()
    // waits until that lock is lifted.
    EXPECT_FALSE(Table.Cleared->Contains(*five));
    EXPECT_FALSE(Game::BoardCardCollection::WithdrawEnabled());
    Idle();
    EXPECT_TRUE(Table.Board->Contains(*roped));
    EXPECT_EQ(roped->Behaviours().OfType<Rope>(), nullptr);
    EXPECT_TRUE(Discard->Contains(*five));
    // The hit itself counts as a board clear, although the roped card is still on the board.
    EXPECT_EQ(BoardClears, 1);
    // The pile was emptied, so the Seven was drawn onto it for free.
    EXPECT_EQ(Table.Rack->CardCount(), 1);
    ASSERT_NE(Game::ClearedCardCollection::ClearableTargetCard(), nullptr);
    EXPECT_EQ(Game::ClearedCardCollection::ClearableTargetCard()->ToString().find("Seven") != std::string::npos, true)
        << Game::ClearedCardCollection::ClearableTargetCard()->ToString();
    EXPECT_EQ(TopStep(), roped->Owner().Name() + " TwoHitpoint clear");

    // With the rope gone this is a plain clear: the Six goes onto the Seven and becomes the pile's
    // new top.
    Tools::TableFixtureDriver::Tap(*roped);
    Idle();
    EXPECT_FALSE(Table.Board->Contains(*roped));
    EXPECT_EQ(Game::ClearedCardCollection::ClearableTargetCard(), roped);
}

TEST_F(TwoHitpointTest, UndoOfTheHitPutsTheHitterTheRopeAndTheDrawnCardBack) {
    RopedTable();
    Game::CardEntity* roped = BoardCard(0);
    Game::CardEntity* five = Game::ClearedCardCollection::ClearableTargetCard();
    // Kept from before the hit so the test can show that undo returns this very object. The hit
    // must therefore only detach the rope; destroying it would leave this pointer dangling.
    Rope* rope = roped->Behaviours().OfType<Rope>();
    int steps = UndoSteps();
    Tools::TableFixtureDriver::Tap(*roped);
    Idle();
    // The hit, the discarded Five and the free draw make one step, so one undo reverses all three.
    ASSERT_EQ(UndoSteps(), steps + 1);
    Game::Undo::UndoHandler::PerformUndo();
    Idle();
    EXPECT_EQ(Game::ClearedCardCollection::ClearableTargetCard(), five);
    EXPECT_FALSE(Discard->Contains(*five));
    EXPECT_EQ(roped->Behaviours().OfType<Rope>(), rope);
    EXPECT_TRUE(rope->Owner().ActiveSelf());
    // The rope must be back at full size, which is 1 on a rank card.
    EXPECT_NEAR(rope->RopeRenderer()->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(Table.Rack->CardCount(), 2);
    // The rope is hooked again: the next tap is a hit once more.
    Tools::TableFixtureDriver::Tap(*roped);
    Idle();
    EXPECT_TRUE(Table.Board->Contains(*roped));
    EXPECT_EQ(roped->Behaviours().OfType<Rope>(), nullptr);
}

TEST_F(TwoHitpointTest, ARopeThatDoesNotMatchThePileIsRefusedLikeAnyCard) {
    // A Nine is not next to a Five, so the tap is refused. The invalid cue plays once, the rope
    // stays on and no clear is counted.
    BuildSpecial({Rank(CardSuit::Clubs, CardRank::Nine, -2, 0, 0, {Data::Card::CardBehaviourType::TwoHitpoints})},
                 {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Hearts, CardRank::Seven)});
    Game::CardEntity* roped = BoardCard(0);
    int plays = Invalid.Plays;
    Tools::TableFixtureDriver::Tap(*roped);
    Idle();
    EXPECT_EQ(Invalid.Plays, plays + 1);
    EXPECT_NE(roped->Behaviours().OfType<Rope>(), nullptr);
    EXPECT_EQ(BoardClears, 0);
}

TEST_F(TwoHitpointTest, ARopedMegaCardShowsItsRopeLargerAndRaised) {
    // Built by hand because Plain() sets only position and angle, and this card needs a behaviour
    // as well.
    auto mega = std::make_shared<Data::Card::MegaCardModel>();
    mega->SetPosition({0, 0});
    mega->SetBehaviours({Data::Card::CardBehaviourType::TwoHitpoints});
    BuildSpecial({mega}, {Rank(CardSuit::Hearts, CardRank::Five)});
    Rope* rope = BoardCard(0)->Behaviours().OfType<Rope>();
    ASSERT_NE(rope, nullptr);
    // The scale kept in ScaleOrigin and the one applied to the renderer must both be 1.3, against
    // 1 on a rank card.
    EXPECT_FLOAT_EQ(rope->ScaleOrigin.x, 1.3f);
    EXPECT_FLOAT_EQ(rope->RopeRenderer()->GetTransform().LocalScale().y, 1.3f);
    EXPECT_FLOAT_EQ(rope->RopeRenderer()->GetTransform().LocalPosition().y, 0.075f);
}

} // namespace
} // namespace Velmora::Tests
