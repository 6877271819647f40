// The waits the tutorials yield on: taps on the raw pointer and events of the card piles.
#include <gtest/gtest.h>

#include <memory>

#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionDeposit.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionMutate.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionWithdraw.h"
#include "Code/Tutorial/YieldInstructions/WaitForCleared.h"
#include "Code/Tutorial/YieldInstructions/WaitForTapDown.h"
#include "Code/Tutorial/YieldInstructions/WaitForTapInput.h"
#include "Tests/Code/Game/Card/CardTableTestSupport.h"

namespace Velmora::Tests {
namespace {

using namespace Game;
using namespace Game::Tutorial;

// A queued phase is read by the next Step, so each test steps between queueing and polling. The
// position is arbitrary and stays the same.
class TapWaitsTest : public EngineFixture {
protected:
    static void Queue(Engine::PointerPhase phase) { Engine::Input::QueuePointer(phase, {100, 100}); }
};

TEST_F(TapWaitsTest, TheUpWaitEndsOnAReleaseAndTheDownWaitOnThePressItself) {
    WaitForTapInput up;
    WaitForTapDown down;
    Step();
    EXPECT_TRUE(up.KeepWaiting());
    EXPECT_TRUE(down.KeepWaiting());
    Queue(Engine::PointerPhase::Began);
    // The press is this frame's event: it ends the down wait and leaves the up wait untouched,
    // since that one needs a release.
    Step();
    EXPECT_TRUE(up.KeepWaiting());
    EXPECT_FALSE(down.KeepWaiting());
    Step(); // held: a press of an earlier frame no longer counts
    EXPECT_TRUE(down.KeepWaiting());
    Queue(Engine::PointerPhase::Ended);
    Step();
    EXPECT_FALSE(up.KeepWaiting());
    // A release counts for its own frame only, like the press. KeepWaiting answers from the
    // current frame and does not latch, so a wait must be polled every frame.
    Step();
    EXPECT_TRUE(up.KeepWaiting());
}

TEST_F(TapWaitsTest, AFingerHeldBeforeTheWaitBeganEndsItWhenLifted) {
    Queue(Engine::PointerPhase::Began);
    Step(3);
    // Built three frames after the press, so this wait never saw the finger go down. The release
    // alone has to be enough.
    WaitForTapInput up;
    EXPECT_TRUE(up.KeepWaiting());
    Step(2);
    EXPECT_TRUE(up.KeepWaiting());
    Queue(Engine::PointerPhase::Ended);
    Step();
    EXPECT_FALSE(up.KeepWaiting());
}

class PileWaitsTest : public CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        m_Pile = Engine::SceneObject::Create("Pile")->AddComponent<CardEntityCollection>();
        m_Other = Engine::SceneObject::Create("Other")->AddComponent<CardEntityCollection>();
    }
    // Every card has the same suit and rank, because the tests follow cards by pointer and the
    // waits look at events, not at values.
    CardEntity* NewCard() { return Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Five); }
    CardEntityCollection* m_Pile = nullptr;
    CardEntityCollection* m_Other = nullptr;
};

TEST_F(PileWaitsTest, ADepositWaitCountsOnlyLaterDepositsAndARangeEndsItOnce) {
    m_Pile->Deposit(*NewCard());
    // The wait subscribes while it is constructed, so the card already on the pile cannot end it.
    WaitForCardCollectionDeposit wait(*m_Pile);
    EXPECT_TRUE(wait.KeepWaiting());
    EXPECT_EQ(m_Pile->OnCardDeposited.Count(), 1u);
    m_Pile->DepositRange({NewCard(), NewCard()});
    // Deposited() shows that a deposit ended the wait, and not that the pile went away.
    EXPECT_TRUE(wait.Deposited());
    EXPECT_FALSE(wait.KeepWaiting());
    // The first card of the range detached the handler; the second found none.
    EXPECT_EQ(m_Pile->OnCardDeposited.Count(), 0u);
}

TEST_F(PileWaitsTest, AClearEndsAMutateWaitOnTheSourceAndADepositWaitOnTheTarget) {
    CardEntity* card = NewCard();
    m_Pile->Deposit(*card);
    // Both waits are built before the card moves. The target gets the card first and the source
    // lets go of it afterwards, so each wait sees one half of the move.
    WaitForCardCollectionMutate mutate(*m_Pile);
    WaitForCardCollectionDeposit deposit(*m_Other);
    m_Other->Deposit(*card);
    m_Pile->Withdraw(*card);
    EXPECT_FALSE(mutate.KeepWaiting());
    EXPECT_FALSE(deposit.KeepWaiting());
    // The mutate wait listens to deposits and withdrawals. Only a withdrawal was raised here, yet
    // both handlers must be gone.
    EXPECT_TRUE(m_Pile->OnCardDeposited.Empty());
    EXPECT_TRUE(m_Pile->OnCardWithdrawn.Empty());
}

