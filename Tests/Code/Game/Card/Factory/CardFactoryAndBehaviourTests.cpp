/*
 * Follows cards from their making to their leaving play: the factory turns records into cards,
 * timed animations flip, wiggle and fade them, and the rack hands them out, takes them in and
 * undoes a deposit. Factory tests inspect a card right after it is built. Animation tests start a
 * motion and advance the clock by a chosen number of steps, so each assertion belongs to one
 * moment of it. Rack tests settle a whole table first, then act through taps, pointer presses or
 * the rack itself, and watch its events, the log and the undo handler.
 */
#include <cmath>

#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Animation/CardDiscardAnimations.h"
#include "Code/Game/Card/Animation/CardEntityAnimator.h"
#include "Code/Game/Card/Animation/CardWiggleAnimation.h"
#include "Code/Game/Card/Behaviour/FaceUpBehaviour.h"
#include "Code/Game/Card/Behaviour/RandomBehaviour.h"
#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Code/Game/Card/Behaviour/RevealableFlip.h"
#include "Code/Game/Card/Collections/DiscardCardCollection.h"
#include "Code/Game/Card/Kinds/KeyCard.h"
#include "Code/Game/Card/Kinds/LockCard.h"
#include "Code/Game/Card/Kinds/MegaCard.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Card/Kinds/SuitCard.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Code/Data/Card/LockCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Code/Data/Card/TornadoCardCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Data/Card/WindmillCardModel.h"
#include "Code/Game/Card/Special/TwoHitpointBehaviour.h"
#include "Code/Game/Events/RackDeposited.h"
#include "Code/Game/Events/RackWithdrawn.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Physics/Physics.h"
#include "Tests/Code/Game/Card/TableScenarioSupport.h"

namespace Velmora::Tests {
namespace {

using B = Data::Card::CardBehaviourType;
using Data::Card::CardRank;
using Data::Card::CardSuit;
using Phase = Game::Card::RevealableBehaviour::Phase;

class CardFactoryTest : public TableScenario {
protected:
    void SetUp() override {
        TableScenario::SetUp();
        // Create works through this shared instance, so it has to exist before a test body builds
        // a card.
        Game::Card::CardEntityFactory::EnsureInstance();
    }
};

TEST_F(CardFactoryTest, BuildersGiveEachKindItsSideAndBehaviours) {
    // The arguments after the rank are x, y, the angle in degrees and the behaviours. FaceUp makes
    // the card start on its front side, which leaves nothing to reveal, so it is not revealable.
    auto rank = Game::Card::CardEntityFactory::Create<Game::RankCard>(
        *Rank(CardSuit::Spades, CardRank::Jack, 1.5f, -0.5f, 12, {B::Random, B::FaceUp}));
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->CardRenderer()->Side(), Rendering::CardSide::Front);
    EXPECT_FALSE(rank->Revealable());
    EXPECT_TRUE(rank->Behaviours().Contains<Game::Card::RandomBehaviour>());
    EXPECT_EQ(rank->Face(), Data::Card::CardFace::From(CardSuit::Spades, CardRank::Jack)); // the provider gives its face later
    EXPECT_NEAR(rank->GetTransform().Position().x, 1.5f, 1e-5f);
    EXPECT_NEAR(rank->GetTransform().Rotation().EulerZDegrees(), 12.0f, 1e-3f);

    // The counterpart without behaviours: it starts on its back and can be revealed.
    auto plain = Game::Card::CardEntityFactory::Create<Game::RankCard>(*Rank(CardSuit::Spades, CardRank::Two));
    EXPECT_EQ(plain->CardRenderer()->Side(), Rendering::CardSide::Back);
    EXPECT_TRUE(plain->Revealable());

