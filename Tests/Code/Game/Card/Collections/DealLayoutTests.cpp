/*
 * Checks the deal from the first flight to the first possible tap, and the state of the table
 * afterwards. The timing tests step one frame at a time and note when each card first moves, lands
 * or turns. They then compare the gaps between those times, with a tolerance in frames because an
 * event is only seen at the end of the frame it falls in. The other tests settle the table, or
 * only build it, and check record order, rack slots, input and behaviours.
 */
#include <cmath>

#include "Code/Game/Card/Behaviour/RandomBehaviour.h"
#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Code/Game/Card/Animation/CardClearFromRackAnimation.h"
#include "Code/Game/Card/Collections/CardLayoutCache.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Tests/Code/Game/Card/TableScenarioSupport.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;

class DealLayoutTest : public TableScenario {};

// Measures in x and y only, so a card counts as landed by its place on the table whatever its
// depth.
float Distance(Engine::Vector3 a, Engine::Vector3 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Board cards start 0.08 seconds apart and fly for 0.66 seconds each; the rack cards follow with
// the same spacing. Starts overlap flights, so card 3 leaves at 0.24 while card 0 is still in the
// air.
TEST_F(DealLayoutTest, BoardFlightsStartEightHundredthsApartAndRackSlidesFollow) {
    // Four cards apart from each other, three in the rack.
    Build({Rank(CardSuit::Clubs, CardRank::Two, -3, 0), Rank(CardSuit::Clubs, CardRank::Five, -1, 0),
           Rank(CardSuit::Hearts, CardRank::Nine, 1, 0), Rank(CardSuit::Spades, CardRank::King, 3, 0)},
          {Rank(CardSuit::Hearts, CardRank::Three), Rank(CardSuit::Hearts, CardRank::Four), Rank(CardSuit::Hearts, CardRank::Six)});
    const int n = 4, m = 3;
    // The places before Begin are the reference for "has started", so they must be read before the
    // deal moves anything.
    std::vector<Engine::Vector3> waiting;
    for (int i = 0; i < n; ++i) waiting.push_back(BoardCard(i)->GetTransform().Position());
    std::vector<Engine::Vector3> rackWaiting;
    for (auto& h : Table.Layout->RackedCards()) rackWaiting.push_back(h->GetTransform().Position());
    // A value of -1 means not seen yet. It keeps the first matching frame and stops later movement
    // from overwriting it.
    std::vector<float> started(n, -1), landed(n, -1), rackStarted(m, -1), rackLanded(m, -1);

    Table.Begin();
    float t = 0;
    // The frame limit turns a deal that never settles into a failed assertion below instead of an
    // endless loop.
    for (int frame = 0; frame < 400 && !Table.Settled(); ++frame) {
        Step(1, DT);
        t += DT;
        for (int i = 0; i < n; ++i) {
            Game::CardEntity* card = BoardCard(i);
            auto* cache = card->Owner().GetComponent<Game::CardLayoutCache>();
            if (started[i] < 0 && Distance(card->GetTransform().Position(), waiting[static_cast<size_t>(i)]) > 1e-4f) started[i] = t;
            if (landed[i] < 0 && Distance(card->GetTransform().Position(), cache->Position()) < 1e-4f) landed[i] = t;
        }
        for (int i = 0; i < m; ++i) {
            Game::CardEntity* card = Table.Layout->RackedCards()[static_cast<size_t>(i)].Get();
            Engine::Vector3 slot = Table.Rack->RackPosition(i);
            if (rackStarted[i] < 0 && Distance(card->GetTransform().Position(), rackWaiting[static_cast<size_t>(i)]) > 1e-4f) rackStarted[i] = t;
            if (rackLanded[i] < 0 && Distance(card->GetTransform().Position(), slot) < 1e-4f) rackLanded[i] = t;
        }
    }
    ASSERT_TRUE(Table.Settled());
    for (int k = 0; k < n; ++k) {
        // Both times are rounded up to a frame end, so their difference can be off by up to a
        // frame; half a frame more is slack.
        EXPECT_NEAR(started[k] - started[0], 0.08f * k, DT * 1.5f) << "flight " << k;
        EXPECT_NEAR(landed[k] - started[k], 0.66f, DT * 1.5f) << "flight " << k;
    }
    for (int k = 0; k < m; ++k) EXPECT_NEAR(rackStarted[k] - rackStarted[0], 0.08f * k, DT * 1.5f) << "slide " << k;
    // With three rack cards the last starts at 0.16 and slides for 0.442, so it lands 0.602
    // seconds after the first slide began.
    EXPECT_NEAR(rackLanded[m - 1] - rackStarted[0], 0.08f * (m - 1) + 0.442f, DT * 2.5f);
    // The rack begins once every board flight has been started (0.08 s after the last).
    EXPECT_NEAR(rackStarted[0] - started[0], 0.08f * n, DT * 2.5f);
    EXPECT_EQ(Deal.Plays, 2); // the board's and the rack's deal sound
    // One flip sound for all four uncovered cards, just as the deal sounds count per group and not
    // per card.
    EXPECT_EQ(Flip.Plays, 1);
}

// A null record must not leave a gap. The Five is the third record but becomes card 1 with sorting
// order 1, since numbering runs over the cards that were really made.
TEST_F(DealLayoutTest, RecordsKeepTheirOrderAndEmptyBoardRecordsAreSkippedAndReported) {
    Build({Rank(CardSuit::Clubs, CardRank::Two, -2, 0), nullptr, Rank(CardSuit::Clubs, CardRank::Five, 2, 0)},
          {Rank(CardSuit::Hearts, CardRank::Three), nullptr, Rank(CardSuit::Hearts, CardRank::Four)});
    EXPECT_TRUE(Engine::Log::Contains("has an empty board record at index 1; skipped"));
    ASSERT_EQ(Table.Layout->BoardCards().size(), 2u);
    EXPECT_EQ(BoardCard(1)->Owner().GetComponent<Game::CardLayoutCache>()->SoringOrder(), 1);
    EXPECT_EQ(BoardCard(1)->SortingPriority(), 1);
    Table.Begin();
    ASSERT_TRUE(StepUntil([&] { return Table.Settled(); }, 2000, DT));
    EXPECT_EQ(Table.Board->CardCount(), 2);
    // The first rack record was drawn silently onto the pile; the second is now first.
    auto* top = dynamic_cast<Game::RankCard*>(Game::ClearedCardCollection::ClearableTargetCard());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Face(), Data::Card::CardFace::From(CardSuit::Hearts, CardRank::Three));
    EXPECT_EQ(dynamic_cast<Game::RankCard*>(Table.Rack->First())->Face(), Data::Card::CardFace::From(CardSuit::Hearts, CardRank::Four));
}

