/*
 * Exercises single card entities: how a kind takes its state from a record, which card may go on
 * which, how behaviours and input are attached and removed, and how a card reports its bounds and
 * reacts to a press. Cards are made from small records by the fixture's helpers. A spy behaviour
 * writes the hooks that reach it into one global list, which SetUp empties before every test.
 * Tests that read the captured log clear it just before the step they examine, and the undo test
 * needs a live event handler before anything is recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/Behaviour/CardBehaviourTypeTable.h"
#include "Code/Game/Card/Behaviour/DefaultClearBehaviour.h"
#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Code/Game/Card/CardEntityExtensions.h"
#include "Code/Game/Card/CardEntityInput.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Game/Card/Kinds/ColorCard.h"
#include "Code/Game/Card/Kinds/ExtraCard.h"
#include "Code/Game/Card/Kinds/KeyCard.h"
#include "Code/Game/Card/Kinds/MegaCard.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Card/Kinds/RankShiftRankCard.h"
#include "Code/Game/Card/Kinds/SuitCard.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Data/Card/ColorCardModel.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Game/Events/CardBehaviourRemoved.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Engine/Core/Templates.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Camera.h"
#include "Tests/Code/Game/Card/CardTableTestSupport.h"

using namespace Velmora;
using namespace Velmora::Game;
using Data::Card::CardModel;

namespace {

// Shared by all spies on all cards, so it also shows the order of calls across cards. A test that
// wants only later calls has to clear it again after attaching a spy.
std::vector<std::string> g_calls;

// A behaviour that reports which typed hooks reach it.
class SpyBehaviour : public Card::CardBehaviour,
                     public Card::ICardInstallListener<MegaCard>,
                     public Card::ICardReinstallListener<MegaCard>,
                     public Card::ICardUninstallListener<MegaCard> {
public:
    // The typed hooks are declared for MegaCard only, so a spy on a card of another kind is
    // attached without this being called.
    void Install(MegaCard&) override { g_calls.push_back("install mega"); }
    void Reinstall(MegaCard&) override { g_calls.push_back("reinstall mega"); }
    void Uninstall(MegaCard&) override { g_calls.push_back("uninstall mega"); }

protected:
    // Takes the base card type and therefore runs for every kind, ahead of the typed install. The
    // target's text in the entry tells which card was prepared.
    void OnPrepareBehaviour(CardEntity& target) override { g_calls.push_back("prepare " + target.ToString()); }
};

class CardEntityTest : public Tests::CardTableFixture {
protected:
    // The base set-up goes first, then the call list is emptied and the two behaviour templates
    // are registered, since the tests add both behaviours to cards by type.
    void SetUp() override {
        CardTableFixture::SetUp();
        g_calls.clear();
        Engine::Templates::Register<SpyBehaviour>([](Engine::SceneObject& root) { return root.AddComponent<SpyBehaviour>(); });
        Engine::Templates::Register<Card::RevealableBehaviour>(
            [](Engine::SceneObject& root) { return root.AddComponent<Card::RevealableBehaviour>(); });
    }
    // The record may live on the stack because the card keeps a copy of it. The default face is
    // the Ace of Hearts, so two defaults read as "MegaCard(Ace, Hearts, Ace, Hearts)".
    static CardEntity* Mega(Data::Card::CardFace a, Data::Card::CardFace b) {
        Data::Card::MegaCardModel record;
        record.SetSuitA(a.Suit);
        record.SetRankA(a.Rank);
        record.SetSuitB(b.Suit);
        record.SetRankB(b.Rank);
        return Make(record, "Mega");
    }
    static CardEntity* Suit(Data::Card::CardSuit suit) {
        Data::Card::SuitCardModel record;
        record.SetSuit(suit);
        return Make(record, "Suit");
    }
    static CardEntity* Color(Data::Card::SuitColor color) {
        Data::Card::ColorCardModel record;
        record.SetColor(color);
        return Make(record, "Color");
    }
    // Takes the top first and the candidate second, the reverse of the call it wraps. Swapping
    // them can change the answer: a key is refused on a Two, while a wild top accepts the key.
    static bool Clears(CardEntity* top, CardEntity* candidate) { return DefaultClearBehaviour::Clearable(*candidate, top); }
};

TEST_F(CardEntityTest, KindsTakeTheirStateFromACopyOfTheRecord) {
    Data::Card::RankCardModel record(Data::Card::CardFace::From(Data::Card::CardSuit::Spades, Data::Card::CardRank::King));
    auto* card = static_cast<RankCard*>(Make(record));
    EXPECT_EQ(card->Face(), Data::Card::CardFace::From(Data::Card::CardSuit::Spades, Data::Card::CardRank::King));
    // Compares addresses, not contents: the card must not point at the caller's record, which may
    // go out of scope before the card does.
    EXPECT_NE(card->Model(), &record);
    card->SetFace(Data::Card::CardFace::From(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Two));
    // Changing the face touches only the live card. Its stored record still says King while the
    // card's text already says Two.
    EXPECT_EQ(static_cast<const Data::Card::RankCardModel*>(card->Model())->Rank(), Data::Card::CardRank::King);
    EXPECT_EQ(card->ToString(), "RankCard(rank: Two, suit: Hearts)");

    Data::Card::ExtraCardModel extra;
    extra.SetCardCount(3);
    EXPECT_EQ(Make(extra)->ToString(), "ExtraCard +3");
}

TEST_F(CardEntityTest, ARecordOfTheWrongClassIsLoggedAndChangesNothing) {
    auto* card = static_cast<RankCard*>(Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Five));
    Engine::Log::ClearCaptured();
    // A rank card expects a RankCardModel. The conversion fails before any state is written, so
    // the face stays the Five of Clubs.
    card->SetModel(Data::Card::WildCardModel{});
    EXPECT_TRUE(Engine::Log::Contains("failed to convert provided CardModel to expected type<RankCardModel>"));
    EXPECT_EQ(card->Face(), Data::Card::CardFace::From(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Five));
}

// Ranks wrap around: an Ace is next to both Two and King, while the Queen is two steps away and
// refused.
TEST_F(CardEntityTest, ClearRulesAreAnsweredByTheCandidateForTheTopsKind) {
    auto* ace = Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Ace, "Ace");
    EXPECT_TRUE(Clears(ace, Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Two)));
    EXPECT_TRUE(Clears(ace, Rank(Data::Card::CardSuit::Spades, Data::Card::CardRank::King)));
    EXPECT_FALSE(Clears(ace, Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Queen)));
    // A mega card goes onto an Eight through its face B.
    EXPECT_TRUE(Clears(Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Eight),
                       Mega(Data::Card::CardFace::From(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Five), Data::Card::CardFace::From(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Nine))));
    // A colour card takes another colour card whatever the two colours are, but a suit card has to
    // be of the top's colour, as the next two checks show.
    EXPECT_TRUE(Clears(Color(Data::Card::SuitColor::Black), Color(Data::Card::SuitColor::Red)));
    EXPECT_TRUE(Clears(Color(Data::Card::SuitColor::Black), Suit(Data::Card::CardSuit::Spades)));
    EXPECT_FALSE(Clears(Color(Data::Card::SuitColor::Red), Suit(Data::Card::CardSuit::Spades)));
    // A suit top looks at the suit alone, so the Two of Spades fails on Hearts whatever its rank.
    EXPECT_FALSE(Clears(Suit(Data::Card::CardSuit::Hearts), Rank(Data::Card::CardSuit::Spades, Data::Card::CardRank::Two)));
}

TEST_F(CardEntityTest, ACandidateWithoutARuleIsRefusedWithTheLogLineExceptUnderAWildTop) {
    Data::Card::KeyCardModel keyRecord;
    CardEntity* key = Make(keyRecord, "Key");
    CardEntity* top = Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Two, "Top");
    Engine::Log::ClearCaptured();
    EXPECT_FALSE(Clears(top, key));
    EXPECT_TRUE(Engine::Log::Contains("<color=yellow>Top can't validate clear potential with Key</color>",
                                      Engine::LogLevel::Information));
    CardEntity* wild = Make(Data::Card::WildCardModel{}, "Wild");
    // A wild top accepts the key although the key has no rule of its own; on the Two the same key
    // was refused. The next check turns it round: a wild candidate is accepted on an ordinary top.
    EXPECT_TRUE(Clears(wild, key));
    EXPECT_TRUE(Clears(top, wild));
    EXPECT_FALSE(dynamic_cast<CardEntity::IClearableCard*>(key)); // a key never lies on the cleared pile
}

TEST_F(CardEntityTest, ARankShiftTopIsReadByItsShownFaceAndItsAdvantageFaceIsTheNextShift) {
    Data::Card::RankShiftRankCardModel record;
    record.SetSuit(Data::Card::CardSuit::Hearts);
    record.SetRank(Data::Card::CardRank::Five);
    record.SetShiftDirection(-1);
    auto* shift = static_cast<RankShiftRankCard*>(Make(record, "Shift"));
    // The advantage face is worked out without shifting: Five with direction -1 gives Four, and
    // the suit is kept.
    EXPECT_EQ(shift->AdvantageFace(), Data::Card::CardFace::From(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Four));
    shift->ShiftRank();
    EXPECT_EQ(shift->Face().Rank, Data::Card::CardRank::Four);
    // After the shift the top shows Four, so Three fits. Six would have fitted the original Five
    // and is now refused, which proves the rule reads the shown face and not the record.
    EXPECT_TRUE(Clears(shift, Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Three)));
    EXPECT_FALSE(Clears(shift, Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Six)));
    shift->UnshiftRank();
    EXPECT_EQ(shift->Face().Rank, Data::Card::CardRank::Five);
}

TEST_F(CardEntityTest, ShiftRankOnAFaceDownCardLeavesItsFace) {
    Data::Card::RankShiftRankCardModel record;
    record.SetRank(Data::Card::CardRank::Nine);
    auto* shift = static_cast<RankShiftRankCard*>(Make(record));
    // Has to be added before the shift, because it is what turns the card face down and makes
    // ShiftRank leave the rank alone.
    shift->AddBehaviour<Card::RevealableBehaviour>(); // concealed
    shift->ShiftRank();
    EXPECT_EQ(shift->Face().Rank, Data::Card::CardRank::Nine);
}

TEST_F(CardEntityTest, AZeroShiftDirectionIsRepairedAtRandomWithAnError) {
    Data::Card::RankShiftRankCardModel record;
    record.SetShiftDirection(0);
    // Cleared before the card is made, since the repair and its error happen while the record is
    // being applied.
    Engine::Log::ClearCaptured();
    auto* shift = static_cast<RankShiftRankCard*>(Make(record));
    EXPECT_TRUE(Engine::Log::Contains("failed to provide valid shift direction, assigning random direction", Engine::LogLevel::Error));
    // The direction is picked at random, so both signs are accepted. What matters is that it is
    // not 0, which would leave a shift without effect.
    EXPECT_TRUE(shift->ShiftDirection() == 1 || shift->ShiftDirection() == -1);
}

TEST_F(CardEntityTest, InputIsAddedOnceAndReplacedFreshAfterDisable) {
    CardEntity* card = Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Ace);
    // Turned off first so that the checks below show EnableInput switching it back on and
    // returning the card to the default layer.
    card->SetObstructable(false);
    CardEntityInput* first = card->EnableInput();
    // A second call hands back the existing component. Handlers added to its event are therefore
    // kept, and one selection does not fire twice.
    EXPECT_EQ(card->EnableInput(), first);
    EXPECT_TRUE(card->Obstructable());
    EXPECT_EQ(card->Owner().Layer(), CardEntity::LAYER_DEFAULT);
    card->DisableInput();
    EXPECT_FALSE(card->HasInput());
    CardEntityInput* second = card->EnableInput();
    EXPECT_TRUE(second != nullptr && card->HasInput());
    int selected = 0;
    // Adds 1 only if the event passes this very card, so the final count checks both the number of
    // calls and the argument.
    second->OnSelected.Add([&](CardEntity& c, CardEntityInput&) { selected += &c == card; });
    second->Select();
    EXPECT_EQ(selected, 1);
}

TEST_F(CardEntityTest, BehavioursAreInstalledTypedWithTheCardsOwnKind) {
    CardEntity* mega = Mega(Data::Card::CardFace::Default, Data::Card::CardFace::Default);
    CardEntity* rank = Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Ace);
    mega->AddBehaviour<SpyBehaviour>();
    rank->AddBehaviour<SpyBehaviour>();
    // The mega card yields two entries, prepare and then install, while the rank card yields only
    // prepare.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"prepare MegaCard(Ace, Hearts, Ace, Hearts)", "install mega",
                                                 "prepare RankCard(rank: Ace, suit: Clubs)"}));
    // The spy counts as attached and knows its target even though none of its typed hooks matched
    // the rank card.
    EXPECT_EQ(rank->Behaviours().Count(), 1u);
    EXPECT_EQ(rank->Behaviours().OfType<SpyBehaviour>()->Target(), rank);
}

TEST_F(CardEntityTest, EntriesWithoutABehaviourAddNothing) {
    CardEntity* card = Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Ace);
    card->AddBehaviour(Data::Card::CardBehaviourType::None);
    // Uses a cast value instead of a named entry; like None it is ignored and does not throw.
    card->AddBehaviour(static_cast<Data::Card::CardBehaviourType>(3));
    EXPECT_EQ(card->Behaviours().Count(), 0u);
    card->Behaviours().Remove<SpyBehaviour>(); // nothing to remove
    EXPECT_EQ(card->Behaviours().Count(), 0u);
}

TEST_F(CardEntityTest, ARemovedBehaviourIsDeactivatedNotDestroyedAndUndoPutsTheSameObjectBack) {
    Events::GameEventHandler bus; // the level's bus and undo handler
    CardEntity* mega = Mega(Data::Card::CardFace::Default, Data::Card::CardFace::Default);
    // A handle is used so that the later check can tell a removed behaviour that still exists from
    // a destroyed one.
    Engine::Handle<SpyBehaviour> rope(mega->AddBehaviour<SpyBehaviour>());
    // Drops the prepare and install calls made while attaching, so the final list starts with the
    // removal.
    g_calls.clear();
    {
        // The removal and its event have to happen while this scope is open, and the scope has to
        // close at the brace before PerformUndo is called.
        Undo::UndoHandler::RecordUndoScope scope("rope off");
        mega->RemoveBehaviour(*rope);
        // Raised by hand after the removal; it carries the card and the behaviour that the undo
        // has to bring together again.
        Events::GameEventHandler::RaiseEvent(Events::CardBehaviourRemoved(mega, rope.Get()));
    }
    EXPECT_TRUE(rope);
    EXPECT_FALSE(rope->Owner().ActiveSelf());
    EXPECT_EQ(mega->Behaviours().Count(), 0u);
    Undo::UndoHandler::PerformUndo();
    // Compares pointers: undo must bring back the same object, with any state it held, and not a
    // new spy.
    EXPECT_EQ(mega->Behaviours().OfType<SpyBehaviour>(), rope.Get());
    EXPECT_TRUE(rope->Owner().ActiveSelf());
    // Undo repeats the whole attachment, prepare and then install, and only afterwards calls
    // reinstall. A behaviour that implements both hooks must cope with running both on undo.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"uninstall mega", "prepare MegaCard(Ace, Hearts, Ace, Hearts)", "install mega",
                                                 "reinstall mega"}));
}

// The flag is stored as the object's layer: a card that is not obstructable sits on the layer that
// ray casts skip.
TEST_F(CardEntityTest, ObstructableMovesTheCardBetweenTheRayLayers) {
    CardEntity* card = Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Ace);
    card->SetObstructable(false);
    EXPECT_EQ(card->Owner().Layer(), Engine::LayerMask::IGNORE_RAYCAST);
    card->SetObstructable(true);
    EXPECT_EQ(card->Owner().Layer(), Engine::LayerMask::DEFAULT);
}

} // namespace

namespace {

TEST_F(CardEntityTest, FetchBoundsGivesTopRightTopLeftBottomRightBottomLeft) {
    CardEntity* card = Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Ace);
    Engine::Vector2 p0, p1, p2, p3;
    CardEntityExtensions::FetchBounds(*card, 0, p0, p1, p2, p3);
    // The corners lie half a card's size from its centre at the origin: a width of 1 gives 0.5 and
    // a height of 1.55 gives 0.775. The order is right before left, top before bottom.
    EXPECT_EQ(p0, Engine::Vector2(0.5f, 0.775f));
    EXPECT_EQ(p1, Engine::Vector2(-0.5f, 0.775f));
    EXPECT_EQ(p2, Engine::Vector2(0.5f, -0.775f));
    EXPECT_EQ(p3, Engine::Vector2(-0.5f, -0.775f));
    // The bounds depend on the face sprite; once it is gone the call throws instead of returning
    // an empty box. The type checks below still work without it.
    card->CardRenderer()->FaceRenderer()->SetSprite(nullptr);
    EXPECT_THROW(CardEntityExtensions::FetchBounds(*card, p0, p1, p2, p3), std::runtime_error);
    RankCard* rank = nullptr;
    EXPECT_TRUE(CardEntityExtensions::CanCast(*card, rank));
    EXPECT_FALSE(CardEntityExtensions::OfCardType<WildCard>(*card));
}

} // namespace

namespace {

TEST_F(CardEntityTest, APressOnTheCardsColliderSelectsItsInput) {
    // Sets up a view of its own: an orthographic camera placed at z -10, with the card at the
    // origin in front of it.
    auto* cameraObject = Engine::SceneObject::Create("Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(5);
    camera->SetAspect(1);
    CardEntity* card = Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Ace);
    int selected = 0;
    // Input has to be enabled before the press, as the press is reported through this component's
    // event.
    card->EnableInput()->OnSelected.Add([&](CardEntity&, CardEntityInput&) { ++selected; });
    // The press position is derived from the camera, so the test does not depend on a screen size.
    const Engine::Vector3 screen = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(Engine::Physics::DispatchPointerDown({screen.x, screen.y}, *camera));
    // The whole path is covered here, from screen point through collider to input event, whereas
    // the earlier input test calls Select directly. One press must give exactly one selection.
    EXPECT_EQ(selected, 1);
}

} // namespace