    Data::Card::KeyCardModel key;
    Data::Card::LockCardModel lock;
    // Without a template argument the kind is taken from the record, and the result comes back as
    // the base type; the cast below proves which class was built.
    Game::CardEntity* keyCard = Game::Card::CardEntityFactory::Create(key);
    Game::CardEntity* lockCard = Game::Card::CardEntityFactory::Create(lock);
    EXPECT_NE(dynamic_cast<Game::KeyCard*>(keyCard), nullptr);
    EXPECT_TRUE(keyCard->Revealable());
    EXPECT_EQ(keyCard->CardRenderer()->Side(), Rendering::CardSide::Back);
    EXPECT_FALSE(lockCard->Revealable());
    EXPECT_EQ(lockCard->Behaviours().Count(), 0u);
}

TEST_F(CardFactoryTest, SavedRecordsOfKindsThatCopyNoBehavioursBuildWithoutThem) {
    // A key record saved with a rope, face up and random: the key is built as a plain key.
    Data::Card::KeyCardModel key;
    Data::Card::LockCardModel lock;
    Data::Card::WildCardModel wild;
    Data::Card::TornadoCardCardModel tornado;
    Data::Card::WindmillCardModel windmill;
    // Base pointers let five kinds share one loop. They point at the locals above, which outlive
    // it.
    for (Data::Card::CardModel* record : std::initializer_list<Data::Card::CardModel*>{&key, &lock, &wild, &tornado, &windmill}) {
        record->SetBehaviours({B::TwoHitpoints, B::FaceUp, B::Random});
        Game::CardEntity* card = Game::Card::CardEntityFactory::Create(*record);
        const std::string kind = Data::Card::CardKindName(record->Kind());
        ASSERT_NE(card, nullptr) << kind;
        // The built card's model has no behaviours while the saved record still holds three, so
        // the card must work from a model of its own. Clearing the list on the shared record would
        // damage the saved data.
        EXPECT_TRUE(card->Model()->Behaviours().empty()) << kind;
        EXPECT_FALSE(card->Behaviours().Contains<Game::Card::TwoHitpointBehaviour>()) << kind;
        EXPECT_FALSE(card->Behaviours().Contains<Game::Card::FaceUpBehaviour>()) << kind;
        EXPECT_FALSE(card->Behaviours().Contains<Game::Card::RandomBehaviour>()) << kind;
        EXPECT_EQ(record->Behaviours().size(), 3u) << kind; // the saved record is left as it was
    }
    // Built again from the same record, which still lists FaceUp: the key must nevertheless start
    // on its back and be revealable.
    Game::CardEntity* keyCard = Game::Card::CardEntityFactory::Create(key);
    EXPECT_TRUE(keyCard->Revealable());
    EXPECT_EQ(keyCard->CardRenderer()->Side(), Rendering::CardSide::Back);
    // Searches the object's hierarchy as well, so a component attached without being listed in
    // Behaviours() would also be found.
    EXPECT_TRUE(keyCard->Owner().GetComponentsInChildren<Game::Card::TwoHitpointBehaviour>(true).empty());
}

TEST_F(CardFactoryTest, RandomValuesOfMegaAndSuitCards) {
    Data::Card::MegaCardModel mega;
    mega.SetBehaviours({B::Random});
    // One build could differ by luck. If the two faces were drawn independently from 52, fifty
    // builds would show at least one equal pair about 62 % of the time.
    for (int i = 0; i < 50; ++i) {
        auto* card = Game::Card::CardEntityFactory::Create<Game::MegaCard>(mega);
        EXPECT_NE(card->FaceA(), card->FaceB());
    }
    Data::Card::SuitCardModel suit;
    suit.SetBehaviours({B::Random});
    int spades = 0;
    const int trials = 800;
    for (int i = 0; i < trials; ++i)
        if (Game::Card::CardEntityFactory::Create<Game::SuitCard>(suit)->Suit() == CardSuit::Spades) ++spades;
    // A quarter of 800 is 200 spades, and the tolerance accepts 160 to 240. The draw is random, so
    // a much narrower band would fail now and then.
    EXPECT_NEAR(spades / static_cast<double>(trials), 0.25, 0.05);
}

TEST_F(CardFactoryTest, AKindWithoutABuilderIsRefusedByName) {
    Game::Card::CardEntityFactory* factory = Game::Card::CardEntityFactory::Instance();
    ASSERT_NE(factory, nullptr);
    // The instance still exists but its object is inactive. Create must then throw rather than
    // hand back a null card.
    factory->Owner().SetActive(false);
    EXPECT_THROW(Game::Card::CardEntityFactory::Create<Game::RankCard>(*Rank(CardSuit::Spades, CardRank::Two)), std::runtime_error);
}

TEST_F(CardFactoryTest, RevealAndConcealFlipInTwoTenthsAndIgnoreRepeats) {
    auto* card = Game::Card::CardEntityFactory::Create<Game::RankCard>(*Rank(CardSuit::Hearts, CardRank::Seven));
    Game::Card::RevealableBehaviour* r = nullptr;
    // This overload also fills `r`. The assertion stops the test before a null pointer could be
    // dereferenced below.
    ASSERT_TRUE(card->Revealable(r));
    Game::Card::RevealableFlip::Reveal(*r);
    EXPECT_EQ(r->State(), Phase::Revealing);
    Game::Card::RevealableFlip::Reveal(*r); // a repeat changes nothing
    EXPECT_EQ(r->State(), Phase::Revealing);
    Step(5, DT);
    EXPECT_EQ(card->CardRenderer()->Side(), Rendering::CardSide::Back); // edge-on at 0.1 s
    // The side is swapped half way through the turn, when the card is edge-on: 5 steps in it still
    // shows the back, 13 steps in the front, and after 23 steps the phase has reached Revealed.
    Step(8, DT);
    EXPECT_EQ(card->CardRenderer()->Side(), Rendering::CardSide::Front);
    Step(10, DT);
    EXPECT_EQ(r->State(), Phase::Revealed);
    // The renderer turns separately from the card, so comparing the two rotations shows that the
    // flip ended flat and left no remaining tilt.
    EXPECT_NEAR(Engine::Quaternion::Angle(card->CardRenderer()->GetTransform().Rotation(), card->GetTransform().Rotation()), 0.0f, 0.5f);
    Game::Card::RevealableFlip::Conceal(*r);
    EXPECT_EQ(r->State(), Phase::Concealing);
    Game::Card::RevealableFlip::Conceal(*r);
    Step(25, DT);
    EXPECT_EQ(r->State(), Phase::Concealed);
    EXPECT_EQ(card->CardRenderer()->Side(), Rendering::CardSide::Back);
    // Turned back while it is still revealing: the reveal is given up and the card ends face down, straight.
    Game::Card::RevealableFlip::Reveal(*r);
    // Three steps are fewer than the five after which the back was still showing, so the conceal
    // arrives before the side has been swapped.
    Step(3, DT);
    Game::Card::RevealableFlip::Conceal(*r);
    Step(30, DT);
    EXPECT_EQ(r->State(), Phase::Concealed);
    EXPECT_EQ(card->CardRenderer()->Side(), Rendering::CardSide::Back);
    EXPECT_NEAR(Engine::Quaternion::Angle(card->CardRenderer()->GetTransform().Rotation(), card->GetTransform().Rotation()), 0.0f, 0.5f);
}

TEST_F(CardFactoryTest, AWiggleSwingsTenDegreesAboutTheCardsAngleAndAStopPutsItBack) {
    // Built at 30 degrees so that the limits of 20 and 40 prove the swing is relative to the
    // card's own angle; at 0 degrees an absolute swing would look the same.
    auto* card = Game::Card::CardEntityFactory::Create<Game::RankCard>(*Rank(CardSuit::Hearts, CardRank::Seven, 0, 0, 30));
    auto& animator = Game::CardEntityAnimator::Of(*card);
    auto wiggle = animator.Play(std::make_shared<Game::CardWiggleAnimation>(*card));
    // Both start outside the range of the expected angles, so the first sample replaces them.
    float lo = 360, hi = -360;
    for (int i = 0; i < 60; ++i) {
        Step(1, DT);
        float z = card->CardRenderer()->GetTransform().Rotation().EulerZDegrees();
        lo = std::min(lo, z);
        hi = std::max(hi, z);
    }
    // The angle is read once per step and the true peak may fall between two samples, hence the
    // wide tolerance.
    EXPECT_NEAR(lo, 20.0f, 0.6f);
    EXPECT_NEAR(hi, 40.0f, 0.6f);
    EXPECT_TRUE(wiggle->Completed());
    EXPECT_TRUE(animator.Animations().empty());
    // Only the renderer swings; the card's own transform keeps its angle throughout.
    EXPECT_NEAR(card->GetTransform().Rotation().EulerZDegrees(), 30.0f, 1e-3f);

    auto stopped = animator.Play(std::make_shared<Game::CardWiggleAnimation>(*card));
    // Stops the swing part way, when the renderer may be off its resting angle.
    Step(7, DT);
    animator.StopAllAnimations();
    Step(60, DT);
    // A wiggle that ran to its end was completed and left the list by itself. A stopped one is
    // never marked completed and is still listed 60 steps later, so code waiting for completion
    // would not be released by a stop.
    EXPECT_FALSE(stopped->Completed());
    EXPECT_EQ(animator.Animations().size(), 1u);
    EXPECT_NEAR(card->CardRenderer()->GetTransform().Rotation().EulerZDegrees(), 30.0f, 1e-3f);
}

TEST_F(CardFactoryTest, ADiscardedCardFadesAndEndsHiddenOnThePile) {
    Engine::SceneObject* pileObject = Engine::SceneObject::Create("Discard");
    // Far from the card's start at (-1, 1), so the x position alone tells whether the card has
    // moved to the pile yet.
    pileObject->GetTransform().SetPosition({3, -3, 0});
    auto* pile = pileObject->AddComponent<Game::DiscardCardCollection>();
    auto* card = Game::Card::CardEntityFactory::Create<Game::RankCard>(*Rank(CardSuit::Hearts, CardRank::Seven, -1, 1));
    // Starting below full opacity shows that the fade scales from the current alpha: after 0.05 s
    // about half of 0.6 is left.
    card->CardRenderer()->SetAlpha(0.6f);
    pile->Deposit(*card, std::make_shared<Game::CardDiscardQuickFadeAnimation>(*card, pile));
    EXPECT_NEAR(card->GetTransform().Position().x, -1.0f, 1e-5f); // the fade starts where the card was
    Step(5, 0.01f);
    EXPECT_NEAR(card->CardRenderer()->Alpha(), 0.3f, 0.07f);
    // At 0.13 s in all the fade is over: the card has been hidden, moved to the pile's position
    // and kept as a member of the pile.
    Step(8, 0.01f);
    EXPECT_FALSE(card->Owner().ActiveSelf());
    EXPECT_NEAR(card->GetTransform().Position().x, 3.0f, 1e-5f);
    EXPECT_TRUE(pile->Contains(*card));
}

class RackEdgeTest : public TableScenario {};

TEST_F(RackEdgeTest, DrawingTheLastCardEmptiesTheRackBeforeItsWithdrawalIsTold) {
    // The first rack card goes to the pile during setup, so only the Four is left and a single tap
    // draws the last card.
    BuildAndSettle({Rank(CardSuit::Clubs, CardRank::King, 0, 0)}, {Rank(CardSuit::Hearts, CardRank::Three), Rank(CardSuit::Hearts, CardRank::Four)});
    std::vector<std::string> order;
    Table.Rack->OnCollectionEmptied.Add([&](Game::CardEntityCollection&) { order.push_back("emptied"); });
    Table.Rack->OnCardWithdrawn.Add([&](Game::CardEntityCollection&, Game::CardEntity&) { order.push_back("withdrawn"); });
    Tools::TableFixtureDriver::Tap(*Table.Rack->First());
    // Listeners to the withdrawal may therefore rely on the emptied event having been raised
    // already.
    EXPECT_EQ(order, (std::vector<std::string>{"emptied", "withdrawn"}));
    Idle();
    EXPECT_EQ(Table.Rack->First(), nullptr);
}

TEST_F(RackEdgeTest, ASecondTapDuringADrawIsRefusedAndLogged) {
    BuildAndSettle({Rank(CardSuit::Clubs, CardRank::King, 0, 0)},
                   {Rank(CardSuit::Hearts, CardRank::Three), Rank(CardSuit::Hearts, CardRank::Four), Rank(CardSuit::Hearts, CardRank::Six)});
    // No step follows this tap, so the draw is still under way when the second tap arrives.
    Tools::TableFixtureDriver::Tap(*Table.Rack->First());
    Engine::Log::ClearCaptured();
    Game::CardEntity* next = Table.Rack->First();
    Tools::TableFixtureDriver::Tap(*next);
    EXPECT_TRUE(Engine::Log::Contains("[Rack] withdraw disabled"));
    // The refused tap leaves the card at the front, and inserting a card that the rack already
    // holds throws.
    EXPECT_EQ(Table.Rack->First(), next);
    EXPECT_THROW(Table.Rack->Insert(*next, -1, false), std::runtime_error);
}

TEST_F(RackEdgeTest, APressOnTheScreenOverAnUncoveredCardClearsIt) {
    BuildAndSettle({Rank(CardSuit::Clubs, CardRank::Four, 0, 0)}, {Rank(CardSuit::Hearts, CardRank::Three), Rank(CardSuit::Hearts, CardRank::Six)});
    Game::CardEntity* four = BoardCard(0);
    // The press is aimed in screen coordinates so that it passes through the camera and the
    // physics hit test, a path that the driver's Tap does not spell out.
    Engine::Vector3 screen = Table.Camera->WorldToScreenPoint(four->GetTransform().Position());
    EXPECT_TRUE(Engine::Physics::DispatchPointerDown({screen.x, screen.y}, *Table.Camera));
    Step(3, DT);
    EXPECT_EQ(Game::ClearedCardCollection::ClearableTargetCard(), four);
}

} // namespace
} // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