// The reveal goes by x and not by record order, and a covered card takes no turn in the sequence.
TEST_F(DealLayoutTest, TheFirstRevealTurnsUncoveredCardsLeftToRightEveryThreeHundredthsThenWaitsBeforeTaps) {
    // Given out of x order; the middle one is covered by a later record lying on it.
    Build({Rank(CardSuit::Clubs, CardRank::Two, 2, 0), Rank(CardSuit::Clubs, CardRank::Five, -2, 0),
           Rank(CardSuit::Hearts, CardRank::Nine, 0, 0), Rank(CardSuit::Spades, CardRank::King, 0, 0.2f)},
          {Rank(CardSuit::Hearts, CardRank::Three)});
    Table.Begin();
    std::vector<float> revealed(4, -1);
    float firstTappable = -1;
    float t = 0;
    for (int frame = 0; frame < 600 && !Table.Settled(); ++frame) {
        Step(1, DT);
        t += DT;
        for (int i = 0; i < 4; ++i) {
            Game::Card::RevealableBehaviour* r = nullptr;
            // Any phase other than concealed counts as revealed, so the time noted is the start of
            // the turn and not its end.
            if (revealed[i] < 0 && BoardCard(i)->Revealable(r) && r->State() != Game::Card::RevealableBehaviour::Phase::Concealed)
                revealed[i] = t;
        }
        // Waits for a reveal to have been seen, so that a gate standing open before the first
        // reveal is not taken for the end of the deal.
        if (firstTappable < 0 && revealed[3] > 0 && Game::BoardCardCollection::WithdrawEnabled()) firstTappable = t;
    }
    // Left to right: card 1 (x -2), card 3 (x 0, on top), card 0 (x 2); card 2 stays covered.
    EXPECT_LT(revealed[2], 0);
    // Cards 1 and 3 are neighbours in the sequence although card 2 has the same x as card 3: being
    // covered, it uses up none of the 0.03 second steps.
    EXPECT_NEAR(revealed[3] - revealed[1], 0.03f, DT * 1.5f);
    EXPECT_NEAR(revealed[0] - revealed[3], 0.03f, DT * 1.5f);
    Game::Card::RevealableBehaviour* covered = nullptr;
    ASSERT_TRUE(BoardCard(2)->Revealable(covered));
    EXPECT_FALSE(BoardCard(2)->HasInput());
    EXPECT_TRUE(BoardCard(3)->HasInput());
    // Taps wait for the last reveal's pause, the resolution's settle, the deal's completion delay and the
    // first rack card's flight onto the pile (and the rack's tidy-up after it, a few frames).
    ASSERT_GT(firstTappable, 0);
    const float wait = Game::BoardCardCollection::REVEAL_DELAY + Game::BoardCardCollection::RESOLVE_SETTLE_DELAY +
                       Table.Layout->m_CompletionEventDelay + Game::CardClearFromRackAnimation::DURATION;
    // The lower bound allows one frame of rounding; the upper adds 0.1 seconds for the rack's
    // tidy-up.
    EXPECT_GE(firstTappable - revealed[0], wait - DT);
    EXPECT_LT(firstTappable - revealed[0], wait + 0.1f);
}