TEST_F(PileWaitsTest, ASilentWithdrawalEndsNeitherAWithdrawNorAMutateWait) {
    CardEntity* first = NewCard();
    CardEntity* second = NewCard();
    m_Pile->DepositRange({first, second});
    // Built after DepositRange, otherwise those deposits would already have ended the mutate wait.
    WaitForCardCollectionWithdraw withdraw(*m_Pile);
    WaitForCardCollectionMutate mutate(*m_Pile);
    {
        // The silence lasts until the closing brace, so the second withdrawal below raises its
        // event again.
        CardEntityCollection::SilentWithdrawScope silent(*m_Pile);
        m_Pile->Withdraw(*first);
    }
    EXPECT_TRUE(withdraw.KeepWaiting());
    EXPECT_TRUE(mutate.KeepWaiting());
    m_Pile->Withdraw(*second);
    EXPECT_FALSE(withdraw.KeepWaiting());
    EXPECT_FALSE(mutate.KeepWaiting());
    EXPECT_EQ(withdraw.TargetCollection(), m_Pile);
}

TEST_F(PileWaitsTest, AWithdrawWaitsExitTestEndsItWithoutAWithdrawal) {
    bool exit = false;
    // The exit test captures the flag by reference and is asked again on each poll, so flipping
    // the flag is enough. Withdrawn() stays false, which lets a caller tell this ending from a
    // real withdrawal.
    WaitForCardCollectionWithdraw wait(*m_Pile, [&exit] { return exit; });
    EXPECT_TRUE(wait.KeepWaiting());
    exit = true;
    EXPECT_FALSE(wait.KeepWaiting());
    EXPECT_FALSE(wait.Withdrawn());
    WaitForCardCollectionWithdraw already(*m_Pile, [] { return true; });
    EXPECT_FALSE(already.KeepWaiting());
}

TEST_F(PileWaitsTest, AClearedWaitEndsOnceTheCardIsOnThePileEvenWhenItAlreadyWas) {
    auto* cleared = Engine::SceneObject::Create("Cleared")->AddComponent<ClearedCardCollection>();
    CardEntity* card = NewCard();
    WaitForCleared wait(*card, *cleared);
    EXPECT_TRUE(wait.KeepWaiting());
    cleared->Deposit(*card);
    EXPECT_FALSE(wait.KeepWaiting());
    // No further deposit will come for this card, so the wait has to look at what the pile holds
    // and not only at its events.
    WaitForCleared already(*card, *cleared);
    EXPECT_FALSE(already.KeepWaiting());
}

// A routine cancelled while it waits leaves nothing on the pile that could call into it, and a pile that
// goes away ends the wait instead of holding the routine for good.
TEST_F(PileWaitsTest, ADroppedWaitLeavesNoHandlerAndAGonePileEndsTheWait) {
    auto dropped = std::make_unique<WaitForCardCollectionMutate>(*m_Pile);
    EXPECT_EQ(m_Pile->OnCardDeposited.Count(), 1u);
    dropped.reset();
    EXPECT_TRUE(m_Pile->OnCardDeposited.Empty());
    EXPECT_TRUE(m_Pile->OnCardWithdrawn.Empty());
    // A handler left behind would be called here on a destroyed wait.
    m_Pile->Deposit(*NewCard());

    // Through a coroutine that is stopped while it waits.
    auto* host = Engine::SceneObject::Create("Host")->AddComponent<CardEntityCollection>();
    bool resumed = false;
    CardEntityCollection* pile = m_Pile;
    // The pile and the flag are passed as parameters because the coroutine frame keeps its own
    // copies of them, while captures would live in the lambda object.
    auto routine = [](CardEntityCollection* p, bool* flag) -> Engine::Coroutine {
        co_await WaitForCardCollectionDeposit(*p);
        *flag = true;
    };
    Engine::CoroutineHandle running = host->StartCoroutine(routine(pile, &resumed));
    // StartCoroutine runs the routine up to its co_await at once: the handler is there before any
    // step.
    EXPECT_EQ(m_Pile->OnCardDeposited.Count(), 1u);
    running.Stop();
    Step();
    EXPECT_TRUE(m_Pile->OnCardDeposited.Empty());
    m_Pile->Deposit(*NewCard());
    EXPECT_FALSE(resumed);

    WaitForCardCollectionDeposit orphan(*m_Other);
    // This wait never gets a deposit. Destroying the pile's object must end it, with no step in
    // between.
    Engine::SceneObject::Destroy(&m_Other->Owner());
    EXPECT_FALSE(orphan.KeepWaiting());
}

} // namespace
} // namespace Velmora::Tests