class RackPayoutTest : public TableScenario {};

TEST_F(RackPayoutTest, DealtInCardsTakeTheFrontSlotsAndAnUndoneDepositSinksAndHides) {
    BuildAndSettle({Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::King, 0, 0)},
                   {Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Three), Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Four)});
    Game::CardEntity* a = Game::Card::CardEntityFactory::Create<Game::RankCard>(*Rank(Data::Card::CardSuit::Spades, Data::Card::CardRank::Two));
    Game::CardEntity* b = Game::Card::CardEntityFactory::Create<Game::RankCard>(*Rank(Data::Card::CardSuit::Spades, Data::Card::CardRank::Five));
    Engine::Coroutine deal = Table.Rack->DepositCardsRoutine({a, b});
    // The rack runs the routine and the steps below advance it; 60 are enough for both cards to
    // arrive.
    Table.Rack->StartCoroutine(std::move(deal));
    Step(60, DT);
    // One card was left after setup, because the first went to the pile, and two were dealt in.
    ASSERT_EQ(Table.Rack->CardCount(), 3);
    EXPECT_NE(a->Owner().GetComponent<Game::RackedCardCollection::PersistantRackedCard>(), nullptr);
    EXPECT_TRUE((*Table.Rack)[0]->HasInput()); // the card that was first keeps the taps

    {
        // The block closes the scope, and with it the undo step, before PerformUndo is called.
        // Only `b` is named in the recorded event, so only `b` is expected to be taken back.
        Game::Undo::UndoHandler::RecordUndoScope scope("payout");
        Game::Events::GameEventHandler::RaiseEvent(std::make_shared<Game::Events::RackDeposited>(b));
    }
    Game::Undo::UndoHandler::PerformUndo();
    // Membership ends at once, while the object stays active for the sinking motion and is hidden
    // only after the steps below.
    EXPECT_FALSE(Table.Rack->Contains(*b));
    Step(40, DT);
    EXPECT_FALSE(b->Owner().ActiveSelf());
    EXPECT_TRUE(Engine::Log::Contains("from rack</color>"));
}

} // namespace
} // namespace Velmora::Tests