// With a spacing of 0.15, slot i lies at 0.15 - 0.15 * i from the rack: +0.15 for slot 0, 0 for
// slot 1 and -0.3 for slot 3. Slots from 14 on share one place, so a long rack stops growing.
TEST_F(DealLayoutTest, RackSlotsStepLeftFromOneSpacingRightAndShareTheLastPlace) {
    Build({Rank(CardSuit::Clubs, CardRank::Two)}, {});
    Engine::Vector3 p = Table.Rack->GetTransform().Position();
    EXPECT_NEAR(Table.Rack->RackPosition(0).x, p.x + 0.15f, 1e-5f);
    EXPECT_NEAR(Table.Rack->RackPosition(1).x, p.x, 1e-5f);
    EXPECT_NEAR(Table.Rack->RackPosition(3).x, p.x - 0.3f, 1e-5f);
    EXPECT_NEAR(Table.Rack->RackPosition(3).z, p.z + 0.3f, 1e-5f);
    for (int i = 14; i < 20; ++i) EXPECT_EQ(Table.Rack->RackPosition(i), Table.Rack->RackPosition(14)) << i;
    EXPECT_EQ(Game::RackedCardCollection::SortingOrderForPosition(3), -6);
}

TEST_F(DealLayoutTest, OnlyTheFirstRackCardTakesTapsAndTheSlideOrdersTheRest) {
    BuildAndSettle({Rank(CardSuit::Clubs, CardRank::King, 0, 0)},
                   {Rank(CardSuit::Hearts, CardRank::Three), Rank(CardSuit::Hearts, CardRank::Four),
                    Rank(CardSuit::Hearts, CardRank::Six), Rank(CardSuit::Hearts, CardRank::Eight)});
    // Three of the four records remain, because settling draws the first one onto the pile.
    ASSERT_EQ(Table.Rack->CardCount(), 3);
    for (int i = 0; i < 3; ++i) {
        Game::CardEntity* card = (*Table.Rack)[i];
        EXPECT_EQ(card->HasInput(), i == 0) << i;
        // The order drops by two per slot: 0, -2, -4.
        EXPECT_EQ(card->SortingPriority(), -2 * i) << i;
        EXPECT_NEAR(card->GetTransform().Position().x, Table.Rack->RackPosition(i).x, 1e-4f) << i;
    }
}

// All three cards carry the same two behaviours, so only their position can make the difference:
// card 1 lies on card 0, while card 2 is free. After settling only the covered card still has its
// random behaviour.
TEST_F(DealLayoutTest, ARandomFaceUpCardKeepsItsRandomBehaviourOnlyWhileCovered) {
    using B = Data::Card::CardBehaviourType;
    BuildAndSettle({Rank(CardSuit::Clubs, CardRank::Two, 0, 0, 0, {B::Random, B::FaceUp}),
                    Rank(CardSuit::Clubs, CardRank::Five, 0, 0.1f, 0, {B::Random, B::FaceUp}),
                    Rank(CardSuit::Clubs, CardRank::Nine, 3, 0, 0, {B::Random, B::FaceUp})},
                   {Rank(CardSuit::Hearts, CardRank::Three)});
    EXPECT_TRUE(BoardCard(0)->Behaviours().Contains<Game::Card::RandomBehaviour>());
    EXPECT_FALSE(BoardCard(1)->Behaviours().Contains<Game::Card::RandomBehaviour>());
    EXPECT_FALSE(BoardCard(2)->Behaviours().Contains<Game::Card::RandomBehaviour>());
    // A face-up card has nothing to turn over, so it is not revealable even while another card
    // covers it.
    EXPECT_FALSE(BoardCard(0)->Revealable());
}

} // namespace
} // namespace Velmora::Tests
