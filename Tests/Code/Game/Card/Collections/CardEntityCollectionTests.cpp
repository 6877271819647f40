/*
 * Pins down the order in which a card collection calls its hooks and raises its events. A spy
 * collection writes both into one journal, and the tests compare that journal as a whole, so a
 * missing, extra or swapped entry fails. Tests that need cards in place first deposit them and
 * then clear the journal, which leaves only the operation under test. The rest covers the quiet
 * paths, lookup by type and the text dump.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Log/Log.h"
#include "Tests/Code/Game/Card/CardTableTestSupport.h"

using namespace Velmora;
using namespace Velmora::Game;

namespace {

// Records every hook it gets and every event it raises, in order.
class SpyCollection : public CardEntityCollection {
public:
    std::vector<std::string> Journal;

    // Hooks are recorded from the start, events only after this call, so it has to come before the
    // first deposit. Event entries carry the prefix "event" to tell them from the hook of the same
    // name.
    void Watch() {
        OnCollectionEmptied.Add([this](CardEntityCollection&) { Journal.push_back("event emptied"); });
        OnCardDeposited.Add([this](CardEntityCollection& c, CardEntity& card) {
            Journal.push_back("event deposited " + card.Owner().Name() + " count " + std::to_string(c.CardCount()));
        });
        OnCardWithdrawn.Add([this](CardEntityCollection&, CardEntity& card) { Journal.push_back("event withdrawn " + card.Owner().Name()); });
    }

protected:
    void OnRemoved(CardEntity& card) override { Journal.push_back("removed " + card.Owner().Name()); }
    void OnWithdrawn(CardEntity& card) override { Journal.push_back("withdrawn " + card.Owner().Name()); }
    // Writes down the count and the first card to prove that the card is already in the collection
    // here, whereas the before hook still sees the old count.
    void OnDeposited(CardEntity& card) override {
        Journal.push_back("deposited " + card.Owner().Name() + " count " + std::to_string(CardCount()) + " first " +
                          First()->Owner().Name());
    }
    void OnBeforeDeposited(CardEntity& card) override {
        Journal.push_back("before " + card.Owner().Name() + " count " + std::to_string(CardCount()));
    }
    // The range overloads have their own wording, so a journal shows whether a range deposit also
    // ran the hooks for single cards.
    void OnDeposited(const std::vector<CardEntity*>& cards) override { Journal.push_back("deposited range " + std::to_string(cards.size())); }
    void OnBeforeDeposited(const std::vector<CardEntity*>& cards) override {
        Journal.push_back("before range " + std::to_string(cards.size()));
    }
    void OnEmptied() override { Journal.push_back("emptied"); }
};

class CardEntityCollectionTest : public Tests::CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        // The object's name matters: the message about a missing card is matched against "Pile".
        pile = Engine::SceneObject::Create("Pile")->AddComponent<SpyCollection>();
        pile->Watch();
        a = Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Ace, "A");
        b = Rank(Data::Card::CardSuit::Spades, Data::Card::CardRank::Two, "B");
    }
    SpyCollection* pile = nullptr;
    CardEntity* a = nullptr;
    CardEntity* b = nullptr;
};

using Journal = std::vector<std::string>;

TEST_F(CardEntityCollectionTest, DepositRunsBeforeHookAppendHookThenEvent) {
    pile->Deposit(*a);
    EXPECT_EQ(pile->Journal, (Journal{"before A count 0", "deposited A count 1 first A", "event deposited A count 1"}));
    EXPECT_EQ(pile->First(), a);
    EXPECT_EQ(pile->Last(), a);
}

// The removal part, including the news that the pile is empty, is finished before the withdrawal
// is announced. Listeners to the withdrawn event therefore find the pile already empty, and the
// withdrawn hook comes last.
TEST_F(CardEntityCollectionTest, WithdrawingTheOnlyCardSignalsRemovalEmptiedThenWithdrawal) {
    pile->Deposit(*a);
    pile->Journal.clear();
    EXPECT_EQ(pile->Withdraw(*a), a);
    EXPECT_EQ(pile->Journal, (Journal{"removed A", "emptied", "event emptied", "event withdrawn A", "withdrawn A"}));
    EXPECT_TRUE(pile->Emptied());
    EXPECT_EQ(pile->First(), nullptr);
    EXPECT_EQ(pile->Last(), nullptr);
}

// Remove gives the same entries as the first part of Withdraw and stops there, so nobody is told
// of a withdrawal.
TEST_F(CardEntityCollectionTest, RemoveOfTheLastCardEmptiesWithoutWithdrawal) {
    pile->Deposit(*a);
    pile->Journal.clear();
    pile->Remove(*a);
    EXPECT_EQ(pile->Journal, (Journal{"removed A", "emptied", "event emptied"}));
}

// Withdraw hands back the card it was given even when the pile does not hold it. The return value
// is thus no proof of success; the log entry and the silent journal are.
TEST_F(CardEntityCollectionTest, AWithdrawalThatFindsTheCardMissingLogsAndTellsNobody) {
    pile->Deposit(*b);
    pile->Journal.clear();
    Engine::Log::ClearCaptured();
    EXPECT_EQ(pile->Withdraw(*a), a);
    EXPECT_TRUE(pile->Journal.empty());
    EXPECT_EQ(Engine::Log::Count("Pile does not contain A within collection"), 1);
    EXPECT_EQ(pile->CardCount(), 1);
}

// The mute belongs to the collection and is not counted per scope: disposing the first ends it
// although the second is still open. The withdrawn hook runs in either case.
TEST_F(CardEntityCollectionTest, SilentScopeMutesOnlyTheWithdrawnEventAndAnyDisposeEndsIt) {
    pile->Deposit(*a);
    pile->Deposit(*b);
    pile->Journal.clear();
    {
        CardEntityCollection::SilentWithdrawScope first(*pile);
        CardEntityCollection::SilentWithdrawScope second(*pile);
        pile->Withdraw(*a);
        // No "emptied" entry here, as B is still in the pile; it appears below, when B leaves as
        // the last card.
        EXPECT_EQ(pile->Journal, (Journal{"removed A", "withdrawn A"}));
        first.Dispose();
        pile->Journal.clear();
        pile->Withdraw(*b);
        EXPECT_EQ(pile->Journal, (Journal{"removed B", "emptied", "event emptied", "event withdrawn B", "withdrawn B"}));
    }
}

// Both events report a count of 2, because the whole range is in place before the first event is
// raised. The hooks for single cards do not run.
TEST_F(CardEntityCollectionTest, DepositRangeRunsRangeHooksThenOneEventPerCard) {
    pile->DepositRange({a, b});
    EXPECT_EQ(pile->Journal, (Journal{"before range 2", "deposited range 2", "event deposited A count 2", "event deposited B count 2"}));
}

// Clear bypasses even the removed and emptied hooks, so code that relies on them does not learn of
// it.
TEST_F(CardEntityCollectionTest, ClearReturnsCardsInOrderAndRaisesNothing) {
    pile->DepositRange({a, b});
    pile->Journal.clear();
    EXPECT_EQ(pile->Clear(), (std::vector<CardEntity*>{a, b}));
    EXPECT_TRUE(pile->Journal.empty());
    EXPECT_TRUE(pile->Emptied());
}

// Taking from either end gives null and one log entry per call, hence the count of 2.
TEST_F(CardEntityCollectionTest, WithdrawFromAnEmptyPileLogsAndChangesNothing) {
    Engine::Log::ClearCaptured();
    EXPECT_EQ(pile->WithdrawFromTop(), nullptr);
    EXPECT_EQ(pile->WithdrawFromBottom(), nullptr);
    EXPECT_EQ(Engine::Log::Count("no cards remaining in this collection to withdraw"), 2);
    EXPECT_TRUE(pile->Journal.empty());
}

// The type may be a concrete card class or an interface: of the three cards two are rank cards and
// one overrides its clear options.
TEST_F(CardEntityCollectionTest, FetchAllOfTypeFiltersByKindAndInterfaceAndSkipsDestroyedCards) {
    CardEntity* wild = Make(Data::Card::WildCardModel{}, "W");
    pile->DepositRange({a, wild, b});
    EXPECT_EQ(pile->FetchAllOfType<RankCard>().size(), 2u);
    EXPECT_EQ(pile->FetchAllOfType<IClearOptionOverride>().size(), 1u);
    EXPECT_TRUE(pile->FetchAllOfType<ITornadoClearTarget>().size() == 2u);
    // Destroyed without being withdrawn and without a frame in between, so the lookup itself has
    // to leave the card out.
    Engine::SceneObject::Destroy(&b->Owner());
    EXPECT_EQ(pile->FetchAllOfType<RankCard>(), (std::vector<RankCard*>{static_cast<RankCard*>(a)}));
}

TEST_F(CardEntityCollectionTest, ToStringDumpsKindFaceSideAndPlaceBottomFirst) {
    Data::Card::RankCardModel record(Data::Card::CardFace::From(Data::Card::CardSuit::Diamonds, Data::Card::CardRank::Queen));
    record.SetPosition({1.5f, -2});
    record.SetAngle(30);
    CardEntity* queen = Make(record, "Q");
    // The side in the dump follows the renderer, so turning the drawn card is enough to change it.
    queen->CardRenderer()->SetSide(Velmora::Rendering::CardSide::Back);
    pile->DepositRange({a, queen});
    EXPECT_EQ(pile->ToString(), "[0] RankCard(rank: Ace, suit: Hearts) Front (0.00, 0.00) 0.00\n"
                                "[1] RankCard(rank: Queen, suit: Diamonds) Back (1.50, -2.00) 30.00\n");
}

} // namespace
